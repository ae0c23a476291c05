import { describe, expect, it } from 'vitest';
import { STREAM_TOOLS_REHEARSAL } from '../../../i18n/families/streamTools/rehearsal';
import { fillPlaceholders, type Translate } from '../../../i18n/translator';
import { OverlayError, RehearsalError } from '../../bridge';
import { codedText, deliveryText, DELIVERY_TEXTS, isolatedParams, NEVER_FIRED_TEXTS, NOT_VERIFIED_TEXTS } from './codes';
import { barFraction, DEFAULT_BOUNDS, momentOf, outlived, pollError, randomSeed, secondsRange, seedOf, startError, stopError, stoppedState, storedDuration } from './run';
import { sameAnswer } from './sameAnswer';
import { comparisonView, lostText, notVerifiedLines, verdictCounts, verdictGroups, yardstickParts } from './verdict';

const english: Record<string, string> = STREAM_TOOLS_REHEARSAL.en;
const t: Translate = (key, vars) => fillPlaceholders(english[key] ?? key, vars);

describe('the run length', () => {
  it.each([
    ['12', DEFAULT_BOUNDS, 12_000],
    ['400', DEFAULT_BOUNDS, 300_000],
    ['0', DEFAULT_BOUNDS, 200],
    ['90', { minMs: 30_000, maxMs: 120_000, defaultMs: 60_000 }, 90_000],
    ['10', { minMs: 30_000, maxMs: 120_000, defaultMs: 60_000 }, 30_000],
    ['', DEFAULT_BOUNDS, null],
    ['abc', DEFAULT_BOUNDS, null],
  ])('%j seconds within %j keeps %j ms', (typed, bounds, expected) => {
    expect(storedDuration(typed, bounds)).toBe(expected);
  });

  it.each([
    [DEFAULT_BOUNDS, { min: 5, max: 300 }],
    [{ minMs: 12_000, maxMs: 118_000, defaultMs: 60_000 }, { min: 15, max: 115 }],
  ])('offers the seconds of %j rounded inward', (bounds, expected) => {
    expect(secondsRange(bounds)).toEqual(expected);
  });
});

describe('the seed', () => {
  it.each([
    ['20260827', 20260827],
    ['1', 1],
    ['0', null],
    ['-4', null],
    ['2.5', null],
    ['', null],
  ])('%j reads as %j', (typed, expected) => expect(seedOf(typed)).toBe(expected));

  it.each([[0, 1], [0.5, 500_000_001], [0.9999999999, 1_000_000_000]])('another room from %j is %j', (r, expected) => {
    expect(randomSeed(() => r)).toBe(expected);
  });
});

describe('the progress bar', () => {
  it.each([
    [null, 1],
    [{ phase: 'probe', elapsedMs: 10, durationMs: 100 }, 1],
    [{ phase: 'room', elapsedMs: 10, durationMs: 0 }, 1],
    [{ phase: 'room', elapsedMs: 25, durationMs: 100 }, 0.25],
    [{ phase: 'room', elapsedMs: 250, durationMs: 100 }, 1],
  ])('%j fills %j', (progress, expected) => expect(barFraction(progress)).toBe(expected));
});

