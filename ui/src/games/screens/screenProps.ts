// What every games screen gets from the frame: the members of the games state it shows, the
// games api and the frame's navigation. The screens keep no store of their own.
import type { GamesApi } from '../logic/gamesApi';
import { shownTitle, type GamesState } from '../logic/types';

/** The members of the games state the home screen shows. */
export const HOME_SHOWS = ['games', 'dls', 'manifests', 'catalogueStatus', 'catalogueSyncedAt'] as const;

/** The members of the games state the games screen shows. */
export const GAMES_SHOWS = ['games', 'dls', 'manifests', 'catalogueStatus'] as const;

/** The members of the games state the library shows. */
export const LIBRARY_SHOWS = ['games', 'dls', 'updateQueue', 'manifests', 'catalogueStatus', 'launching', 'libTab', 'running', 'runningIds'] as const;

/** The members of the games state the downloads screen shows. */
export const DOWNLOADS_SHOWS = ['games', 'dls', 'updateQueue', 'manifests'] as const;

/** The members of the games state a game's page shows. */
export const DETAIL_SHOWS = ['games', 'manifests', 'dls', 'running'] as const;

export interface GamesScreenBaseProps<Shown extends keyof GamesState = keyof GamesState> {
  /** The members of the games state the screen shows (its `..._SHOWS` list). */
  state: Pick<GamesState, Shown>;
  api: GamesApi;
  /** Shows another page of the frame ("home", "games", "library", "downloads", ...). */
  navigate(page: string): void;
  /** Opens a game's detail page. */
  openDetail(id: string): void;
}

/** The title lookup of a state: catalogue name, else the installed record's, else the id. */
export const titles = (state: Pick<GamesState, 'manifests' | 'games'>) => (id: string) => shownTitle(state, id);
