// The frame's part of the main window's state and its pure changes.
import type { ToastMessage } from '../../components/Toast';
import type { ConfirmRequest } from '../../shared/confirm';
import type { DownloadEntry, GameEntry, QueueItem } from '../../games/logic/types';
export type { ConfirmRequest };
import { addNotification, markRead, makeNotification, type Notification } from './notifications';

export type PageId = 'home' | 'games' | 'library' | 'tools' | 'creator' | 'downloads' | 'settings' | 'detail' | (string & {});
export type GamesSort = 'popular' | 'new' | 'name' | 'size';
export type GamesView = 'grid' | 'list';


export interface FrameState {
  page: PageId;
  back: PageId;
  detail: string | null;
  notifs: Notification[];
  notifOpen: boolean;
  toast: ToastMessage | null;
  confirm: ConfirmRequest | null;
  installError: string | null;
  q: string;
  sort: GamesSort;
  view: GamesView;
  creatorTab: string;
}

/** What the sidebar's badges count of the games part. */
export interface BadgeSources {
  games?: Pick<GameEntry, 'id' | 'st'>[];
  dls?: DownloadEntry[] | unknown[];
  updateQueue?: Pick<QueueItem, 'st'>[];
}

export const INITIAL_FRAME_STATE: FrameState = {
  page: 'home',
  back: 'home',
  detail: null,
  notifs: [],
  notifOpen: false,
  toast: null,
  confirm: null,
  installError: null,
  q: '',
  sort: 'popular',
  view: 'grid',
  creatorTab: 'home',
};

/** page := id; leaving for anything but the detail page clears the game shown there. */
export function navigateTo<S extends FrameState>(state: S, id: PageId): S {
  return { ...state, page: id, detail: id === 'detail' ? state.detail : null };
}

/** Opens a game's page; the return target stays the same when already on a detail page. */
export function openDetailOf<S extends FrameState>(state: S, gameId: string): S {
  return { ...state, back: state.page === 'detail' ? state.back : state.page, detail: gameId, page: 'detail' };
}

export function goBackFrom<S extends FrameState>(state: S): S {
  return { ...state, page: state.back, detail: null };
}

/** Adds a notification unless its setting is off. */
export function withNotification<S extends FrameState>(
  state: S,
  kind: string,
  tk: string,
  enabled: boolean,
  arg: string | number | undefined,
  now: number,
  random?: () => number,
): S {
  if (!enabled) return state;
  return { ...state, notifs: addNotification(state.notifs, makeNotification(kind, tk, arg, now, random)) };
}

export const withAllRead = <S extends FrameState>(state: S): S => ({ ...state, notifs: markRead(state.notifs) });

/** The sidebar's badges: games with an update, and downloads plus queued updates waiting; 0 shows none. */
export function navBadges(state: BadgeSources): { library: number; downloads: number } {
  const library = (state.games ?? []).filter((g) => g.st === 'update_available').length;
  const waiting = (state.updateQueue ?? []).filter((item) => item.st === 'waiting').length;
  return { library, downloads: (state.dls ?? []).length + waiting };
}
