import { maskPhone } from './account';
import { campaignPhase, iconTint, tierCount } from './campaigns';
import {
  arabicCount,
  creatorLocale,
  daysUntil,
  formatCreatorNumber,
  formatDay,
  formatEpochDay,
  parseCreatorNumber,
  percentOf,
  pickLocalized,
  shortenText,
  statusTone,
} from './format';

describe('numbers', () => {
  it.each([
    [12, 12], [' 3.5 ', 3.5], ['1e3', 1000], ['', null], ['  ', null], ['12a', null], [Number.NaN, null],
    [Infinity, null], [null, null], [undefined, null], [true, null], [[1], null],
  ])('parseCreatorNumber(%j) is %j', (value, expected) => {
    expect(parseCreatorNumber(value)).toBe(expected);
  });

  it.each([
    [1234567, 'en', '1,234,567'], ['2500', 'en', '2,500'], [null, 'en', '–'], ['x', 'ar', '–'],
    // Arabic keeps the Western digits beside the rest of the page.
    [840, 'ar', '840'], [1234567, 'ar', '1,234,567'], [840, 'ar-SA', '840'],
  ])('formatCreatorNumber(%j, %s)', (value, language, expected) => {
    expect(formatCreatorNumber(value, language)).toBe(expected);
  });

  it.each([
    ['ar', 'ar-u-nu-latn'], ['ar-SA', 'ar-u-nu-latn'], [' AR ', 'ar-u-nu-latn'], ['en', 'en'], ['ru', 'ru'], ['pt-BR', 'pt-BR'],
  ])('creatorLocale(%j) is %j', (language, expected) => {
    expect(creatorLocale(language)).toBe(expected);
  });

  it.each([
    [5, 0, 100], [5, -1, 100], [50, 200, 25], [1, 3, 33], [300, 100, 100], [-5, 10, 0], [Number.NaN, 10, 0],
  ])('percentOf(%s, %s) is %s', (current, target, expected) => {
    expect(percentOf(current, target)).toBe(expected);
  });
});

describe('dates', () => {
  it.each([
    ['2026-03-05 10:00:00', '5 Mar 2026'], ['2026-03-05T10:00:00', '5 Mar 2026'], ['2026-03-05', '5 Mar 2026'],
    ['soon', null], ['', null], [42, null],
  ])('formatDay(%j)', (text, expected) => {
    expect(formatDay(text, 'en-GB')).toBe(expected);
  });

  it('an Arabic date has Western digits', () => {
    expect(formatDay('2026-03-05', 'ar')).toMatch(/^5 .+ 2026$/);
  });

  it.each([[0, null], [-5, null], ['x', null], [1772704800, '5 Mar 2026']])('formatEpochDay(%j)', (seconds, expected) => {
    expect(formatEpochDay(seconds, 'en-GB')).toBe(expected);
  });

  const now = new Date('2026-12-16T12:00:00Z');
  it.each([
    ['2026-12-17T12:00:00Z', 1], ['2026-12-17T13:00:00Z', 2], ['2026-12-16T12:00:01Z', 1], ['2026-12-16T11:00:00Z', null],
    ['never', null],
  ])('daysUntil(%s)', (text, expected) => {
    expect(daysUntil(text, now)).toBe(expected);
  });
});

describe('pickLocalized', () => {
  const all = { en: 'Hello', ar: 'مرحبا', tr: 'Merhaba' };
  it.each([
    [all, 'ar', 'مرحبا'], [all, 'ar-SA', 'مرحبا'], [all, 'tr', 'Merhaba'], [all, 'es', 'Hello'],
    [{ ar: 'مرحبا', tr: 'Merhaba' }, 'en', 'مرحبا'], [{ en: '', tr: 'Merhaba' }, 'ar', 'Merhaba'],
    [{ en: 'Hello', tr: 'Merhaba' }, 'ar', 'Hello'], [{}, 'en', null],
  ])('%j in %s', (texts, language, expected) => {
    expect(pickLocalized(texts, language)).toBe(expected);
  });
});

