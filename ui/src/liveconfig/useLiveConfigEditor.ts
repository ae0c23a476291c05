// One game's LIVE configuration while its editor is open: the game's saved record, loaded on
// mount and on a change of game, entry or installed state, and again when a key action wrote
// the file (unless a save is under way). Each edit shows at once; only what it changed is
// written onto the newest file a moment later. The record writes what it still holds when
// the editor goes, the page hides, and when the shell asks before the window goes.
import { useCallback, useEffect, useMemo } from 'react';
import { onLiveConfigWritten } from '../shared/events';
import type { SaveState } from '../shared/savedRecord';
import { useSavedRecord } from '../shared/useSavedRecord';
import { liveConfigRecord } from './liveConfigRecord';
import type { LiveCatalogueEntry, LiveConfig } from './logic/types';

export type SaveStatus = 'idle' | 'saving' | 'saved' | 'error';

export interface LiveConfigEditing {
  /** The record on screen; null while loading (and after a failed load). */
  config: LiveConfig | null;
  status: SaveStatus;
  /** Applies an edit to the record on screen and saves what it changed shortly. */
  edit(change: (config: LiveConfig) => LiveConfig): void;
}

/** The heading's status: a change waiting or on its way is "Saving…"; a failed write stays until written. */
export function saveStatusOf(state: SaveState): SaveStatus {
  switch (state.kind) {
    case 'waiting':
    case 'saving':
      return 'saving';
    case 'saved':
      return 'saved';
    case 'failed':
      return 'error';
    default:
      return 'idle';
  }
}

const ignore = () => undefined;

export function useLiveConfigEditor(gameId: string, entry: LiveCatalogueEntry | null | undefined, installed: boolean): LiveConfigEditing {
  const record = useMemo(() => liveConfigRecord(gameId, entry), [gameId, entry]);
  const snapshot = useSavedRecord(record);

  useEffect(() => {
    if (!installed) return;
    // A failed load keeps "Loading settings…" (or the record already shown).
    void record.load().catch(ignore);
    return onLiveConfigWritten((writtenId) => {
      const busy = record.snapshot().state.kind;
      if (writtenId === gameId && busy !== 'saving' && busy !== 'waiting') void record.load().catch(ignore);
    });
  }, [record, gameId, installed]);

  const edit = useCallback(
    (change: (config: LiveConfig) => LiveConfig) => {
      const view = record.snapshot().view;
      if (view) record.editTo(change(view));
    },
    [record],
  );

  return { config: installed ? snapshot.view : null, status: saveStatusOf(snapshot.state), edit };
}
