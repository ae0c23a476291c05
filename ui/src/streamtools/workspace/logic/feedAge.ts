// How old a feed item is, in the rail's short form: now, seconds, minutes or hours.

export type FeedAge = { unit: 'now' } | { unit: 's' | 'm' | 'h'; n: number };

export function feedAge(at: number, now: number): FeedAge {
  const ms = Math.max(0, now - at);
  if (ms < 2_000) return { unit: 'now' };
  if (ms < 60_000) return { unit: 's', n: Math.floor(ms / 1000) };
  if (ms < 3_600_000) return { unit: 'm', n: Math.round(ms / 60_000) };
  return { unit: 'h', n: Math.round(ms / 3_600_000) };
}

/** Milliseconds from `now` until feedAge(at, …) next shows something else (at least 1). */
export function nextAgeChange(at: number, now: number): number {
  const ms = Math.max(0, now - at);
  let next: number;
  if (ms < 2_000) next = 2_000;
  else if (ms < 60_000) next = (Math.floor(ms / 1000) + 1) * 1000;
  else if (ms < 3_600_000) next = Math.min((Math.round(ms / 60_000) + 0.5) * 60_000, 3_600_000);
  else next = (Math.round(ms / 3_600_000) + 0.5) * 3_600_000;
  return Math.max(1, next - ms);
}

/**
 * The rail's clock: the page time cut down to its whole second. Ages are read against it,
 * so the items that arrived at different moments of a second all move on together, and
 * the rail is redrawn once a second at most however many ages it shows.
 */
export const railClock = (now: number): number => Math.floor(now / 1000) * 1000;

/** The age an item shows on the rail while its clock reads `clock`. */
export const railAge = (at: number, clock: number): FeedAge => feedAge(at, Math.max(clock, at));

/**
 * Milliseconds from `now` until the rail's clock reaches the next second at which one of
 * the ages of items that arrived at `ats` reads differently (at least 1).
 */
export function nextRailTick(ats: readonly number[], now: number): number {
  const clock = railClock(now);
  let change = Infinity;
  for (const at of ats) {
    const from = Math.max(clock, at);
    change = Math.min(change, from + nextAgeChange(at, from));
  }
  return Math.max(1, Math.ceil(change / 1000) * 1000 - now);
}
