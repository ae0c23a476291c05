// Reading and writing a game's zolvex-live-config.json through the native commands.
import { readGameLiveConfig, writeGameLiveConfig } from '../../native/commandCalls';
import { readStored } from '../../shared/storage';
import { STORAGE_KEYS } from '../../shared/storageKeys';
import { defaultLiveConfig } from './defaultLiveConfig';
import { mergeLiveConfig } from './mergeLiveConfig';
import type { GameTuningTable } from './tuning';
import type { LiveCatalogueEntry, LiveConfig } from './types';
import { isPlainObject } from './values';

/** The file's text: the object with "language" set to the stored UI language, two-space indented. */
export function liveConfigText(config: object): string {
  const language = readStored(STORAGE_KEYS.language) || 'en';
  return JSON.stringify({ ...config, language }, null, 2);
}

/** Writes the whole configuration; true when the file was replaced. */
export function saveLiveConfig(gameId: string, config: object): Promise<boolean> {
  return writeGameLiveConfig(gameId, liveConfigText(config));
}

/**
 * The game's configuration, normalised. A missing or empty file, text that is not JSON
 * or a file that cannot be normalised gives the defaults, which are written; a file read
 * without trouble is not written back. A failed read rejects with the command's text.
 */
export async function loadLiveConfig(
  gameId: string,
  entry: LiveCatalogueEntry | null | undefined,
  tuningTable?: GameTuningTable,
): Promise<LiveConfig> {
  const text = await readGameLiveConfig(gameId);
  if (text !== null && text !== '') {
    try {
      return mergeLiveConfig(JSON.parse(text), entry, tuningTable);
    } catch {
      // Unreadable or malformed: replaced by the defaults below.
    }
  }
  const fresh = defaultLiveConfig(entry, tuningTable);
  await saveLiveConfig(gameId, fresh);
  return fresh;
}

/**
 * Rewrites each game's file with the current UI language and nothing else changed, one
 * game after another. Missing files, text that is not JSON and JSON that is not an object
 * are skipped; the first failed read ends the walk.
 */
export async function restampLiveConfigLanguage(gameIds: readonly string[]): Promise<void> {
  for (const gameId of gameIds) {
    let text: string | null;
    try {
      text = await readGameLiveConfig(gameId);
    } catch {
      return;
    }
    if (text === null) continue;
    let parsed: unknown;
    try {
      parsed = JSON.parse(text);
    } catch {
      continue;
    }
    if (isPlainObject(parsed)) await saveLiveConfig(gameId, parsed);
  }
}
