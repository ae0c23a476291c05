import { checkMatchWindow, localDate, matchKey, openMatchCount } from './promote';

describe('matchKey', () => {
  it.each([
    ['2026-01-08', '20:00', 'k3x9a', 'launcher-match-2026010820:00'.replace(':', '') + '-k3x9a'],
    ['', '', '', 'launcher-match-x-0'.padEnd(16, '0')],
    ['2026-01-08', '20:00', 'n-o_n!c e', 'launcher-match-202601082000-nonce'],
    ['2026-01-08', '20:00', 'a'.repeat(40), `launcher-match-202601082000-${'a'.repeat(32)}`],
    ['9'.repeat(30), '', 'b'.repeat(40), `launcher-match-${'9'.repeat(20)}-${'b'.repeat(32)}`],
  ])('(%j, %j, %j) → %s', (date, from, nonce, expected) => {
    const key = matchKey(date, from, nonce);
    expect(key).toBe(expected);
    expect(key.length).toBeGreaterThanOrEqual(16);
    expect(key.length).toBeLessThanOrEqual(80);
  });
});

describe('checkMatchWindow', () => {
  const now = new Date(2026, 0, 5, 9, 0);
  it.each([
    ['', '20:00', '21:00', 'crMatchNeedAll'],
    ['2026-01-08', '', '21:00', 'crMatchNeedAll'],
    ['2026-01-08', '20:00', '', 'crMatchNeedAll'],
    ['2026-01-07', '20:00', '21:00', 'crMatchTooSoon'],
    ['2025-12-31', '20:00', '21:00', 'crMatchTooSoon'],
    ['2026-01-08', '21:00', '20:00', 'crMatchOrder'],
    ['2026-01-08', '20:00', '20:00', 'crMatchOrder'],
    ['2026-01-08', '11:00', '11:30', 'crMatchSameHour'],
    ['2026-01-08', '11:30', '12:00', null],
    ['2026-01-08', '20:00', '21:00', null],
    ['2026-02-01', '09:15', '23:45', null],
  ])('%s %s–%s → %s', (date, from, to, expected) => {
    expect(checkMatchWindow(date, from, to, now)).toBe(expected);
  });
});

describe('local dates and open matches', () => {
  it.each([
    [new Date(2026, 0, 5, 23, 59), 0, '2026-01-05'],
    [new Date(2026, 0, 5, 0, 1), 3, '2026-01-08'],
    [new Date(2025, 11, 30, 12), 3, '2026-01-02'],
    [new Date(2028, 1, 27, 12), 3, '2028-03-01'],
  ])('%s plus %i days is %s', (now, plus, expected) => {
    expect(localDate(now, plus)).toBe(expected);
  });

  it('counts pending and approved windows from today on', () => {
    const now = new Date(2026, 0, 5, 9);
    const matches = [
      { status: 'pending', scheduledDate: '2026-01-05' },
      { status: 'approved', scheduledDate: '2026-01-20' },
      { status: 'pending', scheduledDate: '2026-01-04' },
      { status: 'rejected', scheduledDate: '2026-01-20' },
      { status: 'completed', scheduledDate: '2026-01-09' },
      { status: 'pending' },
    ];
    expect(openMatchCount(matches, now)).toBe(2);
  });
});
