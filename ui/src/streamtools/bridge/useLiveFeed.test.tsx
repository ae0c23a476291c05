import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { LiveFeed } from './liveFeed';
import { useLiveFeed } from './useLiveFeed';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

/** A scripted EventSource: the test opens, fails and feeds it. */
class FakeEventSource {
  static made: FakeEventSource[] = [];
  onopen: (() => void) | null = null;
  onerror: (() => void) | null = null;
  onmessage: ((event: MessageEvent) => void) | null = null;
  closed = false;
  constructor(readonly url: string) {
    FakeEventSource.made.push(this);
  }
  close() {
    this.closed = true;
  }
  push(data: unknown) {
    this.onmessage?.(new MessageEvent('message', { data: JSON.stringify(data) }));
  }
}

let seen: LiveFeed;
function Probe({ enabled }: { enabled: boolean }) {
  seen = useLiveFeed(enabled);
  return null;
}

let root: Root;
beforeEach(() => {
  FakeEventSource.made = [];
  vi.stubGlobal('EventSource', FakeEventSource);
  root = createRoot(document.createElement('div'));
});
afterEach(() => {
  act(() => root.unmount());
  vi.unstubAllGlobals();
});

describe('useLiveFeed', () => {
  it('opens one stream to the feed address while enabled and follows open and error', () => {
    act(() => root.render(<Probe enabled={false} />));
    expect(FakeEventSource.made).toHaveLength(0);
    act(() => root.render(<Probe enabled />));
    const [source] = FakeEventSource.made;
    expect(source.url).toBe('http://127.0.0.1:21211/overlay/stream?from=launcher&token=');
    act(() => source.onopen?.());
    expect(seen.connected).toBe(true);
    act(() => source.push({ type: 'chat', line: { user: { name: 'Sam' }, text: 'hi' } }));
    act(() => source.onerror?.());
    expect([seen.connected, seen.feed.map((item) => item.detail)]).toEqual([false, ['hi']]);
    expect(FakeEventSource.made).toHaveLength(1);
  });

  it('after a failure makes the handshake again and opens a new stream with its token, backing off', async () => {
    vi.useFakeTimers();
    let token = 0;
    vi.stubGlobal('fetch', vi.fn(async () => new Response(JSON.stringify({ httpPort: 21211, token: `new-${++token}` }))));
    act(() => root.render(<Probe enabled />));
    act(() => FakeEventSource.made[0].onerror?.());
    expect(FakeEventSource.made[0].closed).toBe(true);
    await act(() => vi.advanceTimersByTimeAsync(999));
    expect(FakeEventSource.made).toHaveLength(1);
    await act(() => vi.advanceTimersByTimeAsync(1));
    expect(FakeEventSource.made.map((s) => s.url.split('token=')[1])).toEqual(['', 'new-1']);
    act(() => FakeEventSource.made[1].onerror?.());
    await act(() => vi.advanceTimersByTimeAsync(1_999));
    expect(FakeEventSource.made).toHaveLength(2);
    await act(() => vi.advanceTimersByTimeAsync(1));
    act(() => FakeEventSource.made[2].onopen?.());
    expect([FakeEventSource.made.at(-1)?.url.split('token=')[1], seen.connected]).toEqual(['new-2', true]);
    vi.useRealTimers();
  });

  it('closes the stream when disabled or unmounted, keeping its items', () => {
    act(() => root.render(<Probe enabled />));
    const [first] = FakeEventSource.made;
    act(() => first.onopen?.());
    act(() => first.push({ type: 'alert', alert: { kind: 'follow', text: 'followed' } }));
    act(() => root.render(<Probe enabled={false} />));
    expect([first.closed, seen.connected, seen.feed.length]).toEqual([true, false, 1]);
    act(() => root.render(<Probe enabled />));
    const second = FakeEventSource.made[1];
    act(() => root.unmount());
    expect(second.closed).toBe(true);
    root = createRoot(document.createElement('div'));
  });
});
