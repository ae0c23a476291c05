import { describe, expect, it } from 'vitest';
import { clampRailScale, intensityForCoins, strengthForIntensity } from './scales';
import { defaultDeathBack, gameTuning, NO_ROW_TUNING } from './tuning';
import { RACER_TUNING } from './__fixtures__/catalogue';

describe('intensityForCoins', () => {
  it.each([
    [undefined, 1],
    [49, 1],
    [50, 2],
    [199, 2],
    [200, 3],
    [999, 3],
    [1000, 4],
    [9999, 4],
    [10_000, 5],
    ['5000', 1],
  ])('%s coins → %i', (coins, intensity) => {
    expect(intensityForCoins(coins)).toBe(intensity);
  });
});

describe('strengthForIntensity', () => {
  it('gives 10, 100, 500, 1000, 2000 for the five steps', () => {
    expect([1, 2, 3, 4, 5].map(strengthForIntensity)).toEqual([10, 100, 500, 1000, 2000]);
  });
});

describe('clampRailScale', () => {
  it.each<[unknown, number]>([
    [0, 1],
    [-1, 1],
    ['big', 1],
    [Number.NaN, 1],
    [Number.POSITIVE_INFINITY, 1],
    [0.2, 0.6],
    [3, 2.5],
    [1.37, 1.37],
  ])('%s → %s', (value, scale) => {
    expect(clampRailScale(value)).toBe(scale);
  });
});

describe('game tuning', () => {
  it('gives a game without a row no units, no cap, reset deaths and the general steps', () => {
    const tuning = gameTuning('unknown-game');
    expect(tuning).toBe(NO_ROW_TUNING);
    expect([tuning.unit('boostUp'), tuning.scoreUnit, tuning.startScoreMax, tuning.deathDefault]).toEqual(['', '', 0, 'reset']);
    expect(tuning.steps('boostUp')).toEqual([10, 100, 500, 1000, 2000]);
    expect(tuning.amount(249.6, 3, 'boostUp')).toBe(250);
    expect(defaultDeathBack(tuning)).toBe(500);
  });

  it('finds a row by game id only', () => {
    expect(gameTuning('racer', RACER_TUNING).deathDefault).toBe('back');
    expect(gameTuning('toString', RACER_TUNING)).toBe(NO_ROW_TUNING);
    expect(gameTuning(undefined, RACER_TUNING)).toBe(NO_ROW_TUNING);
  });
});
