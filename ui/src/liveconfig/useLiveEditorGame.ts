// What the LIVE settings editor needs to know of a game from the games state: its catalogue
// entry and whether it is installed. The one place the editor reads the window's state.
import type { GamesState } from '../games/logic/types';
import type { LiveCatalogueEntry } from './logic/types';

export interface LiveEditorGame {
  entry: LiveCatalogueEntry | undefined;
  /** Installed or update available. */
  installed: boolean;
}

export function useLiveEditorGame(state: Pick<GamesState, 'games' | 'manifests'>, gameId: string): LiveEditorGame {
  const entry = Object.hasOwn(state.manifests, gameId) ? (state.manifests[gameId] as LiveCatalogueEntry) : undefined;
  const st = state.games.find((game) => game.id === gameId)?.st;
  return { entry, installed: st === 'installed' || st === 'update_available' };
}