describe('failed calls', () => {
  it.each([
    [new RehearsalError(409, { running: true }), 'A rehearsal is already running.'],
    [new RehearsalError(401), 'The LIVE service refused this launcher. Restart both and try again.'],
    [new RehearsalError(403), 'The LIVE service refused this launcher. Restart both and try again.'],
    [new RehearsalError(500), 'Could not start the rehearsal: the service answered 500.'],
    [new TypeError('Failed to fetch'), 'The Zolvex LIVE service is not answering.'],
  ])('a start refused with %o says %j', (failure, text) => {
    const shown = startError(failure);
    expect(t(shown.key, shown.vars)).toBe(text);
  });

  it.each([
    [new RehearsalError(404), 'No rehearsal was running.'],
    [new RehearsalError(403), 'The LIVE service refused this launcher. Restart both and try again.'],
    [new RehearsalError(502), 'Could not stop the rehearsal: the service answered 502.'],
    [new Error('timeout'), 'The Zolvex LIVE service is not answering.'],
  ])('a stop refused with %o says %j', (failure, text) => {
    const shown = stopError(failure);
    expect(t(shown.key, shown.vars)).toBe(text);
  });

  it.each<[string, unknown, string | null]>([
    ['an answer that cannot be read', new OverlayError('bad verdict', 'errUnreadable', 200), 'errUnreadable'],
    ['no answer', new OverlayError('Failed to fetch', 'errNotRunning'), null],
    ['a refusal', new RehearsalError(500), null],
  ])('a failed state poll with %s shows %s', (_name, failure, key) => {
    expect(pollError(failure)?.key ?? null).toBe(key);
  });

  it('a start or stop whose answer cannot be read says so, not that the service is silent', () => {
    const unreadable = new OverlayError('bad verdict', 'errUnreadable', 200);
    expect([startError(unreadable).key, stopError(unreadable).key]).toEqual(['errUnreadable', 'errUnreadable']);
  });

  it('a stop answer without a state becomes a stopped state with its verdict', () => {
    expect(stoppedState({ verdict: { outcome: 'stopped' } })).toEqual({ phase: 'stopped', running: false, progress: null, verdict: { outcome: 'stopped' } });
    expect(stoppedState({ state: { running: false, phase: 'done' }, verdict: {} })).toEqual({ running: false, phase: 'done' });
  });
});

describe('coded lines', () => {
  it.each([
    ['en', NEVER_FIRED_TEXTS, 'like_milestone_out_of_reach', { every: 50000, most: 12000 }, 'This rule fires every 50,000 likes, more than the 12,000 a rehearsal will inject at once. Whether it works was not established either way.'],
    ['de', NEVER_FIRED_TEXTS, 'like_milestone_out_of_reach', { every: 50000, most: 12000 }, 'This rule fires every 50.000 likes, more than the 12.000 a rehearsal will inject at once. Whether it works was not established either way.'],
    ['en', NEVER_FIRED_TEXTS, 'keyword_blocked_by_own_list', { keyword: 'boom' }, 'This rule\'s own keyword “boom” is caught by its block-word list, so a comment containing it can never fire it.'],
    ['en', DELIVERY_TEXTS, 'unknown_key_combo_many', { keys: 'Hyper+Q' }, 'The launcher will refuse this combo: Hyper+Q are not keys it knows how to press. Nothing is pressed.'],
    ['en', NOT_VERIFIED_TEXTS, 'foreign_events_many', { n: 1200 }, '1,200 events arrived from somewhere other than this rehearsal while it ran. The pipeline counters above include them, and the overlay counters they moved were rolled back along with the rehearsal\'s.'],
  ])('%s: %s %s is translated', (locale, table, code, params, text) => {
    expect(codedText(t, table, code, params, 'bridge text', locale)).toEqual({ text, untranslated: false });
  });

  it.each([['filtered_out'], ['something_new'], [undefined]])('an unknown code %j keeps the bridge\'s own text', (code) => {
    expect(codedText(t, NEVER_FIRED_TEXTS, code, {}, 'Blocked by its viewer filter.', 'ar')).toEqual({ text: 'Blocked by its viewer filter.', untranslated: true });
  });

  it.each([
    [{ host: 'hooks.example.com', reason: 'HTTP 500' }, 'hooks.example.com did not accept this rule\'s webhook: HTTP 500.'],
    [{ host: '', reason: 'HTTP 500' }, 'The host did not accept this rule\'s webhook: HTTP 500.'],
    [{ host: 'hooks.example.com', reason: ' ' }, 'hooks.example.com did not accept this rule\'s webhook: it gave no answer.'],
    [{}, 'The host did not accept this rule\'s webhook: it gave no answer.'],
  ])('a refused webhook with %j reads %j', (params, text) => {
    expect(deliveryText(t, { detailCode: 'webhook_refused', detailParams: params, detail: 'x' }, 'en').text).toBe(text);
  });
});

