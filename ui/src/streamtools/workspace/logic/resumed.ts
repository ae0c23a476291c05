// Whether the "picked up where your stream left off" banner shows.
import type { OverlayState } from '../../bridge';

export const RESUMED_FRESH_MS = 900_000;

export function showResumed(resumed: OverlayState['resumed'] | null | undefined, dismissed: boolean, now: number): boolean {
  if (!resumed || dismissed) return false;
  if (!(resumed.coins > 0 || resumed.gifts > 0)) return false;
  return now - resumed.at < RESUMED_FRESH_MS;
}
