// The mini window's copy of the stream-tools configuration: loaded from the bridge at once
// and every 5 s (skipped while an edit waits to be written), and each edit written 300 ms
// after the last one; a failed write puts the last saved configuration back.
import { useCallback, useEffect, useRef, useState } from 'react';
import { bridgeHandshake, loadOverlayConfig, saveOverlayConfig } from '../bridge';
import type { OverlayConfig } from '../config';

export const MINI_LOAD_MS = 5_000;
export const MINI_SAVE_DELAY_MS = 300;

export function useMiniConfig() {
  const [config, setConfig] = useState<OverlayConfig | null>(null);
  const [failed, setFailed] = useState(false);
  const [handshakeDone, setHandshakeDone] = useState(false);
  const pending = useRef<OverlayConfig | null>(null);
  const saving = useRef(false);
  const lastSaved = useRef<OverlayConfig | null>(null);
  const saveTimer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const live = useRef(true);
  // An edit not yet written (waiting or on its way): a load would put older switches back.
  const editOpen = () => pending.current !== null || saving.current;

  const load = useCallback(async () => {
    if (editOpen()) return;
    try {
      await bridgeHandshake();
      if (!live.current) return;
      setHandshakeDone(true);
      const answer = await loadOverlayConfig();
      if (!live.current || editOpen()) return;
      lastSaved.current = answer.config;
      setConfig(answer.config);
    } catch {
      /* the bridge is not answering: the previous config stays, the next load tries again */
    }
  }, []);

  useEffect(() => {
    live.current = true;
    void load();
    const timer = setInterval(() => void load(), MINI_LOAD_MS);
    return () => {
      live.current = false;
      clearInterval(timer);
      if (saveTimer.current) clearTimeout(saveTimer.current);
    };
  }, [load]);

  const save = useCallback(async () => {
    const next = pending.current;
    pending.current = null;
    if (!next) return;
    saving.current = true;
    try {
      await saveOverlayConfig(next);
      lastSaved.current = next;
      if (live.current) setFailed(false);
    } catch {
      if (live.current) {
        setFailed(true);
        // A newer edit waiting to be written stays on screen.
        if (lastSaved.current && pending.current === null) setConfig(lastSaved.current);
      }
    } finally {
      saving.current = false;
    }
  }, []);

  const edit = useCallback((next: OverlayConfig) => {
    setFailed(false);
    setConfig(next);
    pending.current = next;
    if (saveTimer.current) clearTimeout(saveTimer.current);
    saveTimer.current = setTimeout(() => void save(), MINI_SAVE_DELAY_MS);
  }, [save]);

  return { config, failed, handshakeDone, edit };
}
