import { afterEach, describe, expect, it, vi } from 'vitest';
import { closeDesktopFeed, openDesktopFeed, type DesktopFeedDeps, type FeedSource } from './desktopFeed';

/** A bridge whose handshake gives `token` (or fails), with every stream it opened. */
function rig({ token = null as string | null, handshakeGives = 'tok-1' as string | null, pressFails = false } = {}) {
  let held = token;
  const sources: (FeedSource & { closed: number; address: string; send(data: string): void; fail(readyState: number): void })[] = [];
  const timers: { ms: number; run: () => void; cancelled: boolean }[] = [];
  const pressed: unknown[] = [];
  let releaseHandshake: (() => void) | null = null;
  const deps: DesktopFeedDeps = {
    token: () => held,
    handshake: vi.fn(
      () =>
        new Promise<void>((resolve, reject) => {
          releaseHandshake = () => {
            if (handshakeGives === null) reject(new Error('bridge answered 503'));
            else {
              held = handshakeGives;
              resolve();
            }
          };
        }),
    ),
    address: () => `http://127.0.0.1:21211/overlay/desktop?token=${encodeURIComponent(held ?? '')}`,
    connect(address) {
      const source = {
        onmessage: null as FeedSource['onmessage'],
        onerror: null as FeedSource['onerror'],
        onopen: null as FeedSource['onopen'],
        readyState: 0,
        closed: 0,
        address,
        close() {
          this.closed += 1;
          this.readyState = 2;
        },
        send(data: string) {
          this.readyState = 1;
          this.onmessage?.({ data } as MessageEvent);
        },
        fail(readyState: number) {
          this.readyState = readyState;
          this.onerror?.(new Event('error'));
        },
      };
      sources.push(source);
      return source;
    },
    press: vi.fn(async (request) => {
      pressed.push(request);
      if (pressFails) throw 'unknown key: home';
    }),
    later(run, ms) {
      const timer = { ms, run, cancelled: false };
      timers.push(timer);
      return () => void (timer.cancelled = true);
    },
  };
  /** Runs the newest timer not cancelled; answers its pause. */
  const elapse = () => {
    const timer = timers.filter((t) => !t.cancelled).at(-1);
    if (!timer) return null;
    timer.cancelled = true;
    timer.run();
    return timer.ms;
  };
  const setHandshakeGives = (next: string | null) => void (handshakeGives = next);
  const setHeld = (next: string | null) => void (held = next);
  const handshakeDone = async () => {
    await vi.waitFor(() => expect(releaseHandshake).not.toBeNull());
    releaseHandshake?.();
  };
  return { deps, sources, pressed, handshakeDone, timers, elapse, setHandshakeGives, setHeld };
}

afterEach(() => closeDesktopFeed());

describe('openDesktopFeed', () => {
  it('with a token: one stream on the desktop path, no handshake', async () => {
    const r = rig({ token: 'a b' });
    await openDesktopFeed(r.deps);
    expect(r.deps.handshake).not.toHaveBeenCalled();
    expect(r.sources.map((s) => s.address)).toEqual(['http://127.0.0.1:21211/overlay/desktop?token=a%20b']);
  });

  it('without a token: one handshake, then the stream with its token', async () => {
    const r = rig();
    const opening = openDesktopFeed(r.deps);
    await r.handshakeDone();
    await opening;
    expect(r.deps.handshake).toHaveBeenCalledOnce();
    expect(r.sources.map((s) => s.address)).toEqual(['http://127.0.0.1:21211/overlay/desktop?token=tok-1']);
  });

  it('a failed handshake: no stream, and nothing thrown', async () => {
    const r = rig({ handshakeGives: null });
    const opening = openDesktopFeed(r.deps);
    await r.handshakeDone();
    const close = await opening;
    expect(r.sources).toEqual([]);
    expect(() => close()).not.toThrow();
  });

  it('at most one connection', async () => {
    const r = rig({ token: 'tok' });
    await openDesktopFeed(r.deps);
    await openDesktopFeed(r.deps);
    expect(r.sources).toHaveLength(1);
  });

  it('the close of an open that lost the race leaves the winner open', async () => {
    const r = rig();
    const slow = openDesktopFeed(r.deps);
    const fast = openDesktopFeed({ ...r.deps, token: () => 'tok-2' });
    const fastClose = await fast;
    await r.handshakeDone();
    const slowClose = await slow;
    slowClose();
    expect(r.sources).toHaveLength(1);
    expect(r.sources[0].closed).toBe(0);
    fastClose();
    expect(r.sources[0].closed).toBe(1);
  });

  it('closing forgets the stream even when its close throws, and a later open connects again', async () => {
    const r = rig({ token: 'tok' });
    await openDesktopFeed({ ...r.deps, connect: (address) => ({ ...r.deps.connect(address), close: () => { throw new Error('gone'); } }) });
    expect(() => closeDesktopFeed()).not.toThrow();
    await openDesktopFeed(r.deps);
    expect(r.sources).toHaveLength(2);
  });
});

