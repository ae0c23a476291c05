// Starting, stopping and removing games: Play with its checks, the running game's exit, and
// uninstall.
import type { InstalledGame } from '../../native/records';
import { STORAGE_KEYS } from '../../shared/storageKeys';
import { readStored, removeStored, writeStored } from '../../shared/storage';
import { withGame, type CatalogueGame, type DownloadKind, type GamesFeedback, type GamesStore } from './types';

export const LAUNCH_FAILED = 'Could not start that game.';

/** The last launched game as stored, null when absent or unreadable. */
export function storedLastGameId(): string | null {
  return readStored(STORAGE_KEYS.lastGame);
}

export interface LaunchDeps {
  store: GamesStore;
  feedback: Pick<GamesFeedback, 'setInstallError'>;
  /** The launcher update check before a game starts: a refusal text, or null to go on. */
  checkBeforePlay(): Promise<string | null>;
  refreshCatalogue(): Promise<Record<string, CatalogueGame>>;
  listInstalledGames(): Promise<InstalledGame[]>;
  install(id: string, kind: DownloadKind): void;
  /** Reads, creates or repairs the game's LIVE configuration file. */
  loadLiveConfig(id: string, m: CatalogueGame | undefined): Promise<unknown>;
  /** The launch_game command. */
  launch(id: string): Promise<unknown>;
}

/**
 * Play: the launcher must be current and the installed copy must match the catalogue (else an
 * update starts instead); the LIVE configuration is refreshed, then the game starts.
 */
export async function launchGame(id: string, onStarted: (() => void) | undefined, deps: LaunchDeps): Promise<void> {
  const { store, feedback } = deps;
  const stopLaunching = () => store.update((s) => ({ ...s, launching: null }));
  store.update((s) => ({ ...s, launching: id }));
  try {
    const refusal = await deps.checkBeforePlay();
    if (refusal !== null) {
      stopLaunching();
      feedback.setInstallError(refusal);
      return;
    }
    const fresh = await deps.refreshCatalogue();
    const manifests = store.get().manifests;
    const m = Object.hasOwn(fresh, id) ? fresh[id] : Object.hasOwn(manifests, id) ? manifests[id] : undefined;
    const record = (await deps.listInstalledGames()).find((r) => r.id === id);
    if (m && record && record.version !== m.version) {
      stopLaunching();
      feedback.setInstallError(`${m.name} is out of date (${record.version} -> ${m.version}). Updating before it can start.`);
      deps.install(id, 'update');
      return;
    }
    await deps.loadLiveConfig(id, m).catch(() => undefined);
    await deps.launch(id);
    store.update((s) => withGame({ ...s, launching: null, running: id, lastGameId: id }, id, (g) => ({ ...g, played: 'pNow' })));
    writeStored(STORAGE_KEYS.lastGame, id);
    onStarted?.();
  } catch (failure) {
    stopLaunching();
    feedback.setInstallError(typeof failure === 'string' ? failure : LAUNCH_FAILED);
  }
}

const ignore = (): void => undefined;

/** Stops the running game without waiting for the answer. */
export function stopGame(deps: { store: GamesStore; stop(id: string): Promise<unknown> }): void {
  const running = deps.store.get().running;
  if (running !== null) deps.stop(running).catch(ignore);
  deps.store.update((s) => ({ ...s, running: null, launching: null }));
}

/**
 * Follows the running game: its exit event clears `running`, and at start a `running` the
 * native side does not know is cleared. Answers the unsubscribe function.
 */
export function trackGameExits(deps: {
  store: GamesStore;
  onGameExited(callback: (gameId: string) => void): () => void;
  runningGameIds(): Promise<string[]>;
}): () => void {
  const { store } = deps;
  const unlisten = deps.onGameExited((gameId) => store.update((s) => (s.running === gameId ? { ...s, running: null } : s)));
  deps
    .runningGameIds()
    .then((ids) => store.update((s) => (s.running !== null && !ids.includes(s.running) ? { ...s, running: null } : s)))
    .catch(ignore);
  return unlisten;
}

/** Removes a game without waiting; the last-game record goes only with that game. */
export function uninstall(id: string, deps: { store: GamesStore; uninstallGame(id: string): Promise<unknown> }): void {
  const { store } = deps;
  deps.uninstallGame(id).catch(ignore);
  if (store.get().lastGameId === id) removeStored(STORAGE_KEYS.lastGame);
  store.update((s) =>
    withGame(
      { ...s, lastGameId: s.lastGameId === id ? null : s.lastGameId, dls: s.dls.filter((d) => d.gid !== id) },
      id,
      (g) => ({ ...g, st: 'not_installed', played: null }),
    ),
  );
}
