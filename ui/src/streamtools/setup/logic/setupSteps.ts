// When the guide's last two steps count as done.

export const FRESH_FEED_MS = 20_000;

export const overlayAttached = (clients: number) => clients > 0;

/** The newest feed item is younger than 20 s. */
export const testArrived = (newestAt: number | null, now: number) => newestAt !== null && now - newestAt < FRESH_FEED_MS;

/** The first step not done (1 to 4), or none when all are. */
export function currentStep(done: readonly boolean[]): number | null {
  const index = done.indexOf(false);
  return index < 0 ? null : index + 1;
}
