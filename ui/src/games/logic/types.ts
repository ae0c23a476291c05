// The game screens' shared records and the state they keep in the main window's store.
import { withoutBidiControls } from '../../shared/isolatedText';
import type { TextKey } from '../../i18n/translator';
import type { CatalogueGame } from './catalogueSchema';

export type { CatalogueGame };

/** Install states of a game; the label table also knows the states the page never sets. */
export type GameState =
  | 'not_installed'
  | 'installed'
  | 'update_available'
  | 'queued'
  | 'failed'
  | 'downloading'
  | 'verifying'
  | 'installing'
  | 'updating'
  | 'repairing';

/** One game as the screens show it. */
export interface GameEntry {
  id: string;
  cat: string[];
  tags: string[];
  events: string[];
  /** Download size in gigabytes (0 when unknown). */
  size: number;
  /** Installed version when known, else the catalogue version. */
  ver: string;
  /** Catalogue version. */
  latest: string;
  st: GameState | string;
  dev: string;
  featured: boolean;
  fresh: boolean;
  beta: boolean;
  /** Patch size in gigabytes, when the catalogue offers a patch. */
  patchSize?: number;
  patchFrom?: string;
  /** "pNow" once the page launched the game. */
  played: string | null;
  /** CSS background value of the card picture. */
  art: string;
  /** CSS background value of the hero picture, when the catalogue gives a usable address. */
  hero?: string;
  /** The failure of the game's last update; the game stays installed at `ver`. */
  updateFailure?: string;
  /** Name and folder from the installed record, for a game listed without the catalogue. */
  name?: string;
  folder?: string;
}

/** The catalogue's load: running (the first load or a retry), loaded once, or failed so far. */
export type CatalogueStatus = 'loading' | 'ready' | 'failed';

export type DownloadKind = 'install' | 'update';

/** The first report after a resume: its time (ms) and byte count. */
export interface ResumeMark {
  at: number;
  got: number;
}

/** One install request from its start until it completes, fails or is cancelled. */
export interface DownloadEntry {
  gid: string;
  kind: DownloadKind;
  pct: number;
  /** Bytes per second; 0 before the first report and while paused. */
  sp: number;
  st: 'queued' | 'downloading' | 'paused' | 'verifying';
  got: number;
  /**
   * After a resume: "pending" until the first report, then when and at which count it came.
   * The speed then counts only the bytes moved since, as the native figure counts the kept ones.
   */
  sinceResume?: 'pending' | ResumeMark;
  total?: number;
  filesDone?: number;
  filesTotal?: number;
}

export type QueueItemState = 'waiting' | 'active' | 'done' | 'failed' | 'skipped' | 'cancelled';

/** One game in the update queue. */
export interface QueueItem {
  id: string;
  st: QueueItemState;
  reasonKey?: TextKey;
  reason?: string;
}

/** The games' part of the main window's state; every change builds a new object. */
export interface GamesState {
  games: GameEntry[];
  manifests: Record<string, CatalogueGame>;
  /** Milliseconds of the last successful catalogue fetch, null before. */
  catalogueSyncedAt: number | null;
  catalogueStatus: CatalogueStatus;
  dls: DownloadEntry[];
  updateQueue: QueueItem[];
  /** The game started last that still runs (hotkeys and reports act on it), else null. */
  running: string | null;
  /** Every game the page started that has not exited or been stopped, oldest first. */
  runningIds: string[];
  launching: string | null;
  lastGameId: string | null;
  libraryPath: string | null;
  libTab: string;
}

export const INITIAL_GAMES_STATE: GamesState = {
  games: [],
  manifests: {},
  catalogueSyncedAt: null,
  catalogueStatus: 'loading',
  dls: [],
  updateQueue: [],
  running: null,
  runningIds: [],
  launching: null,
  lastGameId: null,
  libraryPath: null,
  libTab: 'installed',
};

/**
 * Access to the store: `get` reads the newest state; `update` calls the change once, at once,
 * with the newest state and keeps its answer, so asynchronous steps never write back a stale
 * copy and `get` afterwards sees the change.
 */
export interface GamesStore {
  get(): GamesState;
  update(change: (state: GamesState) => GamesState): void;
}

/** The frame's notification and toast calls the game logic raises. */
export interface GamesFeedback {
  /** Raises a notification unless `enabled` is false. */
  notify(kind: string, tk: string, enabled: boolean, arg?: string | number): void;
  /** Whether a notification setting (nNewGame, nGameUpd) is on. */
  notifySetting(key: 'nNewGame' | 'nGameUpd'): boolean;
  flash(message: string, icon?: string, colour?: string): void;
  /** The red error toast's text; null clears it. */
  setInstallError(text: string | null): void;
}

/** A store over a plain variable, for tests and for hosts that keep the state themselves. */
export function createGamesStore(initial: GamesState = INITIAL_GAMES_STATE): GamesStore & { state: GamesState } {
  const holder = {
    state: initial,
    get: () => holder.state,
    update: (change: (state: GamesState) => GamesState) => {
      holder.state = change(holder.state);
    },
  };
  return holder;
}

/** The state with one game's entry changed; other games stay the same objects. */
export function withGame(state: GamesState, id: string, change: (game: GameEntry) => GameEntry): GamesState {
  if (!state.games.some((g) => g.id === id)) return state;
  return { ...state, games: state.games.map((g) => (g.id === id ? change(g) : g)) };
}

// A title is drawn without the bidi controls a name from outside may carry ("\u202Egnp.exe"
// would turn the line around it); the catalogue entry keeps its name as given.

/** The catalogue name of a game, else its id, as shown. */
export function titleOf(manifests: Record<string, CatalogueGame>, id: string): string {
  return withoutBidiControls(Object.hasOwn(manifests, id) ? manifests[id].name : id);
}

/** The catalogue name of a game, else the name of its installed record, else its id. */
export function shownTitle(state: Pick<GamesState, 'manifests' | 'games'>, id: string): string {
  if (Object.hasOwn(state.manifests, id)) return withoutBidiControls(state.manifests[id].name);
  return withoutBidiControls(state.games.find((g) => g.id === id)?.name ?? id);
}
