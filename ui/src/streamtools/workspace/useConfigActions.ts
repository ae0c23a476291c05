// The actions on the configuration: an edit, a failed save tried again, the record read again
// (taking out a media file the bridge just removed), and the fresh start over a refused record.
import { useCallback, type RefObject } from 'react';
import type { SavedRecord } from '../../shared/savedRecord';
import { saveOverlayConfig } from '../bridge';
import type { OverlayConfig } from '../config';
import { detachMedia } from '../media/logic/library';

interface ConfigActionsNeeds {
  record: SavedRecord<OverlayConfig>;
  load(): Promise<void>;
  /** Whether the workspace is still open. */
  live: RefObject<boolean>;
  /** Whether the last answer replaced a refused stored record. */
  replaced: RefObject<boolean>;
}

export function useConfigActions({ record, load, live, replaced }: ConfigActionsNeeds) {
  // The one write that goes over a refused stored record: the streamer asked for a fresh setup.
  const startFresh = useCallback(async () => {
    const fresh = record.snapshot().view;
    if (!fresh) return;
    await saveOverlayConfig(fresh);
    await load();
  }, [record, load]);

  const editConfig = useCallback((next: OverlayConfig) => record.editTo(next), [record]);
  const retrySave = useCallback(() => record.retry(), [record]);

  const reloadConfig = useCallback(
    (removedId?: string) => {
      record.load().then(
        () => {
          if (!live.current || replaced.current || !removedId) return;
          const view = record.snapshot().view;
          if (!view) return;
          const { config: next, changed } = detachMedia(view, removedId);
          if (changed) record.editTo(next);
        },
        () => {},
      );
    },
    [record, live, replaced],
  );

  return { editConfig, retrySave, reloadConfig, startFresh };
}
