import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { REQUEST_TIME_LIMIT_MS, RequestTimedOut, withinTimeLimit, withTimeLimit, type Fetch } from './timedFetch';

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

const never: Fetch = () => new Promise<Response>(() => {});
const answersAfter =
  (ms: number): Fetch =>
  () =>
    new Promise<Response>((resolve) => setTimeout(() => resolve(new Response('{}')), ms));
const failsAfter =
  (ms: number): Fetch =>
  () =>
    new Promise<Response>((_, reject) => setTimeout(() => reject(new TypeError('Failed to fetch')), ms));

describe('withTimeLimit', () => {
  it('the usual limit is 15 s', () => expect(REQUEST_TIME_LIMIT_MS).toBe(15_000));

  it.each([
    { name: 'a host that never answers', fetcher: never, limit: 15_000, outcome: 'timed out' },
    { name: 'an answer just inside the limit', fetcher: answersAfter(14_999), limit: 15_000, outcome: 'answer' },
    { name: 'an answer after the limit', fetcher: answersAfter(15_001), limit: 15_000, outcome: 'timed out' },
    { name: 'a dropped connection', fetcher: failsAfter(100), limit: 15_000, outcome: 'network' },
    { name: 'a shorter limit of its own', fetcher: answersAfter(3_000), limit: 2_000, outcome: 'timed out' },
  ])('$name: $outcome', async ({ fetcher, limit, outcome }) => {
    const settled = withTimeLimit(fetcher, limit)('http://127.0.0.1/x').then(
      () => 'answer',
      (failure: unknown) => (failure instanceof RequestTimedOut ? 'timed out' : 'network'),
    );
    await vi.advanceTimersByTimeAsync(20_000);
    expect(await settled).toBe(outcome);
  });

  it('aborts the request at the limit, and a signal of the caller still aborts it', async () => {
    const signals: AbortSignal[] = [];
    const seen: Fetch = (_url, init) => (signals.push(init!.signal!), new Promise<Response>(() => {}));
    void withTimeLimit(seen, 1_000)('http://127.0.0.1/a').catch(() => undefined);
    await vi.advanceTimersByTimeAsync(1_000);
    expect(signals[0].aborted).toBe(true);

    const mine = new AbortController();
    void withTimeLimit(seen, 1_000)('http://127.0.0.1/b', { signal: mine.signal }).catch(() => undefined);
    mine.abort();
    expect(signals[1].aborted).toBe(true);
  });
});

describe('withinTimeLimit', () => {
  it.each([
    { name: 'a call that never settles', work: () => new Promise(() => {}), outcome: 'timed out' },
    { name: 'an answer inside the limit', work: () => new Promise((resolve) => setTimeout(() => resolve('value'), 14_000)), outcome: 'value' },
    { name: 'a refusal inside the limit', work: () => Promise.reject(new Error('refused')), outcome: 'refused' },
  ])('$name: $outcome', async ({ work, outcome }) => {
    const settled = withinTimeLimit(work()).then(
      (value) => value,
      (failure: Error) => (failure instanceof RequestTimedOut ? 'timed out' : failure.message),
    );
    await vi.advanceTimersByTimeAsync(16_000);
    expect(await settled).toBe(outcome);
  });
});
