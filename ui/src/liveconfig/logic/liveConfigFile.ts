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

/** The object without its "language", which the write stamps anyway. */
function withoutLanguage(value: unknown): unknown {
  if (!isPlainObject(value)) return value;
  const { language: _language, ...rest } = value;
  return rest;
}

/**
 * The game's configuration, normalised. A missing or empty file, text that is not JSON
 * or a file that cannot be normalised gives the defaults, which are written; a readable
 * file whose values the normalising changed is written back as normalised, so the game
 * reads what the page shows. A failed read rejects with the command's text.
 */
export async function loadLiveConfig(
  gameId: string,
  entry: LiveCatalogueEntry | null | undefined,
  tuningTable?: GameTuningTable,
): Promise<LiveConfig> {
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
      if (parsed !== null && !sameJson(withoutLanguage(parsed), withoutLanguage(merged))) await saveLiveConfig(gameId, merged);
      return merged;
    }
  }
  const fresh = defaultLiveConfig(entry, tuningTable);
  await saveLiveConfig(gameId, fresh);
  return fresh;
}

/**
 * Rewrites each game's file with the current UI language and nothing else changed, one
 * game after another. Missing files, text that is not JSON, JSON that is not an object
 * and games whose read fails are skipped; the walk goes on to the next game.
 */
export async function restampLiveConfigLanguage(gameIds: readonly string[]): Promise<void> {
  for (const gameId of gameIds) {
    let text: string | null;
    try {
      text = await readGameLiveConfig(gameId);
    } catch {
      // A game without a readable folder (a failed install) is passed over.
      continue;
    }
    if (text === null) continue;
    let parsed: unknown;
    try {
      parsed = JSON.parse(text);
    } catch {
      continue;
    }
    if (isPlainObject(parsed)) await saveLiveConfig(gameId, parsed).catch(() => false);
  }
}
