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
 * The rail's clock: whole seconds counted from the newest item's arrival (`anchor`). Every
 * age is read against it, so the items move on together however many the rail shows, and
 * at the moments the next arrival of a steady feed redraws the rail anyway.
 */
export const railClock = (now: number, anchor: number): number => anchor + Math.floor((now - anchor) / 1000) * 1000;

/** How long after its clock's second the rail is redrawn: an arrival a little late still comes first. */
export const RAIL_TICK_SLACK_MS = 250;

/** The age an item shows on the rail while its clock reads `clock`. */
export const railAge = (at: number, clock: number): FeedAge => feedAge(at, Math.max(clock, at));

/**
 * Milliseconds from the rail's clock `clock` (a second counted from `anchor`) to its next
 * second at which one of the ages of items that arrived at `ats` reads differently.
 */
export function nextRailTick(ats: readonly number[], clock: number, anchor: number): number {
  let change = Infinity;
  for (const at of ats) {
    const from = Math.max(clock, at);
    change = Math.min(change, from + nextAgeChange(at, from));
  }
  return Math.max(1000, anchor + Math.ceil((change - anchor) / 1000) * 1000 - clock);
}
