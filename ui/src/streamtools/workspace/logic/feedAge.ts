// How old a feed item is, in the rail's short form: now, seconds, minutes or hours.

export type FeedAge = { unit: 'now' } | { unit: 's' | 'm' | 'h'; n: number };

export function feedAge(at: number, now: number): FeedAge {
  const ms = Math.max(0, now - at);
  if (ms < 2_000) return { unit: 'now' };
  if (ms < 60_000) return { unit: 's', n: Math.floor(ms / 1000) };
  if (ms < 3_600_000) return { unit: 'm', n: Math.round(ms / 60_000) };
  return { unit: 'h', n: Math.round(ms / 3_600_000) };
}
