import { useEffect, useState } from 'react';
import { FRESH_FEED_MS } from '../logic/setupSteps';

/** The time of the last draw; draws again at the moment the newest feed item turns stale, so the test step turns undone then. */
export function useRedrawWhenStale(newestFeedAt: number | null): number {
  const [now, setNow] = useState(() => Date.now());
  useEffect(() => {
    if (newestFeedAt === null) return;
    const left = newestFeedAt + FRESH_FEED_MS - Date.now();
    if (left <= 0) return;
    const timer = setTimeout(() => setNow(Date.now()), left);
    return () => clearTimeout(timer);
  }, [newestFeedAt]);
  return now;
}
