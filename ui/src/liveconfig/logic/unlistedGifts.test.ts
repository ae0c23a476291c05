import { describe, expect, it } from 'vitest';
import { NO_ROW_TUNING, type GameTuning } from './tuning';
import { unlistedChange, unlistedEffect, unlistedView } from './unlistedGifts';

// A game counting boosts in points: a strength delivers itself, the steps are the general ones.
const points: GameTuning = { ...NO_ROW_TUNING, unit: () => 'POINTS', scoreUnit: 'POINTS', amount: (strength) => Math.round(strength) };
const TABLE = { points };

describe('the unlisted-gifts box', () => {
  it.each([
    { name: 'the first helping effect with an amount', entry: { giftEffects: ['pushDown', 'jump', 'speedUp', 'boostUp'] }, effect: 'speedUp' },
    { name: 'none such → boostUp', entry: { giftEffects: ['pushDown', 'jump'] }, effect: 'boostUp' },
    { name: 'no list → the default list', entry: null, effect: 'boostUp' },
  ])('its effect: $name', ({ entry, effect }) => {
    expect(unlistedEffect(entry)).toBe(effect);
  });

  it.each([
    { name: 'scaled: a gift is worth its coins', setting: { enabled: true }, flat: null, small: 1, lion: 30000, intensity: 2 },
    { name: 'a flat amount', setting: { enabled: true, amount: 300 }, flat: 300, small: 300, lion: 300, intensity: 2 },
    { name: 'a strength gives a flat amount', setting: { enabled: true, strength: 900 }, flat: 900, small: 900, lion: 900, intensity: 4 },
    { name: 'an amount of 0 counts as none', setting: { enabled: true, amount: 0 }, flat: null, small: 1, lion: 30000, intensity: 2 },
    { name: 'disabled: no example, no flat', setting: { enabled: false, amount: 300 }, flat: 300, small: null, lion: null, intensity: 2 },
  ])('$name', ({ setting, flat, small, lion, intensity }) => {
    const view = unlistedView('points', 'boostUp', setting, TABLE);
    expect([view.flat, view.example(1)?.value ?? null, view.example(30000)?.value ?? null, view.intensity]).toEqual([flat, small, lion, intensity]);
  });

  it('switches from scaled to flat when an amount is typed, and back when the box is emptied', () => {
    const typed = unlistedChange({ enabled: true, strength: 40 }, { amount: 250, strength: undefined, intensity: 2 });
    expect(typed).toEqual({ enabled: true, amount: 250, strength: undefined });
    expect(unlistedView('points', 'boostUp', typed, TABLE).flat).toBe(250);
    const emptied = unlistedChange(typed, { amount: undefined, strength: undefined });
    expect(emptied).toEqual({ enabled: true, amount: undefined, strength: undefined });
    expect(unlistedView('points', 'boostUp', emptied, TABLE).flat).toBeNull();
    // A strength step (a game without a unit) is no flat amount either.
    expect(unlistedChange({ enabled: false }, { amount: undefined, strength: 1000, intensity: 4 })).toEqual({ enabled: true, amount: undefined, strength: undefined });
  });
});
