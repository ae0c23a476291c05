import { describe, expect, it } from 'vitest';
import { formatCount } from './formatCount';

describe('formatCount', () => {
  it.each([
    [0, '0'],
    [7, '7'],
    [999, '999'],
    [999.9, '999'],
    [-999, '-999'],
    [-0.4, '0'],
    [1000, '1K'],
    [1050, '1K'],
    [1099, '1K'],
    [1100, '1.1K'],
    [1500, '1.5K'],
    [999_999, '999.9K'],
    [1_000_000, '1M'],
    [1_234_567, '1.2M'],
    [-2_000_000, '-2M'],
    [-1_550, '-1.5K'],
    [2_500_000_000, '2.5B'],
    [1_999_999_999_999, '1999.9B'],
    [Number.NaN, '0'],
    [Number.POSITIVE_INFINITY, '0'],
    [Number.NEGATIVE_INFINITY, '0'],
  ])('%d gives %s', (value, text) => {
    expect(formatCount(value)).toBe(text);
  });
});
