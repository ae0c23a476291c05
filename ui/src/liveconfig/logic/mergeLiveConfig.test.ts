import { describe, expect, it } from 'vitest';
import { LIKES_ONLY, NO_WINS, RACER, RACER_TUNING } from './__fixtures__/catalogue';
import { defaultLiveConfig } from './defaultLiveConfig';
import { LiveConfigShapeError, mergeLiveConfig } from './mergeLiveConfig';
import type { LiveCatalogueEntry, LiveConfig } from './types';

interface Row {
  name: string;
  stored: unknown;
  pick: (config: LiveConfig) => unknown;
  expected: unknown;
  entry?: LiveCatalogueEntry | null;
  tuned?: boolean;
}

const merged = (row: Row) => mergeLiveConfig(row.stored, row.entry === undefined ? RACER : row.entry, row.tuned ? RACER_TUNING : undefined);
const giftNames = (config: LiveConfig) => config.gifts.map((gift) => gift.giftName);

describe('mergeLiveConfig: numbers out of range', () => {
  it.each<Row>([
    { name: 'railScale 0 → 1', stored: { railScale: 0 }, pick: (c) => c.railScale, expected: 1 },
    { name: 'railScale -1 → 1', stored: { railScale: -1 }, pick: (c) => c.railScale, expected: 1 },
    { name: 'railScale "big" → 1', stored: { railScale: 'big' }, pick: (c) => c.railScale, expected: 1 },
    { name: 'railScale 0.2 → 0.6', stored: { railScale: 0.2 }, pick: (c) => c.railScale, expected: 0.6 },
    { name: 'railScale 3 → 2.5', stored: { railScale: 3 }, pick: (c) => c.railScale, expected: 2.5 },
    { name: 'railScale 1.37 stays', stored: { railScale: 1.37 }, pick: (c) => c.railScale, expected: 1.37 },
    { name: 'likeGoal 0 → 1000', stored: { likeGoal: 0 }, pick: (c) => c.likeGoal, expected: 1000 },
    { name: 'likeGoal 1234.6 → 1235', stored: { likeGoal: 1234.6 }, pick: (c) => c.likeGoal, expected: 1235 },
    { name: 'startWins 5000 → 999', stored: { startWins: 5000 }, pick: (c) => c.startWins, expected: 999 },
    { name: 'winGoal -3 → 0', stored: { winGoal: -3 }, pick: (c) => c.winGoal, expected: 0 },
    { name: 'death.seconds 500 → 120', stored: { death: { seconds: 500 } }, pick: (c) => c.death.seconds, expected: 120 },
    { name: 'death.seconds 0.4 → 0', stored: { death: { seconds: 0.4 } }, pick: (c) => c.death.seconds, expected: 0 },
    { name: 'likeReset.likes -5 → 0', stored: { likeReset: { likes: -5 } }, pick: (c) => c.likeReset.likes, expected: 0 },
    { name: 'likeReset.likes "many" → 0', stored: { likeReset: { likes: 'many' } }, pick: (c) => c.likeReset.likes, expected: 0 },
    { name: 'startScore above the row cap is limited', stored: { startScore: 2_500_000 }, tuned: true, pick: (c) => c.startScore, expected: 1_000_000 },
    { name: 'startScore without a row is not limited', stored: { startScore: 2_500_000 }, pick: (c) => c.startScore, expected: 2_500_000 },
    { name: 'startScore 12.7 → 13', stored: { startScore: 12.7 }, pick: (c) => c.startScore, expected: 13 },
    { name: 'death.back above the row cap is limited', stored: { death: { back: 2e6 } }, tuned: true, pick: (c) => c.death.back, expected: 1_000_000 },
    { name: 'death.back absent keeps the default', stored: { death: {} }, pick: (c) => c.death.back, expected: 500 },
    { name: 'death.back "x" → 0', stored: { death: { back: 'x' } }, pick: (c) => c.death.back, expected: 0 },
  ])('$name', (row) => {
    expect(row.pick(merged(row))).toEqual(row.expected);
  });
});

