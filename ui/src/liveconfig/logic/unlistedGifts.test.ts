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

  // 'points' counts the effect in a unit (amount mode); 'plain' has no tuning row (strength mode).
  it.each([
    { game: 'points', name: 'scaled: a gift is worth its coins, no step chosen', setting: { enabled: true }, flat: null, small: 1, lion: 30000, intensity: undefined },
    { game: 'points', name: 'a flat amount', setting: { enabled: true, amount: 300 }, flat: 300, small: 300, lion: 300, intensity: 2 },
    { game: 'points', name: 'a strength gives a flat amount', setting: { enabled: true, strength: 900 }, flat: 900, small: 900, lion: 900, intensity: 4 },
    { game: 'points', name: 'an amount of 0 counts as none', setting: { enabled: true, amount: 0 }, flat: null, small: 1, lion: 30000, intensity: undefined },
    { game: 'points', name: 'disabled: no example, no flat', setting: { enabled: false, amount: 300 }, flat: 300, small: null, lion: null, intensity: 2 },
    { game: 'plain', name: 'no row, nothing stored: worth its coins, no step chosen', setting: { enabled: true }, flat: null, small: 1, lion: 30000, intensity: undefined },
    { game: 'plain', name: 'no row, strength 2000: flat, step 5', setting: { enabled: true, strength: 2000 }, flat: 2000, small: 2000, lion: 2000, intensity: 5 },
    { game: 'plain', name: 'no row, strength 10: flat, step 1', setting: { enabled: true, strength: 10 }, flat: 10, small: 10, lion: 10, intensity: 1 },
  ])('$game: $name', ({ game, setting, flat, small, lion, intensity }) => {
    const view = unlistedView(game, 'boostUp', setting, TABLE);
    expect([view.flat, view.example(1)?.value ?? null, view.example(30000)?.value ?? null, view.intensity]).toEqual([flat, small, lion, intensity]);
  });

  it.each([
    { name: 'a unit step stores its amount', change: { amount: 500, strength: undefined, intensity: 3 }, stored: { enabled: true, amount: 500, strength: undefined } },
    { name: 'a strength step stores its strength', change: { amount: undefined, strength: 2000, intensity: 5 }, stored: { enabled: true, amount: undefined, strength: 2000 } },
    { name: 'an emptied box is worth its coins again', change: { amount: undefined, strength: undefined }, stored: { enabled: true, amount: undefined, strength: undefined } },
  ])('a change: $name', ({ change, stored }) => {
    expect(unlistedChange({ enabled: false, strength: 40, amount: 7 }, change)).toEqual(stored);
  });

  it('switches from scaled to flat when an amount is typed, and back when the box is emptied', () => {
    const typed = unlistedChange({ enabled: true, strength: 40 }, { amount: 250, strength: undefined, intensity: 2 });
    expect(typed).toEqual({ enabled: true, amount: 250, strength: undefined });
    expect(unlistedView('points', 'boostUp', typed, TABLE).flat).toBe(250);
    const emptied = unlistedChange(typed, { amount: undefined, strength: undefined });
    expect(emptied).toEqual({ enabled: true, amount: undefined, strength: undefined });
    expect(unlistedView('points', 'boostUp', emptied, TABLE).flat).toBeNull();
  });
});
