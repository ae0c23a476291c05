// Starting, stopping and removing games: Play with its checks, the running game's exit, and
// uninstall.
import type { InstalledGame } from '../../native/records';
import { STORAGE_KEYS } from '../../shared/storageKeys';
import { readStored, removeStored, writeStored } from '../../shared/storage';
import { withGame, type CatalogueGame, type DownloadKind, type GamesFeedback, type GamesState, type GamesStore } from './types';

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
  // One game, one process: a game that is being started or runs is not started again.
  const starting = startingGames(store);
  if (starting.has(id) || isLaunchingOrRunning(store.get(), id)) return;
  starting.add(id);
  const stopLaunching = () => store.update((s) => ({ ...s, launching: s.launching === id ? null : s.launching }));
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
      // The update request clears the error text as its first step, so the sentence comes after it.
      deps.install(id, 'update');
      feedback.setInstallError(`${m.name} is out of date (${record.version} -> ${m.version}). Updating before it can start.`);
      return;
    }
    await deps.loadLiveConfig(id, m).catch(() => undefined);
    await deps.launch(id);
    store.update((s) =>
      withGame(
        { ...s, launching: s.launching === id ? null : s.launching, running: id, runningIds: [...s.runningIds.filter((r) => r !== id), id], lastGameId: id },
        id,
        (g) => ({ ...g, played: 'pNow' }),
      ),
    );
    writeStored(STORAGE_KEYS.lastGame, id);
    onStarted?.();
  } catch (failure) {
    stopLaunching();
    feedback.setInstallError(typeof failure === 'string' ? failure : LAUNCH_FAILED);
  } finally {
    starting.delete(id);
  }
}

/** The games each store's Play is starting now; `launching` shows only one of them. */
const STARTING = new WeakMap<GamesStore, Set<string>>();

function startingGames(store: GamesStore): Set<string> {
  let set = STARTING.get(store);
  if (!set) STARTING.set(store, (set = new Set()));
  return set;
}

const ignore = (): void => undefined;

/** Whether Play of this game must do nothing: it is being started or it runs. */
export function isLaunchingOrRunning(state: Pick<GamesState, 'launching' | 'runningIds' | 'running'>, id: string): boolean {
  return state.launching === id || state.running === id || state.runningIds.includes(id);
}

/** The state without one running game; `running` falls back to the newest game still running. */
export function withoutRunning(state: GamesState, id: string): GamesState {
  if (state.running !== id && !state.runningIds.includes(id)) return state;
  const runningIds = state.runningIds.filter((r) => r !== id);
  const running = state.running === id ? (runningIds.at(-1) ?? null) : state.running;
  return { ...state, runningIds, running };
}

/** Stops a game (the running one when none is named) without waiting for the answer. */
export function stopGame(deps: { store: GamesStore; stop(id: string): Promise<unknown> }, id?: string): void {
  const target = id ?? deps.store.get().running;
  if (target === null) return;
  const state = deps.store.get();
  if (state.running === target || state.runningIds.includes(target)) deps.stop(target).catch(ignore);
  deps.store.update((s) => ({ ...withoutRunning(s, target), launching: null }));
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
  const unlisten = deps.onGameExited((gameId) => store.update((s) => withoutRunning(s, gameId)));
  deps
    .runningGameIds()
    .then((ids) =>
      store.update((s) => {
        const gone = [...new Set([...s.runningIds, ...(s.running === null ? [] : [s.running])])].filter((r) => !ids.includes(r));
        return gone.reduce(withoutRunning, s);
      }),
    )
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