describe('the verdict', () => {
  const verdict = {
    neverFired: [
      { ruleId: 'a', reason: 'filtered_out', detail: 'Its viewer filter kept the probe out.' },
      { ruleId: 'b', reason: 'no_keyword_set', detailCode: 'no_keyword_set' },
      { ruleId: 'c', reason: 'suppressed_by_cooldown', detailCode: 'suppressed_by_cooldown' },
    ],
    fired: [{ ruleId: 'd', firedInRoom: true, roomFireCount: 3 }, { ruleId: 'e', firedInRoom: false }],
  };

  it('puts filtered_out and the other broken reasons under "Could not fire", the rest apart', () => {
    const groups = verdictGroups(verdict);
    expect(groups.broken.map((row) => row.ruleId)).toEqual(['a', 'b']);
    expect(groups.notEstablished.map((row) => row.ruleId)).toEqual(['c']);
    expect(groups.unreached.map((row) => row.ruleId)).toEqual(['e']);
    expect(codedText(t, NEVER_FIRED_TEXTS, groups.broken[0].detailCode, undefined, groups.broken[0].detail, 'en').text).toBe('Its viewer filter kept the probe out.');
  });

  it('counts with the one and the many forms', () => {
    expect(verdictCounts(t, verdict)).toEqual(['3 rules could not fire', '1 rule the traffic never reached', '1 rule fired on realistic traffic']);
    expect(verdictCounts(t, {})).toEqual(['0 rules could not fire', '0 rules the traffic never reached', '0 rules fired on realistic traffic']);
  });

  it.each([
    [['One.', 'Two.', 'Three.'], [{ code: 'traffic_invented' }, { code: 'stopped_early' }], ['One.', 'Two.', 'Three.'], true],
    [['One.', 'Two.'], [{ code: 'traffic_invented' }, { code: 'brand_new' }], ['This traffic is invented. It is one plausible stretch of a stream, not a prediction of tonight\'s room.', 'Two.'], false],
  ])('translates %j through %j only when the lengths match', (texts, codes, lines, allUntranslated) => {
    const shown = notVerifiedLines(t, { notVerified: texts, notVerifiedCodes: codes }, 'en')!;
    expect(shown.map((line) => line.text)).toEqual(lines);
    expect(shown[0].untranslated).toBe(allUntranslated);
  });

  it.each([[{}], [{ notVerified: [] }]])('has no unverified list for %j', (v) => expect(notVerifiedLines(t, v, 'en')).toBeNull());

  it('hides an absent comparison and shows the only-run text for none', () => {
    expect(comparisonView({ running: false })).toEqual({ kind: 'absent' });
    expect(comparisonView({ running: false, comparison: null })).toEqual({ kind: 'none' });
  });

  it('lists only the non-empty groups, and without reach the distinct reasons', () => {
    const view = comparisonView({
      comparison: { previousStartedAt: 5, fixed: [{ ruleId: 'a' }], stillBroken: [], reach: null, reachNotComparable: ['different_seed', 'mystery', 'different_seed', 'odd'] },
    });
    expect(view).toEqual({
      kind: 'compared', previousStartedAt: 5, groups: [{ title: 'rhGroupFixed', rows: [{ ruleId: 'a' }] }], unchanged: false,
      notComparable: ['rhReachDifferentSeed', 'rhReachOther'],
    });
    const same = comparisonView({ comparison: { reach: { nowReached: [{ ruleId: 'b' }] } } });
    expect(same).toMatchObject({ unchanged: true, notComparable: null, groups: [{ title: 'rhGroupNowReached' }] });
  });

  it('measures the room by what it produced', () => {
    const traffic = { likes: 1500, senders: 12, gifts: { count: 4, diamondsTotal: 2100, largestSingle: 1000 }, byType: { follow: 1, comment: 30, share: 0 } };
    expect(yardstickParts(t, { traffic }, 'en')).toEqual([
      'a biggest single gift of 1,000 diamonds', '2,100 diamonds in total', '1,500 likes', '12 viewers sent something', '1 follower', '30 comments', '0 shares',
    ]);
    expect(yardstickParts(t, {}, 'en')[0]).toBe('no gift arrived at all');
  });

  it.each([
    [undefined, 'nothing'],
    [{ total: 0, invalid: 0, rateLimited: 0 }, 'nothing'],
    [{ total: 5, invalid: 2, rateLimited: 3 }, '2 invalid, 3 rate-limited'],
    [{ total: 3, invalid: 0, rateLimited: 3 }, '3 rate-limited'],
    // What the two named reasons do not account for is named too.
    [{ total: 3, invalid: 0, rateLimited: 0 }, '3 lost'],
    [{ total: 1200, invalid: 100, rateLimited: 0 }, '100 invalid, 1,100 lost'],
  ])('the loss %j reads %j', (loss, text) => expect(lostText(t, loss, 'en')).toBe(text));
});

