// The live feed of room events while a screen wants it.
import { useEffect, useState } from 'react';
import { applyFeedMessage, EMPTY_FEED, type LiveFeed } from './liveFeed';
import { feedUrl } from './operations';

/**
 * Opens one event stream to the bridge's feed while enabled. The stream's own reconnection
 * is relied on; nothing here retries. Items stay when the connection drops.
 */
export function useLiveFeed(enabled: boolean): LiveFeed {
  return useFeedStream(enabled, true);
}

/**
 * Only whether the feed's stream is open, for a screen that shows no items: its messages
 * are not read, so none of them redraws it.
 */
export function useFeedConnected(enabled: boolean): boolean {
  return useFeedStream(enabled, false).connected;
}

function useFeedStream(enabled: boolean, items: boolean): LiveFeed {
  const [state, setState] = useState<LiveFeed>(EMPTY_FEED);
  useEffect(() => {
    if (!enabled) return;
    const source = new EventSource(feedUrl());
    source.onopen = () => setState((s) => ({ ...s, connected: true }));
    source.onerror = () => setState((s) => ({ ...s, connected: false }));
    if (items) source.onmessage = (event: MessageEvent) => setState((s) => applyFeedMessage(s, String(event.data)));
    return () => {
      source.close();
      setState((s) => ({ ...s, connected: false }));
    };
  }, [enabled, items]);
  return state;
}
