import { describe, expect, it } from 'vitest';
import { blockedToSave } from './blockedSpeakers';
import { feedAge, nextAgeChange, nextRailTick, railAge, railClock } from './feedAge';
import { maskedLink } from './maskedLink';
import { showResumed } from './resumed';
import { saveErrorText } from './saveError';

const TEXTS = { outOfRange: 'a value in the rule “{rule}” is out of range. Open it and check its numbers.', thisRule: 'this rule' };
const RULES = [{ name: 'Gift' }, { name: 'Follow' }, { name: 'Big gift' }, { name: '' }];

describe('the save error', () => {
  it.each([
    ['actions.2. names the third rule', 'config.actions.2.cooldownMs: too big', 'a value in the rule “Big gift” is out of range. Open it and check its numbers.'],
    ['an unnamed rule is "this rule"', 'actions.3.effects.text.fontSize', 'a value in the rule “this rule” is out of range. Open it and check its numbers.'],
    ['no such rule leaves it', 'actions.9.cooldownMs is too big', 'actions.9.cooldownMs is too big'],
    ['no rule path leaves it', 'tts.rate is out of range', 'tts.rate is out of range'],
    ['digits without the dots are no path', 'actions 2 broke', 'actions 2 broke'],
  ])('%s', (_name, error, shown) => {
    expect(saveErrorText(error, RULES, TEXTS)).toBe(shown);
  });
});

describe('the resumed banner', () => {
  const now = Date.UTC(2026, 0, 5, 12);
  const minutes = (n: number) => now - n * 60_000;
  it.each([
    ['14 min, 0 coins, 3 gifts', { coins: 0, gifts: 3, at: minutes(14) }, false, true],
    ['16 min old', { coins: 500, gifts: 3, at: minutes(16) }, false, false],
    ['exactly 15 min old', { coins: 500, gifts: 3, at: minutes(15) }, false, false],
    ['nothing came back', { coins: 0, gifts: 0, at: minutes(1) }, false, false],
    ['dismissed', { coins: 5, gifts: 1, at: minutes(1) }, true, false],
    ['no report', null, false, false],
  ])('%s', (_name, resumed, dismissed, shown) => {
    expect(showResumed(resumed, dismissed, now)).toBe(shown);
  });
});

describe('the feed ages', () => {
  it.each([
    [0, { unit: 'now' }],
    [1_999, { unit: 'now' }],
    [2_000, { unit: 's', n: 2 }],
    [59_999, { unit: 's', n: 59 }],
    [60_000, { unit: 'm', n: 1 }],
    [150_000, { unit: 'm', n: 3 }],
    [3_599_999, { unit: 'm', n: 60 }],
    [3_600_000, { unit: 'h', n: 1 }],
    [9_000_000, { unit: 'h', n: 3 }],
    [-5_000, { unit: 'now' }],
  ])('%i ms old', (ms, age) => {
    expect(feedAge(1_000_000_000 - ms, 1_000_000_000)).toEqual(age);
  });

  // The rail redraws only when an age it shows changes: the age holds until the wait is
  // over and changes right then. Each row: how old, then the wait.
  it.each([
    [0, 2_000],
    [1_999, 1],
    [2_000, 1_000],
    [2_400, 600],
    [59_000, 1_000],
    [60_000, 30_000],
    [89_999, 1],
    [90_000, 60_000],
    [3_540_000, 30_000],
    [3_570_000, 30_000],
    [3_600_000, 1_800_000],
    [5_400_000, 3_600_000],
  ])('%i ms old: the next change in %i ms', (ms, wait) => {
    const at = 1_000_000_000 - ms;
    const now = 1_000_000_000;
    expect(nextAgeChange(at, now)).toBe(wait);
    if (wait > 1) expect(feedAge(at, now + wait - 1)).toEqual(feedAge(at, now));
    expect(feedAge(at, now + wait)).not.toEqual(feedAge(at, now));
  });
});

describe('the rail clock', () => {
  // The ages are read against whole seconds counted from the newest arrival, so the items
  // that came at different moments of their seconds all move on together, and a steady
  // feed's next arrival comes as the rail would move on. Each row: how long before the
  // newest arrival the items came (the newest at 0), how long after it the clock is read,
  // then the wait to its next redraw.
  const anchor = Date.UTC(2026, 0, 5, 12, 0, 10, 250);
  it.each([
    ['the newest alone, just in', [0], 0, 2_000],
    ['forty items spread over one second', [0, ...Array.from({ length: 39 }, (_, i) => 2_000 + i * 25)], 0, 1_000],
    ['items a second apart, read 3.4 s later', [0, 1_000, 2_000], 3_400, 1_000],
    ['the minutes only', [0, 75_000], 61_000, 14_000],
  ])('%s: the next redraw in %i ms', (_name, olds, after, wait) => {
    const ats = olds.map((ms) => anchor - ms);
    const clock = railClock(anchor + after, anchor);
    const ages = (at: number) => ats.map((item) => railAge(item, at));
    const tick = clock + nextRailTick(ats, clock, anchor);
    expect(tick - clock).toBe(wait);
    expect(railClock(tick, anchor)).toBe(tick);
    for (let at = clock + 1000; at < tick; at += 1000) expect(ages(at)).toEqual(ages(clock));
    expect(ages(tick)).not.toEqual(ages(clock));
  });

  it('shows an age at most a second late and moves on with each arrival', () => {
    for (let ms = 0; ms < 130_000; ms += 37) {
      const at = anchor - 5_300;
      const shown = railAge(at, railClock(anchor + ms, anchor));
      expect([feedAge(at, anchor + ms), feedAge(at, anchor + ms - 1000)]).toContainEqual(shown);
    }
    expect(railClock(anchor, anchor)).toBe(anchor);
  });
});

describe('the blocked speakers a save keeps', () => {
  it.each([
    ['an id blocked elsewhere after loading stays', ['a', 'late'], ['a'], ['a'], ['a', 'late']],
    ['an id this copy removed goes', ['a', 'b'], ['a', 'b'], ['a'], ['a']],
    ['this copy adds its own', ['a'], ['a'], ['a', 'new'], ['a', 'new']],
    ['unblocked elsewhere stays unblocked', [], ['a'], ['a'], []],
    ['no id twice', ['x', 'x'], [], ['x'], ['x']],
  ])('%s', (_name, stored, loaded, own, saved) => {
    expect(blockedToSave(stored, loaded, own)).toEqual(saved);
  });
});

describe('the masked overlay link', () => {
  it.each([
    ['http://127.0.0.1:21211/overlay/scene?token=abcd', 'http://127.0.0.1:21211/overlay/scene?token=••••'],
    ['http://h/x?a=1&token=secret&b=2', 'http://h/x?a=1&token=••••••&b=2'],
    ['http://h/x?token=', 'http://h/x?token=•'],
    ['http://h/x', 'http://h/x'],
  ])('%s', (url, shown) => {
    expect(maskedLink(url)).toBe(shown);
  });
});
