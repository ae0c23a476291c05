// Intensity steps, coin prices and the gift rail's size.
import { INTENSITY_STRENGTHS, RAIL_SCALE_DEFAULT, RAIL_SCALE_MAX, RAIL_SCALE_MIN } from './constants';
import { isFiniteNumber } from './values';

/** The intensity step (1..5) a gift of that price gets; no price → 1. */
export function intensityForCoins(coins: unknown): number {
  const price = isFiniteNumber(coins) ? coins : 0;
  if (price >= 10_000) return 5;
  if (price >= 1_000) return 4;
  if (price >= 200) return 3;
  if (price >= 50) return 2;
  return 1;
}

/** The strength an intensity step stands for; steps outside 1..5 take the nearest end. */
export function strengthForIntensity(intensity: number): number {
  const step = Math.min(5, Math.max(1, Math.round(intensity)));
  return INTENSITY_STRENGTHS[step - 1];
}

/** Not a finite number, or ≤ 0 → 1; else limited to 0.6 … 2.5 (not rounded). */
export function clampRailScale(value: unknown): number {
  if (!isFiniteNumber(value) || value <= 0) return RAIL_SCALE_DEFAULT;
  return Math.min(RAIL_SCALE_MAX, Math.max(RAIL_SCALE_MIN, value));
}
