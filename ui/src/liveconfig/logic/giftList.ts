// TikTok's gift list from the game host: kept in memory once loaded, cached in local storage
// for a week. With neither and no usable answer within the request limit, the load fails, and
// the next load asks the host again.
import { REQUEST_TIME_LIMIT_MS, withinTimeLimit } from '../../shared/timedFetch';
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

/** A load's result: the list, or null when there is nothing to show (no answer, memory or cache). */
export type GiftListResult = GiftListEntry[] | null;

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
export function giftListLoader(sources: () => GiftListSources, limitMs: number = REQUEST_TIME_LIMIT_MS) {
  let memory: GiftListEntry[] | null = null;
  let inFlight: Promise<GiftListResult> | null = null;

  /** The host's list; an answer that is not a non-empty list counts as none. */
  async function ask(s: GiftListSources): Promise<GiftListEntry[]> {
    const response = await s.fetch(`${s.gameHost}${GIFT_LIST_PATH}`, { cache: 'no-cache' });
    if (!response.ok) return [];
    const body: unknown = await response.json();
    return giftEntries(isPlainObject(body) ? body.gifts : undefined);
  }

  async function fetchList(): Promise<GiftListResult> {
    const s = sources();
    try {
      // The limit covers the body too: a host may send its headers and then stall.
      const gifts = await withinTimeLimit(ask(s), limitMs);
      if (gifts.length > 0) {
        memory = gifts;
        try {
          s.writeCache(JSON.stringify({ at: s.now(), gifts }));
        } catch {
          // A storage that refuses only loses the cache.
        }
      }
    } catch {
      // A failed or late answer leaves what memory holds.
    } finally {
      inFlight = null;
    }
    return memory;
  }

  const startFetch = () => {
    inFlight = fetchList();
    return inFlight;
  };

  return {
    load(): Promise<GiftListResult> {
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
