import { describe, expect, it } from 'vitest';
import { formatBytes, formatGigabytes } from './format';

describe('formatGigabytes', () => {
  it.each([
    [Number.NaN, '0 KB'],
    [Number.POSITIVE_INFINITY, '0 KB'],
    [0, '0 KB'],
    [-2, '0 KB'],
    [0.0000001, '1 KB'],
    [0.0005, '500 KB'],
    [0.005, '5.0 MB'],
    [0.0099, '9.9 MB'],
    [0.5, '500 MB'],
    [0.9996, '1000 MB'],
    [1, '1.0 GB'],
    [1.234, '1.2 GB'],
    [12, '12.0 GB'],
  ])('%s GB reads %s', (gigabytes, text) => {
    expect(formatGigabytes(gigabytes)).toBe(text);
  });
});

describe('formatBytes', () => {
  it.each([
    [-5, '0 KB'],
    [0, '0 KB'],
    [52_000_000, '52 MB'],
    [1_234_000_000, '1.2 GB'],
    [500_000, '500 KB'],
  ])('%s bytes read %s', (bytes, text) => {
    expect(formatBytes(bytes)).toBe(text);
  });
});
