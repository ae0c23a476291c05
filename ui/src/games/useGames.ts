// The games area's slice of the window store and its hooks: each returns what a component
// shows, so a component renders again only when that changes.
import { createContext, useContext } from 'react';
import { shallowEqual, useStoreSelector, type WindowStore } from '../shared/store';
import { useWindowSelector, WindowStoreContext } from '../shared/windowContext';
import type { LiveCatalogueEntry } from '../liveconfig';
import type { DownloadEntry } from './logic/types';
import type { GamesServices, GamesWindowState } from './useGamesApi';

export const GamesContext = createContext<GamesServices | null>(null);

/** The games area's actions (the games api, the tag and library tab, title lookup). */
export function useGamesServices(): GamesServices {
  const services = useContext(GamesContext);
  if (!services) throw new Error('useGamesServices outside the window');
  return services;
}

/** What a component shows of the games slice. */
export const useGamesSelector = <T>(select: (state: GamesWindowState) => T, equal?: (a: T, b: T) => boolean): T =>
  useWindowSelector<GamesWindowState, T>(select, equal);

/** The whole games slice, for the screens that show most of it. */
export const useGamesState = (): GamesWindowState => useGamesSelector((state) => state);

/** One download's entry, or undefined once it is gone. */
export const useDownload = (gid: string): DownloadEntry | undefined =>
  useGamesSelector((state) => state.dls.find((entry) => entry.gid === gid));

/** The gids of the downloads, in order. */
export const useDownloadIds = (): string[] => useGamesSelector((state) => state.dls.map((entry) => entry.gid), shallowEqual);

const NO_STORE = { get: () => null, subscribe: () => () => {} };

/**
 * The newest entry of a shown download: inside the window, the row follows its own entry
 * in the store (and only it renders again when its bytes move); elsewhere the one given.
 */
export function useFreshDownload(shown: DownloadEntry): DownloadEntry {
  const store = useContext(WindowStoreContext) as WindowStore<GamesWindowState> | null;
  const fresh = useStoreSelector<GamesWindowState | null, DownloadEntry | undefined>(
    store ?? NO_STORE,
    (state) => state?.dls.find((entry) => entry.gid === shown.gid),
  );
  return fresh ?? shown;
}

/** The bytes of a download outside the update queue: its own row shows them. */
const installShape = (entry: DownloadEntry) => (entry.kind === 'update' ? entry : `${entry.gid}|${entry.kind}|${entry.st}`);

/** Two games slices alike but for the bytes of downloads outside the update queue. */
export function alikeButInstallBytes(a: GamesWindowState, b: GamesWindowState): boolean {
  if (a === b) return true;
  const { dls: dlsA, ...restA } = a;
  const { dls: dlsB, ...restB } = b;
  return shallowEqual(restA, restB) && dlsA.length === dlsB.length && dlsA.every((entry, i) => Object.is(installShape(entry), installShape(dlsB[i])));
}

/** What a game's LIVE settings need of the games slice: its catalogue entry and whether it is installed (or has an update). */
export interface GameLiveFacts {
  entry: LiveCatalogueEntry | undefined;
  installed: boolean;
}

export const useGameLiveFacts = (gameId: string): GameLiveFacts =>
  useGamesSelector((state) => {
    const entry = Object.hasOwn(state.manifests, gameId) ? (state.manifests[gameId] as LiveCatalogueEntry) : undefined;
    const st = state.games.find((game) => game.id === gameId)?.st;
    return { entry, installed: st === 'installed' || st === 'update_available' };
  }, shallowEqual);
