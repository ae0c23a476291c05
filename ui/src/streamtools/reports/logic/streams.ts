// Past streams: which are listed, the took-part share, the best half hour, the gifts that
// paid and the people who paid.
import type { StreamStats, Supporter } from './shapes';

export const DIAGNOSTICS_STREAMS = 12;
export const RECAP_STREAMS = 20;
export const HALF_HOUR_BUCKETS = 6;
export const GIFT_BARS = 8;
export const PAYERS = 10;

/** Gifters as a whole percentage of viewers; 0 without viewers. */
export function tookPartPercent(viewers: number | undefined, gifters: number | undefined): number {
  if (!viewers || viewers <= 0) return 0;
  return Math.round(((gifters ?? 0) / viewers) * 100);
}

/**
 * The best half hour: for each bucket the coins of it and the next five (fewer at the end);
 * the first start with the largest sum, when that sum is above 0.
 */
export function bestHalfHour(buckets: StreamStats['buckets']): { at: number; coins: number } | null {
  const list = buckets ?? [];
  let best: { at: number; coins: number } | null = null;
  for (let i = 0; i < list.length; i += 1) {
    const sum = list.slice(i, i + HALF_HOUR_BUCKETS).reduce((total, bucket) => total + (bucket.coins ?? 0), 0);
    if (best === null || sum > best.coins) best = { at: list[i].at ?? 0, coins: sum };
  }
  return best !== null && best.coins > 0 ? best : null;
}

/** The first gifts with their share of the largest coins value (for the bars). */
export function giftBars(topGifts: StreamStats['topGifts']) {
  const shown = (topGifts ?? []).slice(0, GIFT_BARS);
  const most = Math.max(0, ...shown.map((gift) => gift.coins ?? 0));
  return shown.map((gift) => ({ ...gift, share: most > 0 ? (gift.coins ?? 0) / most : 0 }));
}

/** The supporters who gave something, at most `limit`. */
export const payers = (supporters: readonly Supporter[] | undefined, limit = PAYERS) =>
  (supporters ?? []).filter((s) => (s.coins ?? 0) > 0 || (s.gifts ?? 0) > 0).slice(0, limit);
