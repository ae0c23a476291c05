import { afterEach, describe, expect, it, vi } from 'vitest';
import { REQUEST_TIME_LIMIT_MS } from '../../shared/timedFetch';
import { GIFT_CACHE_MAX_AGE_MS, giftListLoader, type GiftListSources } from './giftList';

const NOW = 1_800_000_000_000;
const ROSE = { name: 'Rose', coins: 1, icon: 'https://cdn.example/rose.png' };
const LION = { name: 'Lion', coins: 29999 };

type Answer = { status: number; body?: unknown; text?: string } | 'network error' | 'silent' | Promise<{ status: number; body?: unknown }>;

/** A loader over scripted answers and a storage in a variable. */
function rig({ answers = [] as Answer[], cache = null as string | null, writeThrows = false } = {}) {
  const requests: { url: string; init: RequestInit }[] = [];
  const state = { cache };
  const sources: GiftListSources = {
    gameHost: 'https://play.example',
    fetch: async (url, init) => {
      requests.push({ url, init });
      const next = answers.shift() ?? { status: 404 };
      if (next === 'silent') return new Promise<Response>(() => undefined);
      const answer = await next;
      if (answer === 'network error') throw new TypeError('Failed to fetch');
      const text = 'text' in answer && answer.text !== undefined ? answer.text : JSON.stringify(answer.body ?? {});
      return new Response(text, { status: answer.status });
    },
    readCache: () => state.cache,
    writeCache: (text) => {
      if (writeThrows) throw new DOMException('full', 'QuotaExceededError');
      state.cache = text;
    },
    now: () => NOW,
  };
  return { loader: giftListLoader(() => sources), requests, state };
}
const cacheOf = (at: number, gifts: unknown) => JSON.stringify({ at, gifts });
const settle = () => new Promise((done) => setTimeout(done, 0));

describe('loadGiftList', () => {
  it('fetches once with "no-cache", keeps the list in memory and caches it with the time', async () => {
    const { loader, requests, state } = rig({ answers: [{ status: 200, body: { gifts: [ROSE, LION] } }] });
    expect(await loader.load()).toEqual([ROSE, LION]);
    expect(await loader.load()).toEqual([ROSE, LION]);
    expect(requests).toEqual([{ url: 'https://play.example/api/tiktok-gifts.json', init: { cache: 'no-cache' } }]);
    expect(JSON.parse(state.cache!)).toEqual({ at: NOW, gifts: [ROSE, LION] });
  });

  it('lets a second caller wait for the request in flight', async () => {
    let answer!: (value: { status: number; body: unknown }) => void;
    const { loader, requests } = rig({ answers: [new Promise((done) => { answer = done; })] });
    const first = loader.load();
    const second = loader.load();
    answer({ status: 200, body: { gifts: [LION] } });
    expect(await Promise.all([first, second])).toEqual([[LION], [LION]]);
    expect(requests).toHaveLength(1);
  });

  it.each([
    { name: 'a fresh cache', at: NOW - GIFT_CACHE_MAX_AGE_MS + 1, gifts: [ROSE], fromCache: true },
    { name: 'a cache of exactly 168 hours', at: NOW - GIFT_CACHE_MAX_AGE_MS, gifts: [ROSE], fromCache: false },
    { name: 'an empty cached list', at: NOW, gifts: [], fromCache: false },
  ])('$name', async ({ at, gifts, fromCache }) => {
    const { loader, requests, state } = rig({ cache: cacheOf(at, gifts), answers: [{ status: 200, body: { gifts: [LION] } }] });
    expect(await loader.load()).toEqual(fromCache ? [ROSE] : [LION]);
    // A used cache still refreshes in the background; the next load has the new list.
    await settle();
    expect(requests).toHaveLength(1);
    expect(JSON.parse(state.cache!).gifts).toEqual([LION]);
    expect(await loader.load()).toEqual([LION]);
  });

  it('counts a cache that does not parse as absent', async () => {
    const { loader } = rig({ cache: '{"at":', answers: [{ status: 200, body: { gifts: [ROSE] } }] });
    expect(await loader.load()).toEqual([ROSE]);
  });

  it.each([
    { name: 'a 500', answer: { status: 500, body: { gifts: [ROSE] } } },
    { name: 'a network error', answer: 'network error' as const },
    { name: 'an HTML page', answer: { status: 200, text: '<!doctype html><p>Bad gateway</p>' } },
    { name: 'an empty list', answer: { status: 200, body: { gifts: [] } } },
    { name: 'an answer without a list', answer: { status: 200, body: { error: 'down' } } },
  ])('fails after $name with nothing kept, and asks again next time', async ({ answer }) => {
    const { loader, requests, state } = rig({ answers: [answer, { status: 200, body: { gifts: [LION] } }] });
    expect(await loader.load()).toBeNull();
    expect(state.cache).toBeNull();
    expect(await loader.load()).toEqual([LION]);
    expect(requests).toHaveLength(2);
  });

  describe('a host that never answers', () => {
    afterEach(() => {
      vi.useRealTimers();
    });

    it('fails once the request limit has passed, and the next load asks again', async () => {
      vi.useFakeTimers();
      const { loader, requests } = rig({ answers: ['silent', { status: 200, body: { gifts: [ROSE] } }] });
      let result: unknown = 'waiting';
      void loader.load().then((r) => (result = r));
      await vi.advanceTimersByTimeAsync(REQUEST_TIME_LIMIT_MS - 1);
      expect(result).toBe('waiting');
      // A second open meanwhile waits on the same request, not on a new one.
      const second = loader.load();
      await vi.advanceTimersByTimeAsync(1);
      expect(result).toBeNull();
      expect(await second).toBeNull();
      expect(await loader.load()).toEqual([ROSE]);
      expect(requests).toHaveLength(2);
    });

    it.each([
      { name: 'memory', warm: true },
      { name: 'the cache', warm: false },
    ])('still shows the list from $name', async ({ warm }) => {
      vi.useFakeTimers();
      const answers: Answer[] = warm ? [{ status: 200, body: { gifts: [LION] } }, 'silent'] : ['silent'];
      const { loader } = rig({ cache: warm ? null : cacheOf(NOW, [ROSE]), answers });
      const kept = warm ? [LION] : [ROSE];
      expect(await loader.load()).toEqual(kept);
      await vi.advanceTimersByTimeAsync(REQUEST_TIME_LIMIT_MS * 2);
      expect(await loader.load()).toEqual(kept);
    });
  });

  it('keeps the list in memory when a background refresh fails', async () => {
    const { loader } = rig({ cache: cacheOf(NOW, [ROSE]), answers: [{ status: 503 }] });
    expect(await loader.load()).toEqual([ROSE]);
    await settle();
    expect(await loader.load()).toEqual([ROSE]);
  });

  it('ignores a storage that refuses the cache', async () => {
    const { loader } = rig({ writeThrows: true, answers: [{ status: 200, body: { gifts: [ROSE] } }] });
    expect(await loader.load()).toEqual([ROSE]);
  });

  it('keeps only entries with a name, a price as a number (else 0) and a text icon', async () => {
    const body = { gifts: [ROSE, { name: '' }, null, 'Star', { name: 'Star', coins: '5', icon: 7 }] };
    const { loader } = rig({ answers: [{ status: 200, body }] });
    expect(await loader.load()).toEqual([ROSE, { name: 'Star', coins: 0 }]);
  });
});
