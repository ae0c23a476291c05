// What a gift that is not in the table does: nothing, a flat amount, or as much as it cost.
import type { AmountChange } from './amountControl';
import { nearestStep } from './amountControl';
import { deliveredAmount, type Delivered } from './deliveredAmount';
import { effectSide, effectTakesAmount, giftEffects } from './effects';
import { gameTuning, type GameTuningTable } from './tuning';
import type { LiveCatalogueEntry, UnlistedGifts } from './types';
import { isFiniteNumber } from './values';

/** The first gift effect that helps and takes an amount, else "boostUp". */
export function unlistedEffect(entry: LiveCatalogueEntry | null | undefined): string {
  return giftEffects(entry).find((effect) => effectSide(effect) === 'help' && effectTakesAmount(effect)) ?? 'boostUp';
}

const above0 = (value: unknown): value is number => isFiniteNumber(value) && value > 0;

export interface UnlistedView {
  /** What a gift of that price delivers; null while unlisted gifts do nothing. */
  example(coins: number): Delivered | null;
  /** The one amount every unlisted gift delivers, when there is one. */
  flat: number | null;
  /** The step the amount control shows pressed; none while nothing is stored. */
  intensity: number | undefined;
}

export function unlistedView(gameId: string, effect: string, setting: UnlistedGifts, table?: GameTuningTable): UnlistedView {
  const amount = above0(setting.amount) ? setting.amount : undefined;
  const strength = above0(setting.strength) ? setting.strength : undefined;
  const example = (coins: number): Delivered | null => {
    if (!setting.enabled) return null;
    if (amount !== undefined) return deliveredAmount(gameId, { effect, amount }, table);
    return deliveredAmount(gameId, { effect, strength: strength ?? coins * 1 }, table);
  };
  const flat = amount ?? (strength !== undefined ? (example(0)?.value ?? null) : null);
  const intensity = flat !== null ? nearestStep(gameTuning(gameId, table).steps(effect), flat) : undefined;
  return { example, flat, intensity };
}

/**
 * The setting after the amount control changed: a flat amount above 0, else a chosen strength
 * (a game that counts the effect in no unit), else worth its coins.
 */
export function unlistedChange(setting: UnlistedGifts, change: AmountChange): UnlistedGifts {
  if (above0(change.amount)) return { ...setting, enabled: true, amount: change.amount, strength: undefined };
  if (above0(change.strength)) return { ...setting, enabled: true, amount: undefined, strength: change.strength };
  return { ...setting, enabled: true, amount: undefined, strength: undefined };
}
