// While offline the load is tried again by itself, 4 s after going offline and then backing
// off to every 30 s, so the tools come back when the bridge does.
import { useEffect } from 'react';
import type { WorkspacePhase } from '../screenKit/toolsPart';
import { offlineRetryDelay } from './logic/offlineRetry';

export function useOfflineRetry(phase: WorkspacePhase, attempt: (quiet: boolean) => Promise<boolean>) {
  useEffect(() => {
    if (phase !== 'offline') return;
    let stopped = false;
    let tries = 0;
    let timer: ReturnType<typeof setTimeout>;
    const later = () => {
      timer = setTimeout(() => {
        void attempt(true).then((ready) => {
          if (stopped || ready) return;
          tries += 1;
          later();
        });
      }, offlineRetryDelay(tries));
    };
    later();
    return () => {
      stopped = true;
      clearTimeout(timer);
    };
  }, [phase, attempt]);
}
