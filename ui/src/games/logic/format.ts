// Size, speed, time and progress texts of the game screens. Sizes use decimal units
// (1 GB = 1,000,000,000 bytes), speeds units of 1024; the unit names are not translated.
import type { Translate } from '../../i18n/translator';
import { stateRow, TONE_COLOURS } from './catalogue';
import type { DownloadEntry, GameEntry } from './types';

/** A number of gigabytes as "500 KB", "5.0 MB", "500 MB" or "1.2 GB". */
export function formatGigabytes(gigabytes: number): string {
  if (!Number.isFinite(gigabytes) || gigabytes <= 0) return '0 KB';
  const megabytes = gigabytes * 1000;
  if (megabytes < 1) return `${Math.max(1, Math.round(megabytes * 1000))} KB`;
  if (megabytes < 10) return `${megabytes.toFixed(1)} MB`;
  if (gigabytes < 1) return `${Math.round(megabytes)} MB`;
  return `${gigabytes.toFixed(1)} GB`;
}

/** A byte count in the units of formatGigabytes; a negative count shows as none. */
export function formatBytes(bytes: number): string {
  return formatGigabytes(Math.max(bytes, 0) / 1e9);
}

/** Bytes per second in units of 1024: "1023 B/s", "922 KB/s", "0.9 MB/s", "12 MB/s". */
export function formatSpeed(bytesPerSecond: number): string {
  const n = Number.isFinite(bytesPerSecond) ? Math.max(bytesPerSecond, 0) : 0;
  if (n < 1024) return `${Math.round(n)} B/s`;
  if (n < 1024 * 1024 * 0.9) return `${Math.round(n / 1024)} KB/s`;
  const megabytes = n / 1_048_576;
  return `${megabytes < 10 ? megabytes.toFixed(1) : Math.round(megabytes)} MB/s`;
}

/** Seconds until a download ends, when the speed allows a guess under a day; else undefined. */
export function remainingSeconds(got: number, total: number | undefined, speed: number | undefined): number | undefined {
  if (!total || total <= got || speed === undefined || !(speed >= 1024)) return undefined;
  const seconds = (total - got) / speed;
  return Number.isFinite(seconds) && seconds < 86_400 ? seconds : undefined;
}

/** A duration without a blank between number and unit: "45s", "3m 20s", "12m", "1h 5m". */
export function formatDuration(seconds: number): string {
  if (!Number.isFinite(seconds)) return '0s';
  const n = Math.max(0, Math.round(seconds));
  if (n < 60) return `${n}s`;
  if (n < 600) return n % 60 === 0 ? `${Math.floor(n / 60)}m` : `${Math.floor(n / 60)}m ${n % 60}s`;
  const minutes = Math.round(n / 60);
  if (minutes < 60) return `${minutes}m`;
  return minutes % 60 === 0 ? `${Math.floor(minutes / 60)}h` : `${Math.floor(minutes / 60)}h ${minutes % 60}m`;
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
