import { describe, expect, it } from 'vitest';
import { STREAM_TOOLS_REPORTS } from '../../../i18n/families/streamTools/reports';
import { fillPlaceholders, type Translate } from '../../../i18n/translator';
import { impactRow } from './impact';
import { changeText, verdictLine } from './recap';
import { cardTone, connectionLine, lossLine, stuckLine, webhookParts, webhookSummary } from './reliability';
import { bestHalfHour, payers, tookPartPercent } from './streams';

const english: Record<string, string> = STREAM_TOOLS_REPORTS.en;
const t: Translate = (key, vars) => fillPlaceholders(english[key] ?? key, vars);
const buckets = (...coins: number[]) => coins.map((c, i) => ({ at: 1000 * i, coins: c }));

describe('past streams', () => {
  it.each([
    [0, 40, 0],
    [undefined, 40, 0],
    [200, 40, 20],
    [3, 1, 33],
    [3, 2, 67],
  ])('%j viewers with %j gifters took part at %j %', (viewers, gifters, percent) => {
    expect(tookPartPercent(viewers, gifters)).toBe(percent);
  });

  it.each([
    [buckets(0, 0, 50, 0, 0, 0, 0, 100), { at: 2000, coins: 150 }],
    [buckets(10, 0, 0, 0, 0, 0, 10), { at: 0, coins: 10 }],
    [buckets(0, 0, 0, 0, 0, 0, 0, 30), { at: 2000, coins: 30 }],
    [buckets(0, 0, 0), null],
    [[], null],
  ])('the best half hour of %j is %j', (list, best) => {
    expect(bestHalfHour(list)).toEqual(best);
  });

  it('lists only the supporters who gave something', () => {
    expect(payers([{ name: 'a', coins: 5 }, { name: 'b', coins: 0, gifts: 0 }, { name: 'c', gifts: 1 }]).map((s) => s.name)).toEqual(['a', 'c']);
  });
});

describe('rule impact', () => {
  const rule = (sampleSize: number, extra = {}) => ({ ruleName: 'Boom', fireCount: 6, sampleSize, pending: 0, windowMs: 60_000, activity: { diamonds: 1500, gifts: 0, likes: 12, follows: 0 }, ...extra });

  it.each([
    [4, false, 'based on 4 firings — not enough firings yet to mean much'],
    [5, false, 'based on 5 firings'],
    [1, false, 'based on a single firing — not enough firings yet to mean much'],
    [4, true, 'based on 4 firings'],
  ])('a sample of %j (recap %j) reads %j', (sample, recap, basis) => {
    expect(impactRow(t, rule(sample), { recap }).basis).toBe(basis);
  });

  it('names what followed, or the still-open window', () => {
    expect(impactRow(t, rule(5))).toEqual({ name: 'Boom', fired: 'fired 6 times', followed: '1.5K diamonds, 12 likes within 60s of firing', basis: 'based on 5 firings', pending: null });
    expect(impactRow(t, rule(3, { activity: {} })).followed).toBe('nothing within 60s of firing');
    expect(impactRow(t, rule(0, { windowMs: 30_000, pending: 2, fireCount: 1, ruleName: '', ruleId: 'a_9' }))).toEqual({
      name: 'a_9', fired: 'fired once', followed: 'Still within the 30s window — nothing to compare yet.', basis: null, pending: '2 more still within the window',
    });
    expect(impactRow(t, rule(0), { recap: true }).followed).toBe('No firing had a fully-elapsed window before the stream ended.');
  });
});