describe('a poll that brings the same state again', () => {
  const row = (id: string) => ({ ruleId: id, ruleName: `Rule ${id}`, probed: true, detailParams: { keys: ['A', 'B'] } });
  it.each([
    [{ running: false, verdict: { neverFired: [row('a'), row('b')] } }, { running: false, verdict: { neverFired: [row('a'), row('b')] } }, true],
    [{ a: 1, b: null }, { b: null, a: 1 }, true],
    [{ a: 1 }, { a: 1, b: undefined }, false],
    [{ verdict: { neverFired: [row('a'), row('b')] } }, { verdict: { neverFired: [row('a'), row('c')] } }, false],
    [{ verdict: { neverFired: [row('a')] } }, { verdict: { neverFired: [row('a'), row('b')] } }, false],
    [{ list: [1, 2] }, { list: { 0: 1, 1: 2 } }, false],
    [{ n: 0 }, { n: '0' }, false],
    [{ n: null }, { n: {} }, false],
  ])('%j and %j are the same: %j', (a, b, same) => expect(sameAnswer(a, b)).toBe(same));
});

describe('a failed start\'s or stop\'s line', () => {
  const verdict = (startedAt: number) => ({ startedAt, endedAt: startedAt + 90_000, seed: 7 });
  it.each([
    ['the run goes on', { running: true }, { running: true, progress: { elapsedMs: 9 } }, false],
    ['the run ended with its verdict', { running: true }, { running: false, verdict: verdict(1) }, true],
    ['a run began', { running: false, verdict: verdict(1) }, { running: true }, true],
    ['the same verdict came again', { running: false, verdict: verdict(1) }, { running: false, verdict: verdict(1), rulesChanged: { changed: true } }, false],
    ['another verdict came', { running: false, verdict: verdict(1) }, { running: false, verdict: verdict(2) }, true],
    ['nothing was shown yet and nothing runs', null, { running: false }, false],
  ])('goes when %s: %j then %j → %j', (_what, before, after, gone) => expect(outlived(momentOf(before), after)).toBe(gone));
});

describe('the bridge\'s texts inside coded lines', () => {
  it('marks every non-blank text, and each text of a list, to keep its own direction; numbers and blanks stay', () => {
    expect(isolatedParams({ keyword: '\u202Eboom', keys: ['Hyper', 'Q'], cooldown: 30, host: ' ' })).toEqual({
      keyword: '\u2068boom\u2069', keys: ['\u2068Hyper\u2069', '\u2068Q\u2069'], cooldown: 30, host: ' ',
    });
    // A blank host still reads "The host" once marked.
    const line = deliveryText(t, { detailCode: 'webhook_refused', detailParams: isolatedParams({ host: '', reason: 'HTTP 500' }), detail: 'x' }, 'en');
    expect(line.text).toBe('The host did not accept this rule\'s webhook: \u2068HTTP 500\u2069.');
  });
});