describe('the desktop feed messages', () => {
  it.each([
    { name: 'a keys message presses its five fields', data: JSON.stringify({ type: 'keys', combo: ['f5'], holdMs: 40, repeat: 1, gapMs: 50, targetProcess: 'game', ruleId: 'r' }), pressed: [{ combo: ['f5'], holdMs: 40, repeat: 1, gapMs: 50, targetProcess: 'game' }] },
    { name: 'no program named: the empty text', data: JSON.stringify({ type: 'keys', combo: ['f5'], holdMs: 40, repeat: 1, gapMs: 50, targetProcess: null }), pressed: [{ combo: ['f5'], holdMs: 40, repeat: 1, gapMs: 50, targetProcess: '' }] },
    { name: 'another type presses nothing', data: JSON.stringify({ type: 'alert', alert: {} }), pressed: [] },
    { name: 'text that is not JSON presses nothing', data: 'hello', pressed: [] },
  ])('$name', async ({ data, pressed }) => {
    const r = rig({ token: 'tok' });
    await openDesktopFeed(r.deps);
    r.sources[0].send(data);
    expect(r.pressed).toEqual(pressed);
  });

  it('a refused press is silent and the feed goes on', async () => {
    const r = rig({ token: 'tok', pressFails: true });
    await openDesktopFeed(r.deps);
    const keys = JSON.stringify({ type: 'keys', combo: ['home'], holdMs: 40, repeat: 1, gapMs: 50, targetProcess: '' });
    r.sources[0].send(keys);
    r.sources[0].send(keys);
    await Promise.resolve();
    expect(r.pressed).toHaveLength(2);
  });
});

describe('a stream the bridge ended', () => {
  const keys = JSON.stringify({ type: 'keys', combo: ['f5'], holdMs: 40, repeat: 1, gapMs: 50, targetProcess: '' });
  const CONNECTING = 0;
  const CLOSED = 2;

  it('a restarted bridge with a new token: a new handshake, the stream again with that token, and keys pressed', async () => {
    const r = rig({ token: 'tok-1', handshakeGives: 'tok-2' });
    await openDesktopFeed(r.deps);
    r.sources[0].send(keys);
    r.sources[0].fail(CLOSED); // the old token answered 401
    expect(r.elapse()).toBe(1_000);
    await r.handshakeDone();
    await vi.waitFor(() => expect(r.sources).toHaveLength(2));
    expect(r.sources[1].address).toBe('http://127.0.0.1:21211/overlay/desktop?token=tok-2');
    r.sources[1].send(keys);
    expect(r.pressed).toHaveLength(2);
  });

  it('a bridge away for a moment is left to the event source, which tries again by itself', async () => {
    const r = rig({ token: 'tok-1' });
    await openDesktopFeed(r.deps);
    r.sources[0].fail(CONNECTING);
    expect(r.timers).toEqual([]);
    expect(r.deps.handshake).not.toHaveBeenCalled();
    expect(r.sources).toHaveLength(1);
  });

  it('a bridge that does not shake hands yet is tried after growing pauses', async () => {
    const r = rig({ token: 'tok-1', handshakeGives: null });
    await openDesktopFeed(r.deps);
    r.sources[0].fail(CLOSED);
    const pauses: (number | null)[] = [];
    for (let i = 0; i < 3; i += 1) {
      pauses.push(r.elapse());
      await r.handshakeDone();
      await vi.waitFor(() => expect(r.timers.filter((t) => !t.cancelled)).toHaveLength(1));
    }
    expect(pauses).toEqual([1_000, 2_000, 4_000]);
    expect(r.sources).toHaveLength(1);
  });

  it('a token another caller renewed meanwhile is used without a handshake of its own', async () => {
    const r = rig({ token: 'tok-1' });
    await openDesktopFeed(r.deps);
    r.sources[0].fail(CLOSED);
    r.setHeld('tok-9');
    r.elapse();
    await vi.waitFor(() => expect(r.sources).toHaveLength(2));
    expect(r.deps.handshake).not.toHaveBeenCalled();
    expect(r.sources[1].address).toContain('token=tok-9');
  });

  it('a feed closed while it waits to try again stays closed', async () => {
    const r = rig({ token: 'tok-1', handshakeGives: 'tok-2' });
    await openDesktopFeed(r.deps);
    r.sources[0].fail(CLOSED);
    closeDesktopFeed();
    expect(r.timers.every((t) => t.cancelled)).toBe(true);
    expect(r.sources).toHaveLength(1);
  });
});
