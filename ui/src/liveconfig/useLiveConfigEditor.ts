// One game's LIVE configuration while its editor is open: the game's saved record, loaded on
// mount and on a change of game, entry or installed state, and again when a key action wrote
// the file (unless a save is under way). Each edit shows at once; only what it changed is
// written onto the newest file a moment later. The record writes what it still holds when
// the editor goes, the page hides, and when the shell asks before the window goes.
// A read that fails (a file that is not text, a folder that cannot be read) is kept in the
// LIVE editor's part with its reason; the editor can read again or replace the file with the
// game's defaults.
import { useCallback, useEffect, useMemo } from 'react';
import { onLiveConfigWritten } from '../shared/events';
import type { SaveState } from '../shared/savedRecord';
import { usePick } from '../shared/usePick';
import { useSavedRecord } from '../shared/useSavedRecord';
import { useLiveEditorPart } from './liveEditorPart';
import { liveConfigRecord } from './liveConfigRecord';
import { replaceWithDefaults } from './logic/liveConfigFile';
import type { LiveCatalogueEntry, LiveConfig } from './logic/types';

export type SaveStatus = 'idle' | 'saving' | 'saved' | 'error';

/** Why the file could not be read (the read's own sentence), or null. */
export type LoadFailure = { reason: string } | null;

export interface LiveConfigEditing {
  /** The record on screen; null while loading (and after a failed load). */
  config: LiveConfig | null;
  status: SaveStatus;
  /** Set while the last read failed and nothing is shown. */
  failure: LoadFailure;
  /** Applies an edit to the record on screen and saves what it changed shortly. */
  edit(change: (config: LiveConfig) => LiveConfig): void;
  /** Reads the file again. */
  retry(): void;
  /** Writes the game's default file over the unreadable one, then reads it. */
  resetToDefault(): void;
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

/** The read's sentence: an error's message or the command's text. */
export function readFailureText(failure: unknown): string {
  if (failure instanceof Error) return failure.message;
  return typeof failure === 'string' ? failure : String(failure);
}

export function useLiveConfigEditor(gameId: string, entry: LiveCatalogueEntry | null | undefined, installed: boolean): LiveConfigEditing {
  const record = useMemo(() => liveConfigRecord(gameId, entry), [gameId, entry]);
  const snapshot = useSavedRecord(record);
  const { actions } = useLiveEditorPart();
  const { failure, resetFailed } = usePick('liveEditor', 'failure', 'resetFailed');

  const load = useCallback(() => {
    record.load().then(
      () => actions.readLanded(),
      (reason: unknown) => actions.readFailed(readFailureText(reason)),
    );
  }, [record, actions]);

  useEffect(() => {
    if (!installed) return;
    load();
    return onLiveConfigWritten((writtenId) => {
      const busy = record.snapshot().state.kind;
      if (writtenId === gameId && busy !== 'saving' && busy !== 'waiting') load();
    });
  }, [record, gameId, installed, load]);

  const edit = useCallback(
    (change: (config: LiveConfig) => LiveConfig) => {
      const view = record.snapshot().view;
      if (view) record.editTo(change(view));
    },
    [record],
  );

  const resetToDefault = useCallback(() => {
    void replaceWithDefaults(gameId, entry).then((written) => {
      actions.setResetFailed(!written);
      if (written) load();
    });
  }, [gameId, entry, load, actions]);

  const shown = installed ? snapshot.view : null;
  return {
    config: shown,
    status: resetFailed && !shown ? 'error' : saveStatusOf(snapshot.state),
    failure: installed && !shown && failure !== null ? { reason: failure } : null,
    edit,
    retry: load,
    resetToDefault,
  };
}