describe('statusTone', () => {
  it.each([
    ['approved', 'good'], ['AWARDED', 'good'], ['joined', 'good'], ['granted', 'good'], ['fulfilled', 'good'],
    ['completed', 'good'], ['Resolved', 'good'], ['denied', 'bad'], ['rejected', 'bad'], ['not_eligible', 'bad'],
    ['declined', 'bad'], ['cancelled', 'bad'], ['canceled', 'bad'], ['failed', 'bad'], ['under_review', 'warn'],
    ['pending', 'warn'], ['pending_eligibility', 'warn'], ['invited', 'warn'], ['OPEN', 'warn'], ['in_review', 'warn'],
    ['closed', 'plain'], ['', 'plain'], [null, 'plain'],
  ])('%j is %s', (status, tone) => {
    expect(statusTone(status)).toBe(tone);
  });
});

describe('shortenText', () => {
  it.each([
    ['  two \n\t words  ', 20, 'two words'],
    ['exactly ten', 11, 'exactly ten'],
    ['The quick brown fox jumps over the lazy dog', 20, 'The quick brown fox…'],
    ['abcdefghijklmnopqrstuvwxyz abc', 26, 'abcdefghijklmnopqrstuvwxyz…'],
    ['a abcdefghijklmnopqrstuvwxyz', 20, 'a abcdefghijklmnopqr…'],
    ['word      space', 6, 'word…'],
  ])('%j at %s', (text, n, expected) => {
    expect(shortenText(text, n)).toBe(expected);
  });
});

describe('arabicCount', () => {
  it.each([
    [1, 'day', 'يوم واحد'], [2, 'day', 'يومان'], [3, 'day', '3 أيام'], [10, 'day', '10 أيام'], [11, 'day', '11 يومًا'],
    [103, 'day', '103 أيام'], [100, 'day', '100 يومًا'], [-3, 'day', '3 أيام'],
    [1, 'hour', 'ساعة واحدة'], [2, 'hour', 'ساعتان'], [3, 'hour', '3 ساعات'], [10, 'hour', '10 ساعات'],
    [11, 'hour', '11 ساعة'], [103, 'hour', '103 ساعات'],
  ] as const)('%s %s in Arabic', (count, unit, expected) => {
    expect(arabicCount(count, unit, 'ar')).toBe(expected);
  });

  it.each([[1, '1'], [11, '11'], [-4, '4']])('%s in English is %s', (count, expected) => {
    expect(arabicCount(count, 'day', 'en')).toBe(expected);
  });
});

describe('maskPhone', () => {
  it.each([
    ['966', '966'], ['1234', '1234'], ['966501234', '••••1234'], [' +966 50 123 4567 ', '••••4567'], ['', '—'], ['  ', '—'],
    [undefined, '—'],
  ])('%j shows %s', (phone, shown) => {
    expect(maskPhone(phone)).toBe(shown);
  });
});

describe('campaign reading', () => {
  it.each([
    [[4], 4], [['4'], 4], [[{ a: 1 }, { a: 2 }, { a: 3 }], 3], [[0], 1], [[-2], 1], [[{ n: 4 }], 1], [[], 0], [null, 0], [4, 0],
  ])('tierCount(%j) is %s', (tiers, expected) => {
    expect(tierCount(tiers)).toBe(expected);
  });

  it.each([
    ['#ff6600', '#ff6600'], ['#A1B2C3', '#A1B2C3'], ['#000000', null], ['#fff', null], ['red', null], ['#ff660', null],
    ['#ff66001', null], [null, null],
  ])('iconTint(%j) is %j', (color, expected) => {
    expect(iconTint(color)).toBe(expected);
  });

  it.each([['ongoing', 'crCampRunning'], ['upcoming', 'crCampSoon'], ['finished', 'crCampEnded'], [undefined, 'crCampEnded']])(
    'campaignPhase(%j)', (status, key) => {
      expect(campaignPhase(status).key).toBe(key);
    });
});
