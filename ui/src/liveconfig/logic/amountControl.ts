// The amount control's rules: strength mode (1..5) for effects the game counts in no unit,
// amount mode (the game's unit, its five steps and any number up to 40 times the last).
import { deliveredAmount, type EffectAmounts } from './deliveredAmount';
import type { EffectSide } from './effects';
import { strengthForIntensity } from './scales';
import { gameTuning, type GameTuningTable } from './tuning';
import { isFiniteNumber } from './values';

/** A change of an effect setting; a member set to undefined is removed. */
export interface AmountChange {
  amount?: number;
  strength?: number;
  intensity?: number;
}

export interface AmountInput extends EffectAmounts {
  gameId: string;
  side: EffectSide;
  /** What an empty box means, when empty is allowed (the unlisted gifts). */
  emptyMeaning?: string;
}

export interface AmountModel {
  mode: 'strength' | 'amount';
  /** The tuning unit in capitals; empty in strength mode. */
  unit: string;
  steps: readonly number[];
  max: number;
  /** The number the box shows; null for an empty box (the empty meaning stands). */
  shown: number | null;
  /** The intensity the setting has now, 1..5 (2 when it has none). */
  intensity: number;
  /** Step buttons' texts. */
  stepLabels: readonly string[];
  /** Index of the pressed step, or -1. */
  pressed: number;
}

const STRENGTH_STEPS = [1, 2, 3, 4, 5] as const;
const GENERAL_STEPS = [10, 100, 500, 1000, 2000] as const;
const clamp = (value: number, low: number, high: number) => Math.min(high, Math.max(low, value));

/** The setting's intensity as a step, 2 when it has none. */
const intensityOf = (intensity: number | undefined) => (isFiniteNumber(intensity) ? clamp(Math.round(intensity), 1, 5) : 2);

export function amountModel(input: AmountInput, table?: GameTuningTable): AmountModel {
  const tuning = gameTuning(input.gameId, table);
  const unit = input.effect ? tuning.unit(input.effect) : '';
  const intensity = intensityOf(input.intensity);
  if (unit === '') {
    // With an empty meaning and no step chosen the box stays empty and no step is pressed.
    const chosen = isFiniteNumber(input.intensity) || input.emptyMeaning === undefined;
    const strength = { mode: 'strength', unit, steps: STRENGTH_STEPS, max: 5, intensity, stepLabels: STRENGTH_STEPS.map(String) } as const;
    return chosen ? { ...strength, shown: intensity, pressed: intensity - 1 } : { ...strength, shown: null, pressed: -1 };
  }
  const steps = tuning.steps(input.effect) ?? GENERAL_STEPS;
  const max = Math.max(1, Math.round(steps[steps.length - 1] * 40));
  const exact = isFiniteNumber(input.amount) && input.amount >= 0;
  const sign = input.side === 'sabotage' ? '-' : '+';
  const stepLabels = steps.map((step) => `${sign}${step}`);
  let shown: number | null;
  if (exact) shown = input.amount as number;
  else if (input.emptyMeaning !== undefined) shown = null;
  else shown = deliveredAmount(input.gameId, input, table)?.value ?? steps[1] ?? 100;
  const pressed = shown === null ? -1 : steps.indexOf(Math.round(shown));
  return { mode: 'amount', unit, steps, max, shown, intensity, stepLabels, pressed };
}

/** Step k (0-based) chosen by its button. */
export function stepChange(model: AmountModel, index: number): AmountChange {
  if (model.mode === 'strength') return strengthStep(index + 1);
  return { amount: model.steps[index], strength: undefined, intensity: index + 1 };
}

function strengthStep(step: number): AmountChange {
  const k = clamp(Math.round(step), 1, 5);
  return { amount: undefined, strength: strengthForIntensity(k), intensity: k };
}

/** The 1-based number of the step nearest the value; a tie goes to the lower step. */
export function nearestStep(steps: readonly number[], value: number): number {
  let best = 0;
  for (let i = 1; i < steps.length; i += 1) {
    if (Math.abs(steps[i] - value) < Math.abs(steps[best] - value)) best = i;
  }
  return best + 1;
}

/** The change a typed text makes; null when the text is not a number (it is ignored). */
export function typedChange(model: AmountModel, text: string): AmountChange | null {
  if (text.trim() === '') return { amount: undefined, strength: undefined };
  const typed = Number(text);
  if (!Number.isFinite(typed)) return null;
  if (model.mode === 'strength') return strengthStep(typed);
  const amount = clamp(Math.round(typed), 0, model.max);
  return { amount, strength: undefined, intensity: nearestStep(model.steps, amount) };
}

/** The box's text when it is not being typed in. */
export function shownText(model: AmountModel): string {
  return model.shown === null ? '' : String(model.shown);
}
