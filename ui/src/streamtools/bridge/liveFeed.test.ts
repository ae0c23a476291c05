import { afterEach, describe, expect, it, vi } from 'vitest';
import { copyText } from './copyText';
import { applyFeedMessage, EMPTY_FEED, type FeedItem } from './liveFeed';

const NOW = 1_800_000_000_000;
const pushed = (message: unknown) => applyFeedMessage(EMPTY_FEED, typeof message === 'string' ? message : JSON.stringify(message), NOW);
const shown = (item: FeedItem | undefined) => item && { kind: item.kind, what: item.what, detail: item.detail, tone: item.tone, at: item.at };

describe('feed messages', () => {
  it.each<[string, unknown, Partial<FeedItem> | undefined]>([
    ['a gift alert', { type: 'alert', alert: { kind: 'gift', text: 'Rose x3', user: { name: 'Layla' } } }, { kind: 'gift', what: 'Rose x3', detail: 'Layla', tone: 'accent' }],
    ['a subscribe alert', { type: 'alert', alert: { kind: 'subscribe', text: 'subscribed' } }, { kind: 'subscribe', what: 'subscribed', detail: '', tone: 'accent' }],
    ['an unknown alert kind becomes a gift', { type: 'alert', alert: { kind: 'raid', text: 'raid!' } }, { kind: 'gift', what: 'raid!', detail: '', tone: 'accent' }],
    ['an action shows its rule name', { type: 'action', action: { ruleId: 'a_1', ruleName: 'Thanks' } }, { kind: 'action', what: 'Thanks', detail: '', tone: 'good' }],
    ['an action without a name shows its rule id', { type: 'action', action: { ruleId: 'a_1' } }, { kind: 'action', what: 'a_1', detail: '', tone: 'good' }],
    ['an action with neither shows nothing', { type: 'action', action: {} }, { kind: 'action', what: '', detail: '', tone: 'good' }],
    ['a chat line', { type: 'chat', line: { user: { name: 'Sam' }, text: '<b>hi</b>' } }, { kind: 'chat', what: 'Sam', detail: '<b>hi</b>', tone: 'dim' }],
    ['a celebrating goal', { type: 'goal', goal: { celebrating: true } }, { kind: 'goal', what: '', detail: '', tone: 'good' }],
    ['a goal not celebrating adds nothing', { type: 'goal', goal: { celebrating: false } }, undefined],
    ['a goal whose celebrating is not exactly true adds nothing', { type: 'goal', goal: { celebrating: 'yes' } }, undefined],
    ['an alert without its object adds nothing', { type: 'alert' }, undefined],
    ['another type adds nothing', { type: 'keys', combo: ['f5'] }, undefined],
    ['text that is not JSON adds nothing', '{oops', undefined],
    ['JSON that is not an object adds nothing', '"alert"', undefined],
  ])('%s', (_name, message, item) => {
    const next = pushed(message);
    expect(shown(next.feed[0])).toEqual(item && { ...item, at: NOW });
    if (!item) expect(next).toBe(EMPTY_FEED);
  });

  it('marks the fired rule for every action with a rule id', () => {
    expect([pushed({ type: 'action', action: { ruleId: 'a_7', ruleName: 'Boom' } })].map((s) => [s.firedRuleId, s.firedAt])).toEqual([['a_7', NOW]]);
    expect(pushed({ type: 'action', action: { ruleName: 'Boom' } }).firedRuleId).toBeNull();
  });

  it('puts the newest first, keeps 40 and numbers ids across the page', () => {
    let state = EMPTY_FEED;
    for (let i = 1; i <= 41; i++) state = applyFeedMessage(state, JSON.stringify({ type: 'chat', line: { text: `m${i}` } }), NOW + i);
    expect(state.feed).toHaveLength(40);
    expect([state.feed[0].detail, state.feed[39].detail]).toEqual(['m41', 'm2']);
    expect(state.feed[0].id).toMatch(new RegExp(`^feed_${(NOW + 41).toString(36)}_\\d+$`));
    const counters = state.feed.map((item) => Number(item.id.split('_')[2]));
    expect(counters[0] - counters[1]).toBe(1);
    expect(new Set(state.feed.map((item) => item.id)).size).toBe(40);
  });
});

describe('copyText', () => {
  afterEach(() => {
    vi.useRealTimers();
    vi.unstubAllGlobals();
  });

  const withClipboard = (writeText: (text: string) => Promise<void>) => vi.stubGlobal('navigator', { clipboard: { writeText } });

  it('gives false when the clipboard takes longer than 1.2 s', async () => {
    vi.useFakeTimers();
    withClipboard(() => new Promise(() => {}));
    const copied = copyText('link');
    await vi.advanceTimersByTimeAsync(1199);
    let settled = false;
    void copied.then(() => (settled = true));
    await vi.advanceTimersByTimeAsync(0);
    expect(settled).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    await expect(copied).resolves.toBe(false);
  });

  it.each<[string, (() => void) | null, boolean]>([
    ['a write that finishes', () => withClipboard(() => Promise.resolve()), true],
    ['a write that fails', () => withClipboard(() => Promise.reject(new Error('denied'))), false],
    ['no clipboard', () => vi.stubGlobal('navigator', {}), false],
  ])('%s', async (_name, setUp, copied) => {
    setUp?.();
    await expect(copyText('link')).resolves.toBe(copied);
  });
});