describe('the recap comparison', () => {
  it.each([
    [{ metric: 'coins', deltaAbs: -1500, deltaPct: -12.4 }, '-1.5K (-12%)'],
    [{ metric: 'likes', deltaAbs: 320, deltaPct: 8.6 }, '+320 (+9%)'],
    [{ metric: 'gifts', deltaAbs: 4, deltaPct: null }, '+4'],
    [{ metric: 'follows', deltaAbs: 0, deltaPct: 0 }, '0 (0%)'],
    [{ metric: 'durationMs', deltaAbs: -600_000, deltaPct: -25 }, '-10m (-25%)'],
  ])('%j reads %j', (row, text) => expect(changeText(row)).toBe(text));

  it.each([
    ['up', 1, 'up', 'Ahead of your last stream on diamonds.'],
    ['down', 4, 'down', 'Behind your last 4 streams on diamonds.'],
    ['same', 1, 'flat', 'About the same as your last stream on diamonds.'],
    [undefined, 3, 'flat', 'About the same as your last 3 streams on diamonds.'],
  ])('a coins verdict %j over %j streams is %j', (verdict, sampleSize, trend, text) => {
    const comparison = { basis: 'recent', sampleSize, vsRecentAverage: [{ metric: 'likes', verdict: 'up' }, { metric: 'coins', verdict, reference: 10 }] };
    expect(verdictLine(t, comparison)).toEqual({ trend, text });
  });
});

describe('reliability', () => {
  const now = 1_000_000;
  it.each([
    [{ connected: true, gap: false }, 'live'],
    [{ connected: true, gap: true }, 'attention'],
    [{ connected: false, gap: true }, 'danger'],
    [undefined, 'danger'],
  ])('%j is a %s card', (connection, tone) => expect(cardTone(connection)).toBe(tone));

  it.each([
    [{ connected: true, roomId: 'layla', lastEventAt: now - 4000, reconnectCount: 1 }, 'Connected to @layla · last event 4s ago · reconnected once this session'],
    [{ connected: true, roomId: '', reconnectCount: 3 }, 'Connected · reconnected 3 times this session'],
    [{ connected: false, state: 'reconnecting' }, 'Reconnecting…'],
    [{ connected: false, state: 'idle', lastEventAt: now - 125_000 }, 'Not connected · last event 2m 5s ago'],
  ])('%j reads %j', (connection, line) => expect(connectionLine(t, connection, now)).toBe(line));

  it('warns of a stuck connection only with a gap of known length', () => {
    expect(stuckLine(t, { gap: true, silentForMs: 95_000 })).toBe('Nothing received for 1m 35s, though the connection still says it\'s live — this may be stuck.');
    expect(stuckLine(t, { gap: true })).toBeNull();
    expect(stuckLine(t, { gap: false, silentForMs: 95_000 })).toBeNull();
  });

  it.each([
    [{ total: 0 }, 'none this session'],
    [{ total: 7, invalid: 2, rateLimited: 5 }, '2 invalid, 5 rate-limited'],
    [{ total: 5, invalid: 0, rateLimited: 5 }, '5 rate-limited'],
    // What the two named reasons do not account for is named too.
    [{ total: 3, invalid: 0, rateLimited: 0 }, '3 lost'],
    [{ total: 6, invalid: 1, rateLimited: 2 }, '1 invalid, 2 rate-limited, 3 lost'],
    [{ total: 3 }, '3 lost'],
  ])('the loss %j reads %j', (loss, line) => expect(lossLine(t, loss)).toBe(line));

  it.each([
    [{ host: 'discord.com', lastOutcome: 'skipped', lastReason: 'no URL', delivered: 0 }, ['discord.com', 'never sent — no URL']],
    [{ host: 'discord.com', lastOutcome: 'failed', lastStatus: 429, delivered: 12 }, ['discord.com', 'refused with 429', 'worked 12 times earlier']],
    [{ host: null, lastOutcome: 'failed', lastReason: 'connection reset', lastStatus: null }, ['could not be delivered — connection reset']],
    [{ lastOutcome: 'failed', delivered: 1 }, ['could not be delivered — reason not recorded', 'worked 1 times earlier']],
    [{ lastOutcome: 'skipped' }, ['never sent — reason not recorded']],
  ])('a failing webhook %j reads %j', (rule, parts) => expect(webhookParts(t, rule)).toEqual(parts));

  it.each([
    [[{ failing: false, delivered: 3 }, { failing: false, delivered: 4 }], '7 delivered'],
    [[{ failing: true }, { failing: false, delivered: 4 }], '1 rule is not getting through'],
    [[{ failing: true }, { failing: true }], '2 rules are not getting through'],
  ])('the webhooks %j sum up as %j', (rules, line) => expect(webhookSummary(t, rules)).toBe(line));
});
