import { describe, expect, it } from 'vitest';
import { committedNumber, shownNumber } from './committedNumber';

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
  ])('%s', (_name, typed, range, expected) => {
    expect(committedNumber(typed, range)).toBe(expected);
  });

  it('shows the stored value in the shown unit', () => {
    expect([shownNumber(1500, 1000), shownNumber(7), shownNumber(1 / 3)]).toEqual(['1.5', '7', '0.333']);
  });
});
