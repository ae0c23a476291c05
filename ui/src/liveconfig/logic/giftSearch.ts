// Searching TikTok's gift list: by price band, and by a typed name or price.

/** One gift of TikTok's gift list. */
export interface GiftListEntry {
  name: string;
  coins: number;
  icon?: string;
}

export type PriceBandId = 'all' | 'tiny' | 'small' | 'mid' | 'big';

export interface PriceBand {
  id: PriceBandId;
  /** Its chip's text: a key for "all", else the range itself. */
  label: string;
  min: number;
  max: number;
}

export const PRICE_BANDS: readonly PriceBand[] = [
  { id: 'all', label: 'gpBandAll', min: -Infinity, max: Infinity },
  { id: 'tiny', label: '1-99', min: 1, max: 99 },
  { id: 'small', label: '100-999', min: 100, max: 999 },
  { id: 'mid', label: '1k-9.9k', min: 1000, max: 9999 },
  { id: 'big', label: '10k+', min: 10000, max: Infinity },
];

const bandOf = (id: PriceBandId) => PRICE_BANDS.find((band) => band.id === id) ?? PRICE_BANDS[0];

export function inBand(entry: GiftListEntry, id: PriceBandId): boolean {
  const band = bandOf(id);
  return entry.coins >= band.min && entry.coins <= band.max;
}

/** How many gifts each band holds. */
export function bandCounts(list: readonly GiftListEntry[]): Record<PriceBandId, number> {
  const counts = { all: 0, tiny: 0, small: 0, mid: 0, big: 0 };
  for (const band of PRICE_BANDS) counts[band.id] = list.filter((entry) => inBand(entry, band.id)).length;
  return counts;
}

/**
 * The band's gifts for a query: a price puts equal prices first, then the others by their
 * distance from it (ties in list order); an empty query keeps list order; text puts names
 * starting with it before names holding it elsewhere. A limit above 0 cuts the result.
 */
export function searchGifts(list: readonly GiftListEntry[], query: string, band: PriceBandId, limit = 0): GiftListEntry[] {
  const q = query.trim().toLowerCase();
  const pool = list.filter((entry) => inBand(entry, band));
  let found: GiftListEntry[];
  const price = q === '' ? NaN : Number(q);
  if (q === '') found = pool;
  else if (Number.isFinite(price) && price >= 0) {
    const equal = pool.filter((entry) => entry.coins === price);
    const others = pool
      .map((entry, index) => ({ entry, index }))
      .filter(({ entry }) => entry.coins !== price)
      .sort((a, b) => Math.abs(a.entry.coins - price) - Math.abs(b.entry.coins - price) || a.index - b.index)
      .map(({ entry }) => entry);
    found = [...equal, ...others];
  } else {
    const lower = (entry: GiftListEntry) => entry.name.toLowerCase();
    const starts = pool.filter((entry) => lower(entry).startsWith(q));
    const holds = pool.filter((entry) => !lower(entry).startsWith(q) && lower(entry).includes(q));
    found = [...starts, ...holds];
  }
  return limit > 0 ? found.slice(0, limit) : found;
}
