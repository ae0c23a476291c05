import { isDesktopApp, listen } from '../native';
import { InstallProgressSchema, UpdateProgressSchema, type InstallProgress, type UpdateProgress } from '../native/records';
import { parseOrNull, z } from '../native/validator';

/** Ends a subscription. */
export type Unlisten = () => void;

/** The native events the page subscribes to. */
export const NATIVE_EVENTS = {
  installProgress: 'zolvex://install-progress',
  gameExited: 'zolvex://game-exited',
  hotkey: 'zolvex://hotkey',
  updateProgress: 'zolvex://update-progress',
} as const;

/** Window event sent after a hotkey action rewrote a game's LIVE configuration; detail = game id. */
export const LIVE_CONFIG_WRITTEN_EVENT = 'zolvex:live-config-written';

/** Tells the page that a game's LIVE configuration file was rewritten. */
export function raiseLiveConfigWritten(gameId: string): void {
  window.dispatchEvent(new CustomEvent<string>(LIVE_CONFIG_WRITTEN_EVENT, { detail: gameId }));
}

/** Calls back with the game id of every rewritten LIVE configuration. */
export function onLiveConfigWritten(callback: (gameId: string) => void): Unlisten {
  const listener = (event: Event) => {
    const detail = (event as CustomEvent<unknown>).detail;
    if (typeof detail === 'string') callback(detail);
  };
  window.addEventListener(LIVE_CONFIG_WRITTEN_EVENT, listener);
  return () => window.removeEventListener(LIVE_CONFIG_WRITTEN_EVENT, listener);
}

function subscribe<T>(event: string, schema: z.ZodType<T>, callback: (payload: T) => void): Unlisten {
  if (!isDesktopApp()) return () => {};
  return listen(event, (payload) => {
    const parsed = parseOrNull(schema, payload, `payload of ${event}`);
    if (parsed !== null) callback(parsed);
  });
}

/** Install progress of every game; outside the shell nothing is subscribed. */
export function onInstallProgress(callback: (progress: InstallProgress) => void): Unlisten {
  return subscribe(NATIVE_EVENTS.installProgress, InstallProgressSchema, callback);
}

/** The id of a launched game that exited or was stopped. */
export function onGameExited(callback: (gameId: string) => void): Unlisten {
  return subscribe(NATIVE_EVENTS.gameExited, z.string(), callback);
}

/** The action name of a pressed global hotkey. */
export function onHotkey(callback: (action: string) => void): Unlisten {
  return subscribe(NATIVE_EVENTS.hotkey, z.string(), callback);
}

/** Progress of the launcher update's download. */
export function onUpdateProgress(callback: (progress: UpdateProgress) => void): Unlisten {
  return subscribe(NATIVE_EVENTS.updateProgress, UpdateProgressSchema, callback);
}
