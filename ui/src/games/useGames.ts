// The games area's hooks over its part of the window store: each returns what a component
// shows, so a component renders again only when that changes.
import { createContext, useCallback, useContext } from 'react';
import { shallowEqual } from '../shared/store';
import { usePart, usePartOutside } from '../shared/usePick';
import type { LiveCatalogueEntry } from '../liveconfig';
import type { GamesWindowState } from './gamesPart';
import type { DownloadEntry } from './logic/types';
import type { GamesServices } from './useGamesApi';

export const GamesContext = createContext<GamesServices | null>(null);

/** The games area's actions (the games api, the tag and library tab, title lookup). */
export function useGamesServices(): GamesServices {
  const services = useContext(GamesContext);
  if (!services) throw new Error('useGamesServices outside the window');
  return services;
}

/** One download's entry, or undefined once it is gone. */
export const useDownload = (gid: string): DownloadEntry | undefined => usePart('games', (state) => state.dls.find((entry) => entry.gid === gid));

/** The gids of the downloads, in order. */
export const useDownloadIds = (): string[] => usePart('games', (state) => state.dls.map((entry) => entry.gid), shallowEqual);

/**
 * The newest entry of a shown download: inside the window, the row follows its own entry
 * in the store (and only it renders again when its bytes move); elsewhere the one given.
 */
export function useFreshDownload<D extends DownloadEntry | undefined>(shown: D): D {
  const gid = shown?.gid;
  const fresh = usePartOutside('games', (state) => (gid === undefined ? undefined : state.dls.find((entry) => entry.gid === gid)), undefined);
  return (fresh ?? shown) as D;
}

/** The bytes of a download outside the update queue: its own row shows them. */
const installShape = (entry: DownloadEntry) => (entry.kind === 'update' ? entry : `${entry.gid}|${entry.kind}|${entry.st}`);

/** Two download lists alike but for the bytes of downloads outside the update queue. */
const alikeDownloads = (a: DownloadEntry[], b: DownloadEntry[]) =>
  a === b || (a.length === b.length && a.every((entry, i) => Object.is(installShape(entry), installShape(b[i]))));

/** Two picks of the games part alike but for the bytes of downloads outside the update queue. */
export function alikeButInstallBytes<P extends Partial<GamesWindowState>>(a: P, b: P): boolean {
  if (a === b) return true;
  const { dls: dlsA, ...restA } = a;
  const { dls: dlsB, ...restB } = b;
  return shallowEqual(restA, restB) && (dlsA === dlsB || (dlsA !== undefined && dlsB !== undefined && alikeDownloads(dlsA, dlsB)));
}

/**
 * The named keys of the games part for a screen whose rows follow their own download: the
 * screen renders again for a change of what it picked, not for a download's bytes.
 */
export function useGamesPick<Key extends keyof GamesWindowState>(...keys: Key[]): Pick<GamesWindowState, Key> {
  const joined = keys.join(',');
  const select = useCallback(
    (part: GamesWindowState) => {
      const picked = {} as Pick<GamesWindowState, Key>;
      for (const key of joined.split(',') as Key[]) picked[key] = part[key];
      return picked;
    },
    [joined],
  );
  return usePart('games', select, alikeButInstallBytes);
}

/** What a game's LIVE settings need of the games part: its catalogue entry and whether it is installed (or has an update). */
export interface GameLiveFacts {
  entry: LiveCatalogueEntry | undefined;
  installed: boolean;
}

export const useGameLiveFacts = (gameId: string): GameLiveFacts =>
  usePart(
    'games',
    (state) => {
      const entry = Object.hasOwn(state.manifests, gameId) ? (state.manifests[gameId] as LiveCatalogueEntry) : undefined;
      const st = state.games.find((game) => game.id === gameId)?.st;
      return { entry, installed: st === 'installed' || st === 'update_available' };
    },
    shallowEqual,
  );