describe('mergeLiveConfig: events', () => {
  it.each<Row>([
    {
      name: 'a kind the game does not list stays disabled',
      entry: LIKES_ONLY,
      stored: { events: { follow: { enabled: true, effect: 'shield' }, share: true } },
      pick: (c) => [c.events.follow, c.events.share],
      expected: [
        { enabled: false, effect: 'hazard', intensity: 2 },
        { enabled: false, effect: 'boostUp', intensity: 1 },
      ],
    },
    {
      name: 'a bare false for like keeps the default effect and intensity',
      stored: { events: { like: false } },
      pick: (c) => c.events.like,
      expected: { enabled: false, effect: 'boostUp', intensity: 2 },
    },
    {
      name: 'a like effect outside the allowed list falls back',
      stored: { events: { like: { effect: 'shield', intensity: 4 } } },
      pick: (c) => c.events.like,
      expected: { enabled: true, effect: 'boostUp', intensity: 4 },
    },
    {
      name: 'a value of another type gives the default',
      stored: { events: { like: 'off' } },
      pick: (c) => c.events.like,
      expected: { enabled: true, effect: 'boostUp', intensity: 2 },
    },
    {
      name: 'strength 3 without an amount is dropped',
      stored: { events: { like: { strength: 3 } } },
      pick: (c) => c.events.like,
      expected: { enabled: true, effect: 'boostUp', intensity: 2 },
    },
    {
      name: 'strength 3 with amount 0 is kept',
      stored: { events: { like: { strength: 3, amount: 0 } } },
      pick: (c) => [c.events.like.amount, c.events.like.strength],
      expected: [0, 3],
    },
    {
      name: 'strength 250 is kept, a negative amount is not',
      stored: { events: { like: { strength: 250, amount: -1 } } },
      pick: (c) => [c.events.like.amount, c.events.like.strength],
      expected: [undefined, 250],
    },
  ])('$name', (row) => {
    expect(row.pick(merged(row))).toEqual(row.expected);
  });
});

describe('mergeLiveConfig: gifts', () => {
  it.each<Row>([
    {
      name: '"ROSE" merges with the catalogue\'s "Rose"',
      stored: { gifts: [{ giftName: 'ROSE', enabled: false, intensity: 5, amount: 7 }] },
      pick: (c) => c.gifts[0],
      expected: { giftName: 'Rose', coins: 1, effect: 'boostUp', sparkle: true, enabled: false, intensity: 5, amount: 7 },
    },
    {
      name: 'a removed catalogue gift in any case is left out',
      stored: { removedGifts: ['LION', 'rOsE'], gifts: [{ giftName: 'lion' }] },
      pick: giftNames,
      expected: ['Galaxy'],
    },
    {
      name: 'a gift added from the gift list is kept whatever removedGifts says',
      stored: { removedGifts: ['Panda'], gifts: [{ giftName: 'Panda', coins: 5 }] },
      pick: (c) => c.gifts[0],
      expected: { giftName: 'Panda', coins: 5, intensity: 1 },
    },
    {
      name: 'the stored order survives; missing catalogue gifts go at the end in catalogue order',
      stored: { gifts: [{ giftName: 'Panda', coins: 300 }, { giftName: 'lion' }] },
      pick: giftNames,
      expected: ['Panda', 'Lion', 'Rose', 'Galaxy'],
    },
    {
      name: 'unknown members of added gifts and metres of catalogue gifts survive',
      stored: { gifts: [{ giftName: 'Panda', coins: 300, glow: 'pink', intensity: 2 }, { giftName: 'Lion', metres: 12 }] },
      pick: (c) => [c.gifts[0], c.gifts[1].metres],
      expected: [{ giftName: 'Panda', coins: 300, glow: 'pink', intensity: 2 }, 12],
    },
    {
      name: 'no stored list gives the catalogue gifts',
      stored: { gifts: 'none' },
      pick: giftNames,
      expected: ['Rose', 'Lion', 'Galaxy'],
    },
  ])('$name', (row) => {
    expect(row.pick(merged(row))).toEqual(row.expected);
  });

  it.each([
    ['a gift without a name', { gifts: [{ coins: 5 }] }],
    ['a gift with an empty name', { gifts: [{ giftName: '' }] }],
    ['a gift that is not an object', { gifts: ['Rose'] }],
  ])('throws for %s', (_name, stored) => {
    expect(() => mergeLiveConfig(stored, RACER)).toThrow(LiveConfigShapeError);
  });
});

