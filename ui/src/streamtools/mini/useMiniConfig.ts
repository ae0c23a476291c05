// The mini window's view of the stream-tools configuration: the window's saved record (see
// shared/savedRecord), written 300 ms after the last edit of a burst. It is loaded at once and
// every 5 s (pending edits stay on top of what is read), and hears the main window's writes
// at once; a failed write stays pending and is retried.
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { useSavedRecord } from '../../shared/useSavedRecord';
import { bridgeHandshake, MINI_SAVE_DELAY_MS, overlayConfigRecord } from '../bridge';
import type { OverlayConfig } from '../config';

export const MINI_LOAD_MS = 5_000;
export { MINI_SAVE_DELAY_MS };

export function useMiniConfig() {
  const record = useMemo(() => overlayConfigRecord(MINI_SAVE_DELAY_MS), []);
  const saved = useSavedRecord(record);
  const [handshakeDone, setHandshakeDone] = useState(false);
  const live = useRef(true);

  const load = useCallback(async () => {
    try {
      await bridgeHandshake();
      if (!live.current) return;
      setHandshakeDone(true);
      await record.load();
    } catch {
      /* the bridge is not answering: the view stays, the next load tries again */
    }
  }, [record]);

  useEffect(() => {
    live.current = true;
    void load();
    const timer = setInterval(() => void load(), MINI_LOAD_MS);
    return () => {
      live.current = false;
      clearInterval(timer);
    };
  }, [load]);

  const edit = useCallback((next: OverlayConfig) => record.editTo(next), [record]);

  return { config: saved.view, failed: saved.state.kind === 'failed', handshakeDone, edit };
}
