import { describe, expect, it } from 'vitest';
import { coinsNumber, coinsText } from './giftCoins';
import { giftIconSource } from './giftIcon';
import { bandCounts, searchGifts, type GiftListEntry } from './giftSearch';
import type { Translate } from '../../i18n/translator';

const g = (name: string, coins: number): GiftListEntry => ({ name, coins });
const LIST = [
  g('Rose', 1), g('Heart Me', 5), g('Rosa', 10), g('Hero', 99), g('Bouquet of roses', 100), g('Perfume', 20), g('Doughnut', 30),
  g('Corgi', 299), g('Confetti', 100), g('Paper Crane', 99), g('Money Gun', 500), g('Galaxy', 1000), g('Lion', 29999), g('Universe', 44999),
  g('Whale', 10000), g('Fireworks', 1088), g('Castle', 20000), g('TikTok Universe', 34999),
];
const names = (list: GiftListEntry[]) => list.map((e) => e.name);

describe('searchGifts', () => {
  it.each([
    { name: 'empty: the band in list order', q: '  ', band: 'small', want: ['Bouquet of roses', 'Corgi', 'Confetti', 'Money Gun'] },
    {
      name: '100 in "Any price": the 100-coin gifts first, then by distance, ties in list order', q: '100', band: 'all',
      want: ['Bouquet of roses', 'Confetti', 'Hero', 'Paper Crane', 'Doughnut', 'Perfume', 'Rosa', 'Heart Me', 'Rose', 'Corgi', 'Money Gun', 'Galaxy', 'Fireworks', 'Whale', 'Castle', 'Lion', 'TikTok Universe', 'Universe'],
    },
    { name: '"ro" (any case): names starting with it before names holding it', q: ' RO', band: 'all', want: ['Rose', 'Rosa', 'Hero', 'Bouquet of roses'] },
    { name: '50 in "10k+": only gifts of 10,000 and more, nearest first', q: '50', band: 'big', want: ['Whale', 'Castle', 'Lion', 'TikTok Universe', 'Universe'] },
    { name: 'a text in a band keeps to the band', q: 'universe', band: 'mid', want: [] },
    { name: '"1k-9.9k" holds 1000 to 9999', q: '', band: 'mid', want: ['Galaxy', 'Fireworks'] },
    { name: '"1-99" holds 1 to 99', q: '', band: 'tiny', want: ['Rose', 'Heart Me', 'Rosa', 'Hero', 'Perfume', 'Doughnut', 'Paper Crane'] },
  ] as const)('$name', ({ q, band, want }) => {
    expect(names(searchGifts(LIST, q, band))).toEqual(want);
  });

  it('cuts to a limit above 0 and not at 0', () => {
    expect(names(searchGifts(LIST, 'ro', 'all', 2))).toEqual(['Rose', 'Rosa']);
    expect(searchGifts(LIST, '', 'all', 0)).toHaveLength(LIST.length);
  });

  it('counts each band', () => {
    expect(bandCounts(LIST)).toEqual({ all: 18, tiny: 7, small: 4, mid: 2, big: 5 });
  });
});

describe('the coins text', () => {
  const t = ((key: string, vars?: Record<string, unknown>) => (key === 'coinOne' ? '1 coin' : `${vars?.n} coins`)) as Translate;
  it.each([
    [1, '1 coin'], [2, '2 coins'], [999, '999 coins'], [1000, '1k coins'], [1500, '1.5k coins'], [1234, '1.2k coins'], [29999, '30.0k coins'], [44000, '44k coins'],
  ])('%d → %s', (coins, text) => {
    expect(coinsText(t, coins)).toBe(text);
  });
  it('has a lower-case k', () => expect(coinsNumber(10_000)).toBe('10k'));
});

describe('giftIconSource', () => {
  it.each([
    ['https://p16.tiktokcdn.com/rose.png', 'https://p16.tiktokcdn.com/rose.png'],
    ['http://127.0.0.1:27912/media/gift.svg?c=d9446b', 'http://127.0.0.1:27912/media/gift.svg?c=d9446b'],
    ['javascript:alert(1)', null],
    ['data:image/svg+xml,<svg/>', null],
    ['/media/rose.png', null],
    ['', null],
    [42, null],
    [undefined, null],
  ])('%s → %s', (icon, source) => {
    expect(giftIconSource(icon)).toBe(source);
  });
});