describe('mergeLiveConfig: the rest of the file', () => {
  it.each<Row>([
    { name: 'unlisted amount 40 survives', stored: { unlistedGifts: { amount: 40 } }, pick: (c) => c.unlistedGifts, expected: { enabled: true, amount: 40 } },
    { name: 'unlisted amount 0 is dropped', stored: { unlistedGifts: { amount: 0, strength: 12.6 } }, pick: (c) => c.unlistedGifts, expected: { enabled: true, strength: 13 } },
    { name: 'autoplay false for a supportsAutoplay game', stored: {}, pick: (c) => c.autoplay, expected: false },
    { name: 'no autoplay key for other games', entry: LIKES_ONLY, stored: { autoplay: true }, pick: (c) => 'autoplay' in c, expected: false },
    { name: 'neverLose only when exactly true', stored: { neverLose: 1 }, pick: (c) => c.neverLose, expected: false },
    { name: 'death mode "Back" → the game\'s default', stored: { death: { mode: 'Back' } }, tuned: true, pick: (c) => c.death.mode, expected: 'back' },
    { name: 'death mode "Back" without a row → reset', stored: { death: { mode: 'Back' } }, pick: (c) => c.death.mode, expected: 'reset' },
    { name: 'death mode "back" is kept', stored: { death: { mode: 'back' } }, pick: (c) => c.death.mode, expected: 'back' },
    { name: 'a present empty command list wins', stored: { commands: [] }, pick: (c) => c.commands, expected: [] },
    {
      name: 'stored commands are enabled unless they say false',
      stored: { commands: [{ word: 'go', enabled: 0 }, { word: 'stop', enabled: false }] },
      pick: (c) => c.commands.map((command) => command.enabled),
      expected: [true, false],
    },
    { name: 'no command key gives the catalogue words', stored: {}, pick: (c) => c.commands.map((command) => command.word), expected: ['jump', 'boom'] },
    { name: 'no wins keys for a game without wins', entry: NO_WINS, stored: { startWins: 4, winGoal: 9 }, pick: (c) => ['startWins' in c, 'winGoal' in c], expected: [false, false] },
    {
      name: 'the rescue icon comes from the catalogue for its gift',
      stored: { resetRescue: { seconds: 20, giftName: 'ROSE' } },
      pick: (c) => c.resetRescue,
      expected: { seconds: 20, giftName: 'ROSE', icon: 'https://img.example/rose.png' },
    },
    {
      name: 'no rescue icon for another gift',
      stored: { resetRescue: { giftName: 'Lion' } },
      pick: (c) => c.resetRescue,
      expected: { seconds: 45, giftName: 'Lion', icon: '' },
    },
    { name: 'an absent entry rescues for 60 s', entry: null, stored: { resetRescue: {} }, pick: (c) => c.resetRescue.seconds, expected: 60 },
    { name: 'version and language are not carried', stored: { version: 3, language: 'ru' }, pick: (c) => [c.version, 'language' in c], expected: [1, false] },
  ])('$name', (row) => {
    expect(row.pick(merged(row))).toEqual(row.expected);
  });

  it.each([null, false, 0, ''])('gives the defaults for %j', (stored) => {
    expect(mergeLiveConfig(stored, RACER)).toEqual(defaultLiveConfig(RACER));
  });
});

describe('defaultLiveConfig', () => {
  it('for an absent entry: nothing enabled, no gifts, words, autoplay or wins', () => {
    const fresh = defaultLiveConfig(null);
    expect(Object.values(fresh.events).map((event) => event.enabled)).toEqual([false, false, false, false, false]);
    expect([fresh.gifts, fresh.commands, 'autoplay' in fresh, 'startWins' in fresh, 'removedGifts' in fresh]).toEqual([[], [], false, false, false]);
  });

  it('with a row whose deaths go back: back 0', () => {
    expect(defaultLiveConfig(RACER, RACER_TUNING).death).toEqual({ mode: 'back', back: 0, seconds: 0, giftName: '', icon: '' });
  });
});
