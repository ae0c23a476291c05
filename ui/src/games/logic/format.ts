// Size, speed, time and progress texts of the game screens. Sizes use decimal units
// (1 GB = 1,000,000,000 bytes), speeds units of 1024; the unit names are not translated.
import type { TextKey, Translate } from '../../i18n/translator';
import { stateRow, TONE_COLOURS } from './catalogue';
import type { DownloadEntry, GameEntry } from './types';
import { formatBytes, formatDuration, formatGigabytes, formatSpeed } from '../../shared/format';

export { formatBytes, formatDuration, formatGigabytes, formatSpeed };

/** Seconds until a download ends, when the speed allows a guess under a day; else undefined. */
export function remainingSeconds(got: number, total: number | undefined, speed: number | undefined): number | undefined {
  if (!total || total <= got || speed === undefined || !(speed >= 1024)) return undefined;
  const seconds = (total - got) / speed;
  return Number.isFinite(seconds) && seconds < 86_400 ? seconds : undefined;
}

/** The two progress lines of a download: the percent (and sizes or files), then the status. */
export function progressTexts(entry: DownloadEntry, t: Translate): { primary: string; secondary: string } {
  const percent = `${Math.round(entry.pct)}%`;
  const known = entry.total !== undefined;
  const sizes = `${formatBytes(entry.got ?? 0)} ${t('dlOf')} ${formatBytes(entry.total ?? 0)}`;
  const base = known && entry.st === 'downloading' ? `${percent} · ${sizes}` : percent;
  switch (entry.st) {
    case 'paused':
      return { primary: base, secondary: t('dlPaused') };
    case 'queued':
      return { primary: t('stateQueued'), secondary: known ? formatBytes(entry.total ?? 0) : '' };
    case 'verifying': {
      const files =
        entry.filesTotal !== undefined ? ` · ${entry.filesDone ?? 0} ${t('dlOf')} ${entry.filesTotal}${t('dlFiles')}` : '';
      return { primary: `${percent}${files}`, secondary: '' };
    }
    case 'downloading': {
      const left = remainingSeconds(entry.got, entry.total, entry.sp);
      const time = left !== undefined ? t('dlEta', { d: formatDuration(left) }) : entry.sp === 0 ? t('dlCalc') : '';
      return { primary: base, secondary: time ? `${formatSpeed(entry.sp)} · ${time}` : formatSpeed(entry.sp) };
    }
    default:
      return { primary: base, secondary: '' };
  }
}

/** The label of a game's state; an unknown state reads "Not installed". */
export function stateLabel(st: string, t: Translate): string {
  return t(stateRow(st).key);
}

/** The theme colour of a game's state. */
export function stateColour(st: string): string {
  return TONE_COLOURS[stateRow(st).tone];
}

/**
 * The card's second line: "v1.2 → v1.3 · <size>" for an update (the patch size when the patch
 * applies to the installed version), the download size of a game not installed, else none.
 */
export function cardSecondLine(game: GameEntry): string | null {
  if (game.st === 'update_available') {
    const patchApplies = game.patchFrom === game.ver && (game.patchSize ?? 0) > 0;
    return `v${game.ver} → v${game.latest} · ${formatGigabytes(patchApplies ? game.patchSize! : game.size)}`;
  }
  if (game.st === 'not_installed' && game.size > 0) return formatGigabytes(game.size);
  return null;
}

/** The dictionary key of each plural form of a count of games ("other" is the plain one). */
const GAMES_COUNT_KEYS: Readonly<Record<Intl.LDMLPluralRule, TextKey>> = {
  zero: 'countGamesZero',
  one: 'countGamesOne',
  two: 'countGamesTwo',
  few: 'countGamesFew',
  many: 'countGamesMany',
  other: 'countGames',
};

/** "1 game", "3 games": the count with the form its language's plural rules choose. */
export function gamesCount(count: number, t: Translate): string {
  const rule = new Intl.PluralRules(t('locale')).select(count);
  return `${count}${t(GAMES_COUNT_KEYS[rule])}`;
}
