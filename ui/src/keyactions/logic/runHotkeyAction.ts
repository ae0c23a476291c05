// One run of the hotkey action handler: find the game to change, read its LIVE
// configuration, decide the change, write that one field onto the newest file, then tell
// the user and the page.
import type { Translate } from '../../i18n/translator';
import type { LiveCatalogueEntry, LiveConfig } from '../../liveconfig';
import { isolated } from '../../shared/isolatedText';
import { hotkeyChange, NO_GAME_TOAST, SAVE_FAILED_TOAST, SAVE_RETRYING_TOAST, unreadableToast, type HotkeyToast } from './hotkeyChange';

/** The page state a run reads: the newest, taken when the run starts. */
export interface HotkeyPageState {
  running: string | null;
  lastGameId: string | null;
  manifests: Readonly<Record<string, LiveCatalogueEntry>>;
}

export interface HotkeyActionEffects {
  loadLiveConfig(gameId: string, entry: LiveCatalogueEntry | undefined): Promise<LiveConfig>;
  /**
   * Writes `change` onto the newest file (read, apply, write, after any write of the game's
   * file already on its way, with what the editor still holds); true when it was written.
   */
  updateLiveConfig(gameId: string, entry: LiveCatalogueEntry | undefined, change: (newest: LiveConfig) => LiveConfig): Promise<boolean>;
  /**
   * After a failed write whose change stays waiting in the game's record (tried again by
   * itself): settles true once the record has written it. Without it a failed write is final.
   */
  writtenLater?(gameId: string, entry: LiveCatalogueEntry | undefined): Promise<boolean>;
  /** Shows a toast whose text is already translated. */
  flash(message: string, icon: string, colour: string): void;
  translate: Translate;
  raiseLiveConfigWritten(gameId: string): void;
}

/** The game a hotkey changes: the running one, else the one launched last. */
export function hotkeyTarget(state: HotkeyPageState): string | null {
  return state.running ?? state.lastGameId ?? null;
}

export async function runHotkeyAction(action: string, state: HotkeyPageState, effects: HotkeyActionEffects): Promise<void> {
  const show = (toast: HotkeyToast) => effects.flash(effects.translate(toast.key, toast.vars), toast.icon, toast.colour);
  const target = hotkeyTarget(state);
  if (target === null) return show(NO_GAME_TOAST);
  const entry = Object.hasOwn(state.manifests, target) ? state.manifests[target] : undefined;
  let config: LiveConfig;
  try {
    config = await effects.loadLiveConfig(target, entry);
  } catch {
    // The game is there but its file is not readable: say so, by the game's name.
    const name = typeof entry?.name === 'string' && entry.name !== '' ? entry.name : target;
    return show(unreadableToast(isolated(name)));
  }
  const outcome = hotkeyChange(action, config, entry);
  if (outcome.kind === 'ignore') return;
  if (outcome.kind === 'refuse') return show(outcome.toast);
  // Applied onto the newest file when it is written: an edit saved meanwhile stays.
  let applied = outcome;
  const written = await effects.updateLiveConfig(target, entry, (newest) => {
    const onNewest = hotkeyChange(action, newest, entry);
    if (onNewest.kind !== 'change') return newest;
    applied = onNewest;
    return onNewest.config;
  });
  const landed = () => {
    show(applied.toast);
    effects.raiseLiveConfigWritten(target);
  };
  if (written) return landed();
  if (!effects.writtenLater) return show(SAVE_FAILED_TOAST);
  // The change waits in the record and is written by its retries: said now, confirmed when it
  // lands, without holding the presses after it.
  show(SAVE_RETRYING_TOAST);
  void effects.writtenLater(target, entry).then((ok) => ok && landed());
}
