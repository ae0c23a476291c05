// Reading and writing a game's zolvex-live-config.json through the native commands.
import { readGameLiveConfig, writeGameLiveConfig } from '../../native/commandCalls';
import { webLock } from '../../shared/savedRecords';
import { readStored } from '../../shared/storage';
import { STORAGE_KEYS } from '../../shared/storageKeys';
import { defaultLiveConfig } from './defaultLiveConfig';
import { withGameKeys } from './gameKeys';
import { mergeLiveConfig } from './mergeLiveConfig';
import type { GameTuningTable } from './tuning';
import type { LiveCatalogueEntry, LiveConfig } from './types';
import { isPlainObject } from './values';

/** The name of a game's saved record; its lock holds every read-apply-write of the file. */
export const liveConfigRecordName = (gameId: string) => `liveConfig:${gameId}`;

/** The file's text: the object with "language" set to the stored UI language, two-space indented. */
export function liveConfigText(config: object): string {
  const language = readStored(STORAGE_KEYS.language) || 'en';
  return JSON.stringify({ ...config, language }, null, 2);
}

/** Writes the whole configuration; true when the file was replaced. */
export function saveLiveConfig(gameId: string, config: object): Promise<boolean> {
  return writeGameLiveConfig(gameId, liveConfigText(config));
}

/** Deep equality of two JSON values, whatever their keys' order. */
function sameJson(a: unknown, b: unknown): boolean {
  if (Array.isArray(a) || Array.isArray(b)) {
    return Array.isArray(a) && Array.isArray(b) && a.length === b.length && a.every((item, i) => sameJson(item, b[i]));
  }
  if (isPlainObject(a) && isPlainObject(b)) {
    const keys = Object.keys(a).filter((key) => a[key] !== undefined);
    const otherKeys = Object.keys(b).filter((key) => b[key] !== undefined);
    return keys.length === otherKeys.length && keys.every((key) => sameJson(a[key], b[key]));
  }
  return a === b;
}

/**
 * The file as the normalising compares it: without "language" (every write stamps it) and
 * without an empty removedGifts (a default file has none; the normalised one lists none).
 */
function comparable(value: unknown): unknown {
  if (!isPlainObject(value)) return value;
  const { language: _language, ...rest } = value;
  if (Array.isArray(rest.removedGifts) && rest.removedGifts.length === 0) delete rest.removedGifts;
  return rest;
}

/** How a read of the file went: the configuration, and whether it had to be written. */
export interface LiveConfigRead {
  config: LiveConfig;
  /** The defaults (no readable file) or a value the normalising changed: the file needs writing. */
  rewrite: boolean;
}

/**
 * Reads and normalises the game's file without writing it. A missing or empty file, text
 * that is not JSON or a file that cannot be normalised gives the defaults (to be written);
 * a file whose values the normalising changed is to be written as normalised. Members the
 * page does not know are kept. A failed read rejects with the command's text.
 */
export async function readLiveConfig(
  gameId: string,
  entry: LiveCatalogueEntry | null | undefined,
  tuningTable?: GameTuningTable,
): Promise<LiveConfigRead> {
  const text = await readGameLiveConfig(gameId);
  if (text !== null && text !== '') {
    let parsed: unknown;
    let merged: LiveConfig | null = null;
    try {
      parsed = JSON.parse(text);
      merged = mergeLiveConfig(parsed, entry, tuningTable);
    } catch {
      // Unreadable or malformed: replaced by the defaults below.
    }
    if (merged) {
      const config = withGameKeys(parsed, merged);
      return { config, rewrite: parsed !== null && !sameJson(comparable(parsed), comparable(config)) };
    }
  }
  return { config: defaultLiveConfig(entry, tuningTable), rewrite: true };
}

/**
 * The game's configuration, normalised; the file is written only when reading it normalised
 * something (the defaults for a missing or unreadable file, a value out of range). A file
 * that is normal already, one the page has just written included, is left as it is.
 */
export async function loadLiveConfig(
  gameId: string,
  entry: LiveCatalogueEntry | null | undefined,
  tuningTable?: GameTuningTable,
): Promise<LiveConfig> {
  const { config, rewrite } = await readLiveConfig(gameId, entry, tuningTable);
  if (rewrite) await saveLiveConfig(gameId, config);
  return config;
}

/**
 * Writes the game's default file over whatever is there (a file that cannot be read), under
 * the lock of the game's saved record; true when the file was replaced.
 */
export function replaceWithDefaults(gameId: string, entry: LiveCatalogueEntry | null | undefined): Promise<boolean> {
  return webLock(liveConfigRecordName(gameId), () => saveLiveConfig(gameId, defaultLiveConfig(entry)));
}

/**
 * Rewrites each game's file with the current UI language and nothing else changed, one
 * game after another, each under the lock of the game's saved record, so that it never
 * crosses a write of the editor or a hotkey. Missing files, text that is not JSON, JSON that
 * is not an object and games whose read fails are skipped; the walk goes on to the next game.
 */
export async function restampLiveConfigLanguage(gameIds: readonly string[]): Promise<void> {
  for (const gameId of gameIds) {
    await webLock(liveConfigRecordName(gameId), async () => {
      let text: string | null;
      try {
        text = await readGameLiveConfig(gameId);
      } catch {
        // A game without a readable folder (a failed install) is passed over.
        return;
      }
      if (text === null) return;
      let parsed: unknown;
      try {
        parsed = JSON.parse(text);
      } catch {
        return;
      }
      if (isPlainObject(parsed)) await saveLiveConfig(gameId, parsed).catch(() => false);
    });
  }
}
