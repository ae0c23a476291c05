import { describe, expect, it } from 'vitest';
import { commitTyped, committedNumber, shownNumber } from './committedNumber';

describe('committedNumber', () => {
  it.each([
    ['a number within the range', '42', { min: 0, max: 100 }, 42],
    ['spaces around it', ' 7 ', { min: 0, max: 100 }, 7],
    ['above the range: the largest', '250', { min: 0, max: 100 }, 100],
    ['below the range: the smallest', '-3', { min: 1, max: 100 }, 1],
    ['a fraction where whole numbers are stored', '2.6', { min: 0, max: 10 }, 3],
    ['a fraction where fractions are stored', '2.6', { min: 0, max: 10, whole: false }, 2.6],
    ['seconds shown of milliseconds stored', '1.5', { min: 0.5, max: 30, scale: 1000 }, 1500],
    ['nothing typed', '', { min: 0, max: 10 }, null],
    ['half a number', '1e', { min: 0, max: 10 }, null],
    ['a word', 'ten', { min: 0, max: 10 }, null],
    ['seconds kept as milliseconds, fractions kept', '2.5', { min: 0.5, max: 30, scale: 1000, whole: false }, 2500],
    ['clamped up to the range in the shown unit', '0', { min: 0.5, max: 30, scale: 1000, whole: false }, 500],
    ['minutes kept as whole seconds', '90', { min: 0, max: 1440, scale: 60, whole: true }, 5400],
    ['per cent kept as a fraction', '35', { min: 0, max: 100, scale: 0.01 }, 0.35],
    ['only blanks', ' ', { min: 0, max: 10 }, null],
  ])('%s', (_name, typed, range, expected) => {
    expect(committedNumber(typed, range)).toBe(expected);
  });

  it('shows the stored value in the shown unit', () => {
    expect([shownNumber(1500, 1000), shownNumber(7), shownNumber(1 / 3)]).toEqual(['1.5', '7', '0.333']);
  });
});

describe('commitTyped: what a committed field stores and shows', () => {
  it.each([
    ['"50" in 10–160', '50', 100, { min: 10, max: 160 }, { stored: 50, shown: '50', refused: false }],
    ['"5" in 10–160 is kept to the range', '5', 100, { min: 10, max: 160 }, { stored: 10, shown: '10', refused: false }],
    ['"-30" in ±3,600', '-30', 10, { min: -3600, max: 3600 }, { stored: -30, shown: '-30', refused: false }],
    ['"-5" in ±1,000', '-5', 1, { min: -1000, max: 1000 }, { stored: -5, shown: '-5', refused: false }],
    ['"500" in 20–1,000', '500', 200, { min: 20, max: 1000 }, { stored: 500, shown: '500', refused: false }],
    ['"400" s against a 300 s bound', '400', 90_000, { min: 5, max: 300, scale: 1000 }, { stored: 300_000, shown: '300', refused: false }],
    ['"0" where x takes 0', '0', 40, { min: 0, max: 1800 }, { stored: 0, shown: '0', refused: false }],
    ['a cleared field keeps the old value, marked', '', 120, { min: 10, max: 160 }, { stored: 120, shown: '120', refused: true }],
    ['a lone minus keeps the old value, marked', '-', 12, { min: -3600, max: 3600 }, { stored: 12, shown: '12', refused: true }],
    ['a word keeps the old seconds, marked', 'soon', 2500, { min: 0.5, max: 30, scale: 1000 }, { stored: 2500, shown: '2.5', refused: true }],
  ])('%s', (_name, typed, stored, range, expected) => {
    expect(commitTyped(typed, stored, range)).toEqual(expected);
  });
});
