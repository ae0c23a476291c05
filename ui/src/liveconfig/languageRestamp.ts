// The language menus' choice: store the language, then restamp the installed games' files.
import { saveLanguage, type LanguageCode } from '../i18n/languages';
import { restampLiveConfigLanguage } from './logic/liveConfigFile';

/** A game of the page's list as far as the restamp cares. */
export interface GameWithState {
  id: string;
  state: string;
}

/** The ids of the games whose state is not "not_installed", in list order. */
export function installedGameIds(games: readonly GameWithState[]): string[] {
  return games.filter((game) => game.state !== 'not_installed').map((game) => game.id);
}

/**
 * Stores the language, then rewrites the LIVE configuration of every given game so that
 * its "language" carries the new code. The walk is not awaited; a game whose file
 * cannot be read is passed over.
 */
export function chooseLanguageAndRestamp(
  code: LanguageCode,
  installedIds: readonly string[] | Promise<readonly string[]>,
): Promise<void> {
  saveLanguage(code);
  return Promise.resolve(installedIds)
    .then((ids) => restampLiveConfigLanguage(ids))
    .catch(() => undefined);
}
