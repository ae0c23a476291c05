// What every games screen gets from the frame: the games state, the games api, the translator
// and the frame's navigation. The screens keep no store of their own.
import type { GamesApi } from '../logic/gamesApi';
import { shownTitle, type GamesState } from '../logic/types';

export interface GamesScreenBaseProps {
  state: GamesState;
  api: GamesApi;
  /** Shows another page of the frame ("home", "games", "library", "downloads", ...). */
  navigate(page: string): void;
  /** Opens a game's detail page. */
  openDetail(id: string): void;
}

/** The title lookup of a state: catalogue name, else the installed record's, else the id. */
export const titles = (state: Pick<GamesState, 'manifests' | 'games'>) => (id: string) => shownTitle(state, id);
