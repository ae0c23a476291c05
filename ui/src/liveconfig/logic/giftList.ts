// TikTok's gift list from the game host: kept in memory once loaded, cached in local storage
// for a week, and never a failure (an empty list at worst).
import type { GiftListEntry } from './giftSearch';
import { isFiniteNumber, isPlainObject } from './values';

export const GIFT_LIST_PATH = '/api/tiktok-gifts.json';
/** How long the cached list counts: 168 hours. */
export const GIFT_CACHE_MAX_AGE_MS = 168 * 60 * 60 * 1000;

export interface GiftListSources {
  /** The game host's origin. */
  gameHost: string;
  fetch(url: string, init: RequestInit): Promise<Response>;
  readCache(): string | null;
  /** May throw (a full or refused storage): the error is ignored. */
  writeCache(text: string): void;
  now(): number;
}

/** The well-formed entries of a list from the host or the cache: a name, a price, an optional picture. */
export function giftEntries(value: unknown): GiftListEntry[] {
  if (!Array.isArray(value)) return [];
  return value.filter(isPlainObject).flatMap((item) => {
    const name = typeof item.name === 'string' ? item.name : '';
    if (name === '') return [];
    const entry: GiftListEntry = { name, coins: isFiniteNumber(item.coins) ? item.coins : 0 };
    if (typeof item.icon === 'string' && item.icon !== '') entry.icon = item.icon;
    return [entry];
  });
}

/** The cached list when it is younger than 168 hours and not empty; a cache that does not parse is absent. */
export function cachedGifts(text: string | null, now: number): GiftListEntry[] | null {
  if (text === null) return null;
  try {
    const cache: unknown = JSON.parse(text);
    if (!isPlainObject(cache) || !isFiniteNumber(cache.at) || now - cache.at >= GIFT_CACHE_MAX_AGE_MS) return null;
    const gifts = giftEntries(cache.gifts);
    return gifts.length > 0 ? gifts : null;
  } catch {
    return null;
  }
}

/** One loader with its own memory; the page uses the one below. */
export function giftListLoader(sources: () => GiftListSources) {
  let memory: GiftListEntry[] | null = null;
  let inFlight: Promise<GiftListEntry[]> | null = null;

  const kept = () => memory ?? [];

  async function fetchList(): Promise<GiftListEntry[]> {
    const s = sources();
    try {
      const response = await s.fetch(`${s.gameHost}${GIFT_LIST_PATH}`, { cache: 'no-cache' });
      if (!response.ok) return kept();
      const body: unknown = await response.json();
      const gifts = giftEntries(isPlainObject(body) ? body.gifts : undefined);
      if (gifts.length > 0) {
        memory = gifts;
        try {
          s.writeCache(JSON.stringify({ at: s.now(), gifts }));
        } catch {
          // A storage that refuses only loses the cache.
        }
      }
      return kept();
    } catch {
      return kept();
    } finally {
      inFlight = null;
    }
  }

  const startFetch = () => {
    inFlight = fetchList();
    return inFlight;
  };

  return {
    load(): Promise<GiftListEntry[]> {
      if (memory) return Promise.resolve(memory);
      if (inFlight) return inFlight;
      const s = sources();
      const cached = cachedGifts(s.readCache(), s.now());
      if (cached) {
        memory = cached;
        void startFetch();
        return Promise.resolve(cached);
      }
      return startFetch();
    },
    /** The list in memory now, if any (the picker shows it at once). */
    peek: (): GiftListEntry[] | null => memory,
  };
}
