// Formatting shared by the creator panes: numbers and dates as the backend
// sends them (numbers or numeric text, date texts, Unix seconds), localized
// picks, status tones, shortening and the Arabic day and hour counts.

/** A finite number, or text that trims to one; else null. */
export function parseCreatorNumber(value: unknown): number | null {
  if (typeof value === 'number') return Number.isFinite(value) ? value : null;
  if (typeof value !== 'string' || value.trim() === '') return null;
  const number = Number(value.trim());
  return Number.isFinite(number) ? number : null;
}

/** The locale the creator figures and dates are written in: Arabic keeps the Western digits of the rest of the page. */
export function creatorLocale(language: string): string {
  return language.trim().toLowerCase().split('-')[0] === 'ar' ? 'ar-u-nu-latn' : language;
}

/** The number with the UI language's grouping, else "–". */
export function formatCreatorNumber(value: unknown, language: string): string {
  const number = parseCreatorNumber(value);
  if (number === null) return '–';
  try {
    return new Intl.NumberFormat(creatorLocale(language)).format(number);
  } catch {
    return String(number);
  }
}

/** current / target × 100, rounded and kept in 0..100; a target ≤ 0 gives 100. */
export function percentOf(current: number, target: number): number {
  if (target <= 0) return 100;
  const percent = Math.round((current / target) * 100);
  return Number.isFinite(percent) ? Math.min(100, Math.max(0, percent)) : 0;
}

function dayText(date: Date, language: string): string {
  try {
    return date.toLocaleDateString(creatorLocale(language), { day: 'numeric', month: 'short', year: 'numeric' });
  } catch {
    return date.toISOString().slice(0, 10);
  }
}

/** A date text (a space read as "T" when it has none) as day, short month and year; null when invalid. */
export function formatDay(text: unknown, language: string): string | null {
  if (typeof text !== 'string' || text.trim() === '') return null;
  const iso = text.includes('T') ? text : text.replace(' ', 'T');
  const date = new Date(iso);
  return Number.isNaN(date.getTime()) ? null : dayText(date, language);
}

/** Unix seconds above 0 as day, short month and year; else null. */
export function formatEpochDay(seconds: unknown, language: string): string | null {
  const value = parseCreatorNumber(seconds);
  if (value === null || value <= 0) return null;
  const date = new Date(value * 1000);
  return Number.isNaN(date.getTime()) ? null : dayText(date, language);
}

export interface LocalizedTexts {
  en?: unknown;
  ar?: unknown;
  tr?: unknown;
}

const nonEmpty = (value: unknown): string | null => (typeof value === 'string' && value.trim() !== '' ? value : null);

/** The Arabic text for ar, the Turkish one for tr, else the English; then en, ar, tr; else null. */
export function pickLocalized(texts: LocalizedTexts, language: string): string | null {
  const primary = language.trim().toLowerCase().split('-')[0];
  const own = primary === 'ar' ? texts.ar : primary === 'tr' ? texts.tr : texts.en;
  return nonEmpty(own) ?? nonEmpty(texts.en) ?? nonEmpty(texts.ar) ?? nonEmpty(texts.tr);
}

export type Tone = 'good' | 'bad' | 'warn' | 'plain';

const TONES: Readonly<Record<string, Tone>> = Object.fromEntries([
  ...['approved', 'awarded', 'joined', 'granted', 'fulfilled', 'completed', 'resolved'].map((word) => [word, 'good']),
  ...['denied', 'rejected', 'not_eligible', 'declined', 'cancelled', 'canceled', 'failed'].map((word) => [word, 'bad']),
  ...['under_review', 'pending', 'pending_eligibility', 'invited', 'open', 'in_review'].map((word) => [word, 'warn']),
]);

/** The tone of a backend status word, case-insensitive; plain for any other. */
export function statusTone(status: unknown): Tone {
  if (typeof status !== 'string') return 'plain';
  const word = status.toLowerCase();
  return Object.hasOwn(TONES, word) ? TONES[word] : 'plain';
}

const DAY_MS = 86_400_000;

/** The days left until a future date text, rounded up; null for a past or invalid one. */
export function daysUntil(text: unknown, now: Date = new Date()): number | null {
  if (typeof text !== 'string' || text.trim() === '') return null;
  const at = new Date(text.includes('T') ? text : text.replace(' ', 'T')).getTime();
  if (Number.isNaN(at) || at <= now.getTime()) return null;
  return Math.ceil((at - now.getTime()) / DAY_MS);
}

/** Whitespace collapsed and trimmed; past n characters cut (back to a space within the last 15) with "…". */
export function shortenText(text: string, n: number): string {
  const flat = text.replace(/\s+/g, ' ').trim();
  if (flat.length <= n) return flat;
  let cut = flat.slice(0, n);
  const space = cut.lastIndexOf(' ');
  if (space >= 0 && space >= n - 15) cut = cut.slice(0, space);
  return `${cut.trimEnd()}…`;
}

const ARABIC_UNITS = {
  day: { one: 'يوم واحد', two: 'يومان', few: 'أيام', many: 'يومًا' },
  hour: { one: 'ساعة واحدة', two: 'ساعتان', few: 'ساعات', many: 'ساعة' },
} as const;

/** A count of days or hours: in Arabic with its exact word form, in other languages the whole number. */
export function arabicCount(count: number, unit: 'day' | 'hour', language: string): string {
  const whole = Math.trunc(Math.abs(count));
  if (language.trim().toLowerCase().split('-')[0] !== 'ar') return String(whole);
  const words = ARABIC_UNITS[unit];
  if (whole === 1) return words.one;
  if (whole === 2) return words.two;
  const rest = whole % 100;
  return `${whole} ${rest >= 3 && rest <= 10 ? words.few : words.many}`;
}
