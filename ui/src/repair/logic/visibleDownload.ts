// The download a running repair shows under the game it reinstalls.
import { remainingSeconds, type DownloadEntry } from '../../games';
import { formatBytes, formatDuration, formatSpeed } from '../../shared/format';

/** The first download with a known, non-zero total that has not reached 100 %. */
export function visibleDownload(dls: readonly DownloadEntry[]): DownloadEntry | undefined {
  return dls.find((d) => d.total !== undefined && d.total > 0 && d.pct < 100);
}

/** The bar's width in percent: the download's, held between 2 and 100. */
export const barPercent = (pct: number): number => Math.min(100, Math.max(2, Number.isFinite(pct) ? pct : 0));

/** "<got> / <total>", then " · <speed>" while it moves, then " · <time> left" (English in every language). */
export function downloadLine(d: DownloadEntry): string {
  const total = d.total ?? 0;
  let line = `${formatBytes(d.got)} / ${formatBytes(total)}`;
  if (d.sp > 0) line += ` · ${formatSpeed(d.sp)}`;
  const left = remainingSeconds(d.got, total, d.sp);
  if (left !== undefined) line += ` · ${formatDuration(left)} left`;
  return line;
}
