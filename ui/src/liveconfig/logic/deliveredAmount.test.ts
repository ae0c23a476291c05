import { describe, expect, it } from 'vitest';
import { deliveredAmount, fractionalIntensity } from './deliveredAmount';
import { NO_ROW_TUNING, type GameTuning } from './tuning';

// A row shaped like the maker's typical game: points, the amount shown to one decimal of y.
const points: GameTuning = {
  ...NO_ROW_TUNING,
  unit: (effect) => (effect === 'speedUp' ? 'METRES' : 'POINTS'),
  scoreUnit: 'POINTS',
  amount: (strength, intensity) => Math.round(strength) + Math.round(intensity * 10) / 10,
};
const exact: GameTuning = { ...points, exactAsStored: true };
const TABLE = { points, exact };

describe('deliveredAmount', () => {
  it.each([
    { name: 'no effect', game: 'points', setting: {}, delivered: null },
    { name: '"none"', game: 'points', setting: { effect: 'none', amount: 5 }, delivered: null },
    { name: '"reset"', game: 'points', setting: { effect: 'reset' }, delivered: null },
    { name: 'an effect without an amount', game: 'points', setting: { effect: 'jump', strength: 500 }, delivered: null },
    { name: 'an amount is rounded', game: 'points', setting: { effect: 'boostUp', amount: 12.6, strength: 900 }, delivered: { value: 13, unit: 'POINTS' } },
    { name: 'an amount of 0 still counts', game: 'points', setting: { effect: 'boostUp', amount: 0 }, delivered: { value: 0, unit: 'POINTS' } },
    { name: 'an exact row keeps the amount', game: 'exact', setting: { effect: 'speedUp', amount: 12.6 }, delivered: { value: 12.6, unit: 'METRES' } },
    { name: 'a negative amount falls to the strength', game: 'points', setting: { effect: 'boostUp', amount: -1, strength: 250 }, delivered: { value: 252.4, unit: 'POINTS' } },
    { name: 'the intensity stands for its strength', game: 'points', setting: { effect: 'pushDown', intensity: 4 }, delivered: { value: 1004, unit: 'POINTS' } },
    { name: 'an intensity outside 1..5 counts as 2', game: 'points', setting: { effect: 'pushDown', intensity: 9 }, delivered: { value: 102, unit: 'POINTS' } },
    { name: 'no intensity counts as 2', game: 'points', setting: { effect: 'pushDown' }, delivered: { value: 102, unit: 'POINTS' } },
    { name: 'above 2000 the intensity goes on past 5', game: 'points', setting: { effect: 'boostUp', strength: 3500 }, delivered: { value: 3506.5, unit: 'POINTS' } },
    { name: 'no row: the strength rounded, no unit', game: 'other', setting: { effect: 'boostUp', strength: 77.5 }, delivered: { value: 78, unit: '' } },
    { name: 'no row, intensity 5', game: 'other', setting: { effect: 'slowDown', intensity: 5 }, delivered: { value: 2000, unit: '' } },
  ])('$name', ({ game, setting, delivered }) => {
    expect(deliveredAmount(game, setting, TABLE)).toEqual(delivered);
  });
});

describe('fractionalIntensity', () => {
  it.each([
    [0, 1], [10, 1], [55, 1.5], [100, 2], [300, 2.5], [500, 3], [750, 3.5], [1000, 4], [1500, 4.5], [2000, 5], [4000, 7],
  ])('strength %d → %d', (strength, y) => {
    expect(fractionalIntensity(strength)).toBeCloseTo(y, 10);
  });
});
