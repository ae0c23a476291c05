import { daysToPayout, formatMonth, greetingName, levelKey, levelMeters, monthlyTable, reasonLine } from './home';
import { ledgerKind, ledgerLabel, newNonce, redemptionKey, shortBy } from './rewards';

describe('daysToPayout', () => {
  it.each([
    ['the 1st', new Date(2026, 2, 1, 9), 10],
    ['the 5th', new Date(2026, 2, 5, 23, 30), 6],
    ['the 11th', new Date(2026, 2, 11), 0],
    ['the 12th of a 31-day month', new Date(2026, 2, 12, 8), 30],
    ['the 20th of a 30-day month', new Date(2026, 5, 20, 18), 21],
    ['the 31st of December', new Date(2026, 11, 31), 11],
  ])('%s', (_, date, expected) => {
    expect(daysToPayout(date)).toBe(expected);
  });
});

describe('formatMonth', () => {
  it.each([
    ['2025-03', 'en', 'March 2025'], ['2025-12-31', 'en', 'December 2025'], ['2025-01', 'en', 'January 2025'],
    ['', 'en', '–'], ['2025-13', 'en', '2025-13'], ['2025-00', 'en', '2025-00'], ['March', 'en', 'March'],
    ['2025-3', 'en', '2025-3'], ['2025-03T00', 'en', '2025-03T00'],
  ])('%j in %s', (text, language, expected) => {
    expect(formatMonth(text, language)).toBe(expected);
  });

  it('writes the month in Arabic for ar', () => {
    expect(formatMonth('2025-03', 'ar')).toMatch(/مارس/);
  });
});

describe('levelKey', () => {
  it.each([[1, 'crLevel1'], ['5', 'crLevel5'], [0, 'crLevel0'], [6, 'crLevel0'], [2.5, 'crLevel0'], [null, 'crLevel0']])(
    '%j', (level, key) => {
      expect(levelKey(level)).toBe(key);
    });
});

describe('levelMeters', () => {
  const month = { nextLevel: 3, needHours: 40, shortHours: 12, hours: 28, needDays: '15', shortDays: 0, days: 15 };
  it('hours and days with a next level, diamonds with a target', () => {
    expect(levelMeters({ diamondTarget: 1000, diamonds: '1200' }, month)).toEqual([
      { label: 'crMeterHours', left: 12, current: 28, target: 40 },
      { label: 'crMeterDays', left: 0, current: 15, target: 15 },
      { label: 'crMeterDiamonds', left: 0, current: 1200, target: 1000 },
    ]);
  });
  it.each([
    ['no next level', { diamondTarget: 0 }, { ...month, nextLevel: undefined }, []],
    ['no month', { diamondTarget: 500, diamonds: 100 }, null, [{ label: 'crMeterDiamonds', left: 400, current: 100, target: 500 }]],
    ['unknown diamonds', { diamondTarget: 500 }, null, [{ label: 'crMeterDiamonds', left: null, current: null, target: 500 }]],
    ['hours unknown', {}, { nextLevel: 2, needDays: 10, shortDays: 2, days: 8 }, [{ label: 'crMeterDays', left: 2, current: 8, target: 10 }]],
  ])('%s', (_, stats, m, expected) => {
    expect(levelMeters(stats, m)).toEqual(expected);
  });
});

describe('reasonLine', () => {
  it.each([
    ['network DQ first', { networkViolationDq: true, tierBonus: { pays: false } }, { reason: 'maxed' }, 'crWhyNetworkDq'],
    ['tier bonus missed', { tierBonus: { pays: false, rankUpAt: 5000 } }, { reason: 'maxed' }, 'crWhyTierMissed'],
    ['tier bonus without pays', { tierBonus: {} }, null, 'crWhyTierMissed'],
    ['tier bonus paid, month reason', { tierBonus: { pays: true } }, { reason: 'capped', capCoins: 900 }, 'crWhyCapped'],
    ['level_zero', {}, { reason: 'level_zero' }, 'crWhyLevelZero'],
    ['no_bonus', {}, { reason: 'no_bonus' }, 'crWhyNoBonus'],
    ['maxed', {}, { reason: 'maxed' }, 'crWhyMaxed'],
    ['level_gap', {}, { reason: 'level_gap', nextPct: 20 }, 'crWhyLevelGap'],
    ['an unknown reason', {}, { reason: 'odd' }, null],
    ['nothing', {}, null, null],
  ])('%s', (_, stats, month, key) => {
    expect(reasonLine(stats, month)?.key ?? null).toBe(key);
  });
  it('only maxed is green', () => {
    expect(reasonLine({}, { reason: 'maxed' })?.maxed).toBe(true);
    expect(reasonLine({}, { reason: 'capped', capCoins: 9 })).toEqual({ key: 'crWhyCapped', vars: { cap: 9, pct: undefined }, maxed: false });
  });
});

