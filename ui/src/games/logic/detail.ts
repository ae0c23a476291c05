// What a game's page reads of its catalogue entry beyond the cards (screenshots, description,
// release notes, release date, space, play style), its dates, its size rows and the verify
// report's question. Everything from the catalogue is read as text, never as markup.
import type { Translate } from '../../i18n/translator';
import type { VerifyReport } from '../../native/records';
import { formatBytes, formatGigabytes } from '../../shared/format';
import type { CatalogueGame, GameEntry } from './types';

export interface ReleaseNote {
  version: string;
  date?: string;
  title?: string;
  body?: string;
}

export interface DetailFacts {
  screenshots: string[];
  description: string;
  notes: ReleaseNote[];
  releaseDate?: string;
  installSize?: number;
  automatic: boolean;
}

const text = (value: unknown): string | undefined => (typeof value === 'string' ? value : undefined);
const isWebAddress = (value: unknown): value is string => typeof value === 'string' && /^https?:\/\//i.test(value);

export const NOTES_SHOWN = 5;

/** The page's fields of an entry (absent ones empty); screenshots only with an http(s) address. */
export function detailFacts(m: CatalogueGame | undefined): DetailFacts {
  const raw = (m ?? {}) as Record<string, unknown>;
  const shots = Array.isArray(raw.screenshots) ? raw.screenshots.filter(isWebAddress) : [];
  const notes = (Array.isArray(raw.patchNotes) ? raw.patchNotes : [])
    .filter((n): n is Record<string, unknown> => typeof n === 'object' && n !== null && typeof (n as { version?: unknown }).version === 'string')
    .slice(0, NOTES_SHOWN)
    .map((n) => ({ version: n.version as string, date: text(n.date), title: text(n.title), body: text(n.body) }));
  const size = raw.installSize;
  return {
    screenshots: shots,
    description: (text(raw.description) ?? '').trim(),
    notes,
    releaseDate: text(raw.releaseDate),
    installSize: typeof size === 'number' && Number.isFinite(size) && size >= 0 ? size : undefined,
    automatic: raw.playStyle === 'automatic',
  };
}

const DATE_ONLY = /^\d{4}-\d{2}-\d{2}$/;
// A calendar date, optionally with a time of day and a zone: the one form every engine reads alike.
const ISO_DATE = /^(\d{4})-(\d{2})-(\d{2})(?:[T ]\d{2}:\d{2}(?::\d{2}(?:\.\d{1,9})?)?(?:Z|[+-]\d{2}:?\d{2})?)?$/;

/** The day a text names when it is a real calendar date in the ISO form; null otherwise. */
function realDate(value: string): Date | null {
  const match = ISO_DATE.exec(value);
  if (!match) return null;
  const [year, month, day] = [Number(match[1]), Number(match[2]), Number(match[3])];
  // Engines roll a day past the month's end into the next month (Feb 30 reads as Mar 2).
  const calendar = new Date(Date.UTC(year, month - 1, day));
  if (calendar.getUTCFullYear() !== year || calendar.getUTCMonth() !== month - 1 || calendar.getUTCDate() !== day) return null;
  const date = new Date(value);
  return Number.isNaN(date.getTime()) ? null : date;
}

/**
 * A release or note date in the medium style of the dictionary's locale. A date-only text is
 * a day, not a moment, so it is shown in UTC (else the day shifts west of Greenwich); a text
 * that is not a real calendar date is shown as written; a locale that cannot format gives
 * year-month-day.
 */
export function formatDetailDate(value: string, locale: string): string {
  const trimmed = value.trim();
  const date = realDate(trimmed);
  if (!date) return value;
  const options: Intl.DateTimeFormatOptions = { dateStyle: 'medium', ...(DATE_ONLY.test(trimmed) && { timeZone: 'UTC' }) };
  try {
    return new Intl.DateTimeFormat(locale, options).format(date);
  } catch {
    return date.toISOString().slice(0, 10);
  }
}

/** The patch applies when the update starts from the installed version and has a size. */
export const patchApplies = (g: Pick<GameEntry, 'st' | 'patchFrom' | 'ver' | 'patchSize'>): boolean =>
  g.st === 'update_available' && g.patchFrom === g.ver && (g.patchSize ?? 0) > 0;

export const isInstalledState = (st: string): boolean => st === 'installed' || st === 'update_available';

export interface InfoRow {
  label: string;
  value: string;
}

/** The action column's rows: developer, versions, sizes and the release date. */
export function infoRows(g: GameEntry, facts: DetailFacts, t: Translate): InfoRow[] {
  const rows: InfoRow[] = [{ label: t('developer'), value: g.dev }];
  if (g.st !== 'not_installed') rows.push({ label: t('version'), value: g.ver });
  rows.push({ label: t('latestVer'), value: g.latest });
  if (patchApplies(g)) rows.push({ label: t('updateSize'), value: `${formatGigabytes(g.patchSize!)}  (full ${formatGigabytes(g.size)})` });
  else rows.push({ label: t('dlSize'), value: formatGigabytes(g.size) });
  if (facts.installSize !== undefined) rows.push({ label: t('spaceReq'), value: formatBytes(facts.installSize) });
  if (facts.releaseDate !== undefined) rows.push({ label: t('released'), value: formatDetailDate(facts.releaseDate, t('locale')) });
  return rows;
}

export const VERIFY_LINES_SHOWN = 6;

/** The question of a verification that found damage: the count, a blank line, six "<kind>: <path>" lines and "…". */
export function verifyBody(report: Pick<VerifyReport, 'problems'>, t: Translate): string {
  const lines = report.problems.slice(0, VERIFY_LINES_SHOWN).map((p) => `${p.kind}: ${p.path}`);
  if (report.problems.length > VERIFY_LINES_SHOWN) lines.push('…');
  return `${t('stVerifyBad', { n: report.problems.length })}\n\n${lines.join('\n')}`;
}
