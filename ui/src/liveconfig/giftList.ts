// The page's one gift-list loader: the game host of the build, the cache in local storage.
import { GAME_HOST } from '../shared/config';
import { readStored, writeStored } from '../shared/storage';
import { timedFetch } from '../shared/timedFetch';
import { STORAGE_KEYS } from '../shared/storageKeys';
import { giftListLoader, type GiftListResult } from './logic/giftList';
import type { GiftListEntry } from './logic/giftSearch';

const loader = giftListLoader(() => ({
  gameHost: GAME_HOST,
  fetch: timedFetch,
  readCache: () => readStored(STORAGE_KEYS.giftCatalog),
  writeCache: (text) => {
    writeStored(STORAGE_KEYS.giftCatalog, text);
  },
  now: () => Date.now(),
}));

/** TikTok's gift list; null when it could not be loaded and nothing is kept. */
export const loadGiftList = (): Promise<GiftListResult> => loader.load();
export const giftListNow = (): GiftListEntry[] | null => loader.peek();