describe('monthlyTable', () => {
  const monthly = [
    { month: '2025-05-01', hours: 30 }, { month: '2025-04', hours: 20 }, { month: '2025-03-01', hours: 10 }, { month: '2025-02', hours: 5 },
  ];
  it('keeps the months at or after the oldest coins month and joins their coins', () => {
    const history = [{ month: '2025-05', coinsDue: 1200, isPaid: false }, { month: '2025-03', coinsDue: 300, isPaid: true }];
    const table = monthlyTable(monthly, history);
    expect(table.rows.map((row) => [row.month, row.coins])).toEqual([
      ['2025-05-01', { due: 1200, paid: false }], ['2025-04', null], ['2025-03-01', { due: 300, paid: true }],
    ]);
    expect(table).toMatchObject({ withCoins: true, trimmed: true });
  });
  it('keeps every month without coins history', () => {
    expect(monthlyTable(monthly, [])).toMatchObject({ withCoins: false, trimmed: false });
    expect(monthlyTable(monthly, undefined).rows).toHaveLength(4);
  });
});

describe('greetingName', () => {
  it.each([
    [{ displayName: 'Lina', username: 'lina' }, 'S', 'Lina'], [{ displayName: ' ', username: 'lina' }, 'S', 'lina'],
    [{}, 'Sam', 'Sam'], [{}, '', null], [{}, null, null],
  ])('%j, %j', (stats, session, expected) => {
    expect(greetingName(stats, session)).toBe(expected);
  });
});

describe('redemptionKey', () => {
  it.each([
    ['letters and digits only', 'gift-card_10€', 'lx9a!b', 'launcher-giftcard10-lx9ab'],
    ['an empty id gives x', '---', 'abc123', 'launcher-x-abc123'],
    ['an empty nonce gives 0, then padding to 16', 7, '', 'launcher-7-00000'],
    ['short keys are padded to 16', 'a', 'b', 'launcher-a-b0000'],
    ['the id is cut to 20 and the nonce to 32', 'i'.repeat(30), 'n'.repeat(40), `launcher-${'i'.repeat(20)}-${'n'.repeat(32)}`],
  ])('%s', (_, id, nonce, expected) => {
    expect(redemptionKey(id, nonce)).toBe(expected);
  });
  it('is never longer than 80 nor shorter than 16', () => {
    const key = redemptionKey('z'.repeat(99), 'y'.repeat(99));
    expect(key.length).toBeLessThanOrEqual(80);
    expect(redemptionKey('', '').length).toBe(16);
  });
  it('a nonce is the time in base 36 and random base-36 digits', () => {
    expect(newNonce(36 ** 3, () => 0.5)).toBe(`1000${'i'.repeat(10)}`);
  });
});

describe('rewards reading', () => {
  it.each([[500, 320, 180], ['500', 600, 0], [500, null, 0], ['x', 10, 0]])('shortBy(%j, %j) is %s', (cost, points, expected) => {
    expect(shortBy(cost, points)).toBe(expected);
  });
  it.each([
    [{ type: 'spend', zp: 50 }, 'spend'], [{ type: 'earn', zp: '-5' }, 'spend'], [{ type: 'info', zp: 0 }, 'info'],
    [{ type: 'earn', zp: 10 }, 'gain'], [{}, 'gain'],
  ])('ledgerKind(%j) is %s', (event, kind) => {
    expect(ledgerKind(event)).toBe(kind);
  });
  it.each([
    [{ label_en: 'Streak', label_ar: 'سلسلة' }, 'ar', 'سلسلة'], [{ label_en: 'Streak', label_ar: 'سلسلة' }, 'tr', 'Streak'],
    [{ label_en: 'Streak' }, 'ar', 'Streak'], [{ label_ar: 'سلسلة' }, 'en', 'سلسلة'], [{}, 'en', null],
  ])('ledgerLabel(%j, %s)', (event, language, expected) => {
    expect(ledgerLabel(event, language)).toBe(expected);
  });
});
