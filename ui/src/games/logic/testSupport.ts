// Builders shared by the game logic tests.
import type { Translate } from '../../i18n/translator';
import { makeTranslator } from '../../i18n/translator';
import { toGameEntry } from './catalogue';
import { CatalogueGameSchema, type CatalogueGame } from './catalogueSchema';
import { createGamesStore, INITIAL_GAMES_STATE, type GameEntry, type GamesFeedback, type GamesState } from './types';

export const en: Translate = makeTranslator('en');

/** A catalogue entry with a download; fields given replace the defaults. */
export function catalogueGame(id: string, fields: Record<string, unknown> = {}): CatalogueGame {
  return CatalogueGameSchema.parse({
    id,
    name: `Game ${id}`,
    version: '1.0',
    executable: `${id}.exe`,
    download: { url: `https://cdn.example/${id}.zip`, size: 2_000_000_000, sha256: 'ab' },
    ...fields,
  });
}

export function gameEntry(id: string, fields: Partial<GameEntry> = {}): GameEntry {
  return { ...toGameEntry(catalogueGame(id)), ...fields };
}

/** A store holding these catalogue entries as games and manifests. */
export function storeWith(manifests: CatalogueGame[], extra: Partial<GamesState> = {}) {
  return createGamesStore({
    ...INITIAL_GAMES_STATE,
    manifests: Object.fromEntries(manifests.map((m) => [m.id, m])),
    games: manifests.map((m) => toGameEntry(m)),
    ...extra,
  });
}

/** Feedback that records every call; every notification setting is on unless told otherwise. */
export function recordingFeedback(settings: Partial<Record<'nNewGame' | 'nGameUpd', boolean>> = {}) {
  const calls = {
    notes: [] as { kind: string; tk: string; enabled: boolean; arg?: string | number }[],
    toasts: [] as { message: string; icon?: string; colour?: string }[],
    errors: [] as (string | null)[],
  };
  const feedback: GamesFeedback = {
    notify: (kind, tk, enabled, arg) => calls.notes.push({ kind, tk, enabled, arg }),
    notifySetting: (key) => settings[key] ?? true,
    flash: (message, icon, colour) => calls.toasts.push({ message, icon, colour }),
    setInstallError: (text) => calls.errors.push(text),
  };
  return { feedback, calls };
}

/** Lets pending promise callbacks run. */
export const settle = () => new Promise<void>((resolve) => setTimeout(resolve, 0));
