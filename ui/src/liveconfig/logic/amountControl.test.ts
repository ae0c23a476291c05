import { describe, expect, it } from 'vitest';
import { amountModel, nearestStep, stepChange, typedChange, type AmountInput } from './amountControl';
import { NO_ROW_TUNING, type GameTuning } from './tuning';

const points: GameTuning = { ...NO_ROW_TUNING, unit: () => 'POINTS', scoreUnit: 'POINTS', startScoreMax: 1_000_000, deathDefault: 'back' };
const TABLE = { points };
const model = (input: Partial<AmountInput>) => amountModel({ gameId: 'points', side: 'help', effect: 'boostUp', ...input }, TABLE);

describe('AmountControl in strength mode (the game counts the effect in no unit)', () => {
  const strength = (input: Partial<AmountInput> = {}) => model({ gameId: 'other', ...input });

  it('offers the bare steps 1..5 and shows the intensity, pressed', () => {
    const m = strength({ intensity: 3 });
    expect([m.mode, m.stepLabels, m.max, m.shown, m.pressed]).toEqual(['strength', ['1', '2', '3', '4', '5'], 5, 3, 2]);
  });

  it.each([
    { typed: '9', change: { amount: undefined, strength: 2000, intensity: 5 } },
    { typed: '0', change: { amount: undefined, strength: 10, intensity: 1 } },
    { typed: '2.6', change: { amount: undefined, strength: 500, intensity: 3 } },
    { typed: '', change: { amount: undefined, strength: undefined } },
    { typed: 'hard', change: null },
  ])('typing "$typed"', ({ typed, change }) => {
    expect(typedChange(strength(), typed)).toEqual(change);
  });

  it('step 4 gives its strength and drops an amount', () => {
    const m = strength();
    expect(stepChange(m, 3)).toEqual({ amount: undefined, strength: 1000, intensity: 4 });
  });
});

describe('AmountControl in amount mode (steps 10, 100, 500, 1000, 2000)', () => {
  it.each([
    { typed: '300', change: { amount: 300, strength: undefined, intensity: 2 } }, // 100 and 500 equally near: the lower
    { typed: '301', change: { amount: 301, strength: undefined, intensity: 3 } },
    { typed: '100000', change: { amount: 80_000, strength: undefined, intensity: 5 } },
    { typed: '-20', change: { amount: 0, strength: undefined, intensity: 1 } },
    { typed: '55.5', change: { amount: 56, strength: undefined, intensity: 2 } },
    { typed: '  ', change: { amount: undefined, strength: undefined } },
    { typed: 'lots', change: null },
  ])('typing "$typed"', ({ typed, change }) => {
    expect(typedChange(model({}), typed)).toEqual(change);
  });

  it.each([
    { name: 'an exact amount is shown and presses its step', input: { amount: 500 }, shown: 500, pressed: 2 },
    { name: 'no amount: the delivered amount of the strength', input: { strength: 1000 }, shown: 1000, pressed: 3 },
    { name: 'no amount, intensity 1', input: { intensity: 1 }, shown: 10, pressed: 0 },
    { name: 'an amount between steps presses none', input: { amount: 250 }, shown: 250, pressed: -1 },
    { name: 'an empty meaning leaves the box empty', input: { emptyMeaning: 'by price', strength: 100 }, shown: null, pressed: -1 },
    { name: 'an empty meaning yields to an exact amount', input: { emptyMeaning: 'by price', amount: 100 }, shown: 100, pressed: 1 },
  ])('$name', ({ input, shown, pressed }) => {
    const m = model(input);
    expect([m.mode, m.shown, m.pressed, m.max]).toEqual(['amount', shown, pressed, 80_000]);
  });

  it('labels the steps with + for help and - for sabotage; a step sets its amount', () => {
    expect(model({}).stepLabels).toEqual(['+10', '+100', '+500', '+1000', '+2000']);
    const sabotage = model({ side: 'sabotage', effect: 'pushDown' });
    expect(sabotage.stepLabels).toEqual(['-10', '-100', '-500', '-1000', '-2000']);
    expect(stepChange(sabotage, 1)).toEqual({ amount: 100, strength: undefined, intensity: 2 });
  });
});

describe('nearestStep', () => {
  it.each([
    [0, 1], [55, 1], [56, 2], [750, 3], [751, 4], [1500, 4], [9000, 5],
  ])('%d → step %d', (value, step) => {
    expect(nearestStep([10, 100, 500, 1000, 2000], value)).toBe(step);
  });
});
