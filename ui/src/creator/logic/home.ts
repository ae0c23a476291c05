// The home pane's reading of stats and balance: level names, the meters to
// the next level, the reason line, the monthly rows, the payout countdown.
import type { TextKey } from '../../i18n/translator';
import { isPlainObject } from './creatorResult';
import { creatorLocale, parseCreatorNumber } from './format';

export type BackendRecord = Record<string, unknown>;
export const asRecord = (value: unknown): BackendRecord => (isPlainObject(value) ? value : {});
export const asList = (value: unknown): unknown[] => (Array.isArray(value) ? value : []);

/** The text key of a level number: crLevel1 … crLevel5, else crLevel0 ("Not ranked yet"). */
export function levelKey(level: unknown): TextKey {
  const number = parseCreatorNumber(level);
  return number !== null && Number.isInteger(number) && number >= 1 && number <= 5 ? (`crLevel${number}` as TextKey) : 'crLevel0';
}

/** Days until the payout on the 11th: up to the 11th, 11 − day; after it, the days to the 11th of next month, rounded. */
export function daysToPayout(date: Date): number {
  const day = date.getDate();
  if (day <= 11) return 11 - day;
  const next = new Date(date.getFullYear(), date.getMonth() + 1, 11);
  const midnight = new Date(date.getFullYear(), date.getMonth(), day);
  return Math.round((next.getTime() - midnight.getTime()) / 86_400_000);
}

/** YYYY-MM or YYYY-MM-DD as the long month and year (UTC); "–" for empty; other text unchanged. */
export function formatMonth(text: string, language: string): string {
  if (text === '') return '–';
  const match = /^(\d{4})-(\d{2})(?:-(\d{2}))?$/.exec(text);
  if (!match) return text;
  const month = Number(match[2]);
  if (month < 1 || month > 12) return text;
  const date = new Date(Date.UTC(Number(match[1]), month - 1, 1));
  try {
    return date.toLocaleDateString(creatorLocale(language), { month: 'long', year: 'numeric', timeZone: 'UTC' });
  } catch {
    return text;
  }
}

export interface Meter {
  label: 'crMeterHours' | 'crMeterDays' | 'crMeterDiamonds';
  left: number | null;
  current: number | null;
  target: number;
}

/** The meters of the level card, in order: hours, days (with a next level), diamonds (with a target). */
export function levelMeters(stats: BackendRecord, month: BackendRecord | null): Meter[] {
  const meters: Meter[] = [];
  const num = parseCreatorNumber;
  if (month && month.nextLevel !== undefined && month.nextLevel !== null) {
    const needHours = num(month.needHours);
    if (needHours !== null) meters.push({ label: 'crMeterHours', left: num(month.shortHours), current: num(month.hours), target: needHours });
    const needDays = num(month.needDays);
    if (needDays !== null) meters.push({ label: 'crMeterDays', left: num(month.shortDays), current: num(month.days), target: needDays });
  }
  const diamondTarget = num(stats.diamondTarget);
  if (diamondTarget !== null && diamondTarget > 0) {
    const diamonds = num(stats.diamonds);
    meters.push({
      label: 'crMeterDiamonds',
      left: diamonds === null ? null : Math.max(0, diamondTarget - diamonds),
      current: diamonds,
      target: diamondTarget,
    });
  }
  return meters;
}

export interface ReasonLine {
  key: TextKey;
  vars?: { target?: unknown; cap?: unknown; pct?: unknown };
  maxed: boolean;
}

const MONTH_REASONS: Readonly<Record<string, TextKey>> = {
  level_zero: 'crWhyLevelZero',
  no_bonus: 'crWhyNoBonus',
  capped: 'crWhyCapped',
  maxed: 'crWhyMaxed',
  level_gap: 'crWhyLevelGap',
};

/** The first reason that applies: network DQ, a missed tier bonus, then the month's reason; else null. */
export function reasonLine(stats: BackendRecord, month: BackendRecord | null): ReasonLine | null {
  if (stats.networkViolationDq === true) return { key: 'crWhyNetworkDq', maxed: false };
  if (isPlainObject(stats.tierBonus) && stats.tierBonus.pays !== true) {
    return { key: 'crWhyTierMissed', vars: { target: stats.tierBonus.rankUpAt }, maxed: false };
  }
  const reason = typeof month?.reason === 'string' ? month.reason : '';
  if (!Object.hasOwn(MONTH_REASONS, reason)) return null;
  return { key: MONTH_REASONS[reason], vars: { cap: month?.capCoins, pct: month?.nextPct }, maxed: reason === 'maxed' };
}

export interface MonthRow {
  month: string;
  hours: unknown;
  days: unknown;
  diamonds: unknown;
  pk: unknown;
  coins: { due: unknown; paid: boolean } | null;
}

export interface MonthlyTable {
  rows: MonthRow[];
  withCoins: boolean;
  /** Rows were left out: older than the oldest month of coins_history. */
  trimmed: boolean;
}

const monthOf = (entry: BackendRecord) => String(entry.month ?? '');

/** The monthly rows kept (at or after the oldest coins_history month, compared as text) with their coins. */
export function monthlyTable(monthlyValue: unknown, historyValue: unknown): MonthlyTable {
  const monthly = asList(monthlyValue).map(asRecord);
  const history = asList(historyValue).map(asRecord);
  const oldest = history.length > 0 ? monthOf(history[history.length - 1]) : null;
  const kept = oldest === null ? monthly : monthly.filter((entry) => monthOf(entry).slice(0, 7) >= oldest);
  const rows = kept.map((entry): MonthRow => {
    const key = monthOf(entry).slice(0, 7);
    const paid = history.find((item) => monthOf(item) === key);
    return {
      month: monthOf(entry), hours: entry.hours, days: entry.days, diamonds: entry.diamonds, pk: entry.pk,
      coins: paid ? { due: paid.coinsDue, paid: paid.isPaid === true } : null,
    };
  });
  return { rows, withCoins: history.length > 0, trimmed: kept.length < monthly.length };
}

/** The greeting's name: stats displayName, username, the session's name, else null ("you"). */
export function greetingName(stats: BackendRecord, sessionName: string | null | undefined): string | null {
  for (const name of [stats.displayName, stats.username, sessionName]) {
    if (typeof name === 'string' && name.trim() !== '') return name.trim();
  }
  return null;
}
