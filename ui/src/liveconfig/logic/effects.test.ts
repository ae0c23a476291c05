import { describe, expect, it } from 'vitest';
import { chooserForm, effectSide, effectTakesAmount, giftEffects, DEFAULT_GIFT_EFFECTS } from './effects';
import { allowedEffects } from './catalogueEntry';

describe('effectSide and effectTakesAmount', () => {
  it.each([
    ['boostUp', 'help', true], ['bigUp', 'help', true], ['speedUp', 'help', true], ['jump', 'help', false],
    ['wheelie', 'help', false], ['shield', 'help', false], ['addWin', 'help', false],
    ['pushDown', 'sabotage', true], ['bigDown', 'sabotage', true], ['slowDown', 'sabotage', true],
    ['hazard', 'sabotage', false], ['reset', 'sabotage', false], ['removeWin', 'sabotage', false],
    ['none', 'none', false], ['rocketRain', 'none', true], ['', 'none', false], [undefined, 'none', false],
  ] as const)('%s → %s, takes an amount %s', (effect, side, takes) => {
    expect([effectSide(effect), effectTakesAmount(effect)]).toEqual([side, takes]);
  });
});

describe('giftEffects', () => {
  it.each([
    { name: 'no entry', entry: null, effects: DEFAULT_GIFT_EFFECTS },
    { name: 'an empty list', entry: { giftEffects: [] }, effects: DEFAULT_GIFT_EFFECTS },
    { name: 'not a list', entry: { giftEffects: 'jump' }, effects: DEFAULT_GIFT_EFFECTS },
    { name: "the entry's own list", entry: { giftEffects: ['jump', 'addWin'] }, effects: ['jump', 'addWin'] },
  ])('$name', ({ entry, effects }) => {
    expect(giftEffects(entry)).toEqual(effects);
  });
});

describe('chooserForm', () => {
  it.each([
    { name: 'one each side and none', options: ['pushDown', 'boostUp', 'none'], form: { kind: 'pair', help: 'boostUp', sabotage: 'pushDown', extras: ['none'] } },
    { name: 'reset and none follow in options order', options: ['none', 'speedUp', 'reset', 'slowDown'], form: { kind: 'pair', help: 'speedUp', sabotage: 'slowDown', extras: ['none', 'reset'] } },
    { name: "like's fallback list has several helping effects", options: [...allowedEffects(null, 'like')], form: { kind: 'menu' } },
    { name: 'two helping effects', options: ['boostUp', 'jump'], form: { kind: 'menu' } },
    { name: 'an id of neither side', options: ['boostUp', 'rocketRain'], form: { kind: 'menu' } },
  ])('$name', ({ options, form }) => {
    expect(chooserForm(options)).toEqual(form);
  });
});
