// One game's LIVE configuration while its editor is open: loaded on mount and on a change of
// game, entry or installed state; reloaded when a key action rewrote the file (unless a save
// is under way); each edit shown at once and saved by itself a moment later. A save still
// waiting is written at once when the page unloads or hides and when the editor goes.
import { useCallback, useEffect, useRef, useState } from 'react';
import { onLiveConfigWritten } from '../shared/events';
import { createAutosave, type Autosave, type SaveStatus } from './logic/autosave';
import { loadLiveConfig, saveLiveConfig } from './logic/liveConfigFile';
import type { LiveCatalogueEntry, LiveConfig } from './logic/types';

export interface LiveConfigEditing {
  /** The record on screen; null while loading (and after a failed load). */
  config: LiveConfig | null;
  status: SaveStatus;
  /** Applies an edit to the record on screen and saves the result shortly. */
  edit(change: (config: LiveConfig) => LiveConfig): void;
}

export function useLiveConfigEditor(gameId: string, entry: LiveCatalogueEntry | null | undefined, installed: boolean): LiveConfigEditing {
  const [config, setConfig] = useState<LiveConfig | null>(null);
  const [status, setStatus] = useState<SaveStatus>('idle');
  const current = useRef<LiveConfig | null>(null);
  const statusNow = useRef<SaveStatus>('idle');
  const saver = useRef<Autosave<LiveConfig> | null>(null);
  // Counts edits, so a load that started before an edit does not replace it on screen.
  const edits = useRef(0);

  const show = useCallback((next: LiveConfig | null) => {
    current.current = next;
    setConfig(next);
  }, []);

  useEffect(() => {
    const autosave = createAutosave<LiveConfig>(
      (record) => saveLiveConfig(gameId, record),
      (next) => {
        statusNow.current = next;
        setStatus(next);
      },
    );
    saver.current = autosave;
    const flush = () => autosave.flush();
    const flushWhenHidden = () => {
      if (document.visibilityState === 'hidden') autosave.flush();
    };
    window.addEventListener('beforeunload', flush);
    window.addEventListener('pagehide', flush);
    document.addEventListener('visibilitychange', flushWhenHidden);
    return () => {
      window.removeEventListener('beforeunload', flush);
      window.removeEventListener('pagehide', flush);
      document.removeEventListener('visibilitychange', flushWhenHidden);
      autosave.close();
      saver.current = null;
      statusNow.current = 'idle';
      setStatus('idle');
    };
  }, [gameId]);

  useEffect(() => {
    show(null);
    if (!installed) return;
    let live = true;
    const load = () => {
      const editsAtStart = edits.current;
      loadLiveConfig(gameId, entry).then(
        (loaded) => {
          if (live && edits.current === editsAtStart) show(loaded);
        },
        () => {
          // A failed load keeps "Loading settings…" (or the record already shown).
        },
      );
    };
    load();
    const stop = onLiveConfigWritten((writtenId) => {
      if (writtenId === gameId && statusNow.current !== 'saving') load();
    });
    return () => {
      live = false;
      stop();
    };
  }, [gameId, entry, installed, show]);

  const edit = useCallback(
    (change: (config: LiveConfig) => LiveConfig) => {
      if (!current.current) return;
      const next = change(current.current);
      edits.current += 1;
      show(next);
      saver.current?.edit(next);
    },
    [show],
  );

  return { config, status, edit };
}
