// The live feed of room events while a screen wants it.
import { useEffect, useState } from 'react';
import { handshakeAgain } from './handshake';
import { applyFeedMessage, EMPTY_FEED, type LiveFeed } from './liveFeed';
import { feedUrl } from './operations';

/** The waits before the stream is opened again after it failed: 1 s, 2 s, 4 s … 30 s. */
export const FEED_RETRY_MS = [1_000, 2_000, 4_000, 8_000, 16_000, 30_000] as const;

/**
 * Keeps one event stream to the bridge's feed open while enabled. When it fails (the bridge
 * went away, or restarted with a new token, which a stream's own retry would keep sending the
 * old one of), it is closed, and after a back-off the handshake is made again and a new stream
 * opened with the token it brought. Items stay when the connection drops.
 */
export function useLiveFeed(enabled: boolean): LiveFeed {
  const [state, setState] = useState<LiveFeed>(EMPTY_FEED);
  useEffect(() => {
    if (!enabled) return;
    let source: EventSource | null = null;
    let timer: ReturnType<typeof setTimeout> | null = null;
    let failures = 0;
    let stopped = false;
    const reopen = () => {
      if (stopped) return;
      handshakeAgain()
        .catch(() => undefined)
        .finally(() => {
          if (!stopped) open();
        });
    };
    const open = () => {
      const stream = new EventSource(feedUrl());
      source = stream;
      stream.onopen = () => {
        failures = 0;
        setState((s) => ({ ...s, connected: true }));
      };
      stream.onerror = () => {
        setState((s) => ({ ...s, connected: false }));
        if (stopped || source !== stream || timer !== null) return;
        stream.close();
        const wait = FEED_RETRY_MS[Math.min(failures, FEED_RETRY_MS.length - 1)];
        failures += 1;
        timer = setTimeout(() => {
          timer = null;
          reopen();
        }, wait);
      };
      stream.onmessage = (event: MessageEvent) => setState((s) => applyFeedMessage(s, String(event.data)));
    };
    open();
    return () => {
      stopped = true;
      if (timer) clearTimeout(timer);
      source?.close();
      setState((s) => ({ ...s, connected: false }));
    };
  }, [enabled]);
  return state;
}
