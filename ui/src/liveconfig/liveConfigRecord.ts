// A game's LIVE file as one saved record of the window. The editor (its gift table included)
// and the hotkey actions share it, so each writes only its own changes onto the newest file:
// read, normalise, apply the pending changes, write, one write at a time, 250 ms after the
// last edit of a burst. A read for showing writes the file only when it normalised something.
import type { SavedRecord } from '../shared/savedRecord';
import { savedRecord } from '../shared/savedRecords';
import { liveConfigRecordName, readLiveConfig, saveLiveConfig } from './logic/liveConfigFile';
import type { LiveCatalogueEntry, LiveConfig } from './logic/types';

/** The pause after the last edit of a burst before the file is written. */
export const LIVE_CONFIG_SAVE_DELAY_MS = 250;
/** How long "Saved" stays. */
export const LIVE_CONFIG_SAVED_SHOWN_MS = 1800;

/** Why a write of the file failed: the game's folder is gone or cannot be written. */
export class LiveConfigNotSaved extends Error {
  override name = 'LiveConfigNotSaved';
}

// The newest catalogue entry of each game, which the record's reads normalise against.
const entries = new Map<string, LiveCatalogueEntry | null | undefined>();

export function liveConfigRecord(gameId: string, entry: LiveCatalogueEntry | null | undefined): SavedRecord<LiveConfig> {
  entries.set(gameId, entry);
  return savedRecord<LiveConfig>(liveConfigRecordName(gameId), () => ({
    delayMs: LIVE_CONFIG_SAVE_DELAY_MS,
    savedShownMs: LIVE_CONFIG_SAVED_SHOWN_MS,
    peer: {
      async read({ forWrite }) {
        const { config, rewrite } = await readLiveConfig(gameId, entries.get(gameId));
        // Before a write the normalised copy is written anyway, with the changes on it.
        if (rewrite && !forWrite) await saveLiveConfig(gameId, config);
        return config;
      },
      async write(record) {
        if (!(await saveLiveConfig(gameId, record))) throw new LiveConfigNotSaved('the file was not replaced');
        return record;
      },
    },
  }));
}
