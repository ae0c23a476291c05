// What an effect setting delivers in the game, in the game's own unit when it has one.
import { INTENSITY_STRENGTHS } from './constants';
import { effectTakesAmount } from './effects';
import { gameTuning, type GameTuningTable } from './tuning';
import { isFiniteNumber } from './values';

export interface Delivered {
  value: number;
  /** The unit word in capitals; empty when the game counts the effect in none. */
  unit: string;
}

export interface EffectAmounts {
  effect?: string;
  intensity?: number;
  strength?: number;
  amount?: number;
}

const isStep = (intensity: unknown): intensity is number => isFiniteNumber(intensity) && intensity >= 1 && intensity <= 5;

/** The strength an intensity stands for; an intensity outside 1..5 counts as 2. */
function strengthOf(intensity: unknown): number {
  return isStep(intensity) ? INTENSITY_STRENGTHS[Math.round(intensity) - 1] : INTENSITY_STRENGTHS[1];
}

/** A strength placed on the intensity scale: linear between the steps' strengths, 1 below, beyond 5 above. */
export function fractionalIntensity(strength: number): number {
  const points = INTENSITY_STRENGTHS;
  if (strength <= points[0]) return 1;
  const last = points[points.length - 1];
  if (strength > last) return points.length + (strength - last) / 1000;
  let upper = 1;
  while (points[upper] < strength) upper += 1;
  const low = points[upper - 1];
  return upper + (strength - low) / (points[upper] - low);
}

/** None for no effect, "none", "reset" and effects without an amount. */
export function deliveredAmount(gameId: string, setting: EffectAmounts, table?: GameTuningTable): Delivered | null {
  const { effect, intensity, strength, amount } = setting;
  if (effect === undefined || !effectTakesAmount(effect)) return null;
  const tuning = gameTuning(gameId, table);
  if (isFiniteNumber(amount) && amount >= 0) {
    return { value: tuning.exactAsStored ? amount : Math.round(amount), unit: tuning.unit(effect) };
  }
  const given = isFiniteNumber(strength) && strength >= 0;
  const c = given ? strength : strengthOf(intensity);
  const y = given ? fractionalIntensity(c) : isStep(intensity) ? intensity : 2;
  return { value: tuning.amount(c, y, effect), unit: tuning.unit(effect) };
}
