import { describe, expect, it } from 'vitest';
import { OverlayError } from '../../bridge';
import { offlineRetryDelay, offlineWhy, startFailureKey } from './offlineRetry';

describe('the offline view', () => {
  it('waits 4 s, then 8, 16 and at most 30 s between its own retries', () => {
    expect([0, 1, 2, 3, 4, 10].map(offlineRetryDelay)).toEqual([4_000, 8_000, 16_000, 30_000, 30_000, 30_000]);
  });

  it.each<[string, unknown, unknown]>([
    ['another program on the port names the port', new OverlayError('x', 'errNotLive', 200, { port: 21211 }), { key: 'errNotLive', vars: { port: 21211 } }],
    ['an unreadable answer says so', new OverlayError('x', 'errUnreadable', 200), { key: 'errUnreadable' }],
    ['no answer is the usual offline text', new OverlayError('Failed to fetch', 'errNotRunning'), null],
    ['a refused handshake is the usual offline text', new Error('bridge answered 503'), null],
  ])('after a failed load: %s', (_name, failure, why) => {
    expect(offlineWhy(failure)).toEqual(why);
  });

  it.each<[string, { started: boolean; needsAccount: boolean } | null, string | null]>([
    ['started', { started: true, needsAccount: false }, null],
    ['nothing answered after the start', { started: false, needsAccount: false }, 'wsStartNoAnswer'],
    ['the start itself failed', null, 'wsStartNoAnswer'],
    ['the TikTok username is missing', { started: true, needsAccount: true }, 'liveNeedTikTok'],
  ])('a start that %s tells it', (_name, outcome, key) => {
    expect(startFailureKey(outcome)).toBe(key);
  });
});
