// The games area's part of the window store: the games state with the games screen's tag
// filter, and the part's own small actions.
import type { PartStore } from '../shared/windowParts';
import { ALL_TAG } from './logic/browse';
import { storedLastGameId } from './logic/launching';
import { INITIAL_GAMES_STATE, type GamesState } from './logic/types';

/** The games part: the games state with the games screen's tag filter. */
export type GamesWindowState = GamesState & { tag: string };

declare module '../shared/windowParts' {
  interface WindowParts {
    games: GamesWindowState;
  }
}

export const initialGamesPart = (): GamesWindowState => ({ ...INITIAL_GAMES_STATE, lastGameId: storedLastGameId(), tag: ALL_TAG });

export function createGamesPartActions(part: PartStore<GamesWindowState>) {
  return {
    setTag: (tag: string) => part.update((s) => ({ ...s, tag })),
    setLibTab: (libTab: string) => part.update((s) => ({ ...s, libTab })),
  };
}
