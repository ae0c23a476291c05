// Redemption keys and the reading of the rewards pane's catalogue and ledger.
import { parseCreatorNumber } from './format';
import type { BackendRecord } from './home';

const letters = (text: string) => text.replace(/[^A-Za-z0-9]/g, '');

/** "launcher-" + id (letters and digits, 20, else "x") + "-" + nonce (32, else "0"); cut to 80, padded with "0" to 16. */
export function redemptionKey(itemId: unknown, nonce: string): string {
  const id = letters(String(itemId ?? '')).slice(0, 20) || 'x';
  const once = letters(nonce).slice(0, 32) || '0';
  return `launcher-${id}-${once}`.slice(0, 80).padEnd(16, '0');
}

/** The current time in milliseconds in base 36, then random base-36 digits. */
export function newNonce(now: number = Date.now(), random: () => number = Math.random): string {
  let digits = '';
  for (let i = 0; i < 10; i += 1) digits += Math.floor(random() * 36).toString(36);
  return now.toString(36) + digits;
}

/** How many points the creator lacks for an item: cost − points (at least 0) when both are known, else 0. */
export function shortBy(cost: unknown, points: number | null): number {
  const price = parseCreatorNumber(cost);
  if (price === null || points === null) return 0;
  return Math.max(0, price - points);
}

/** The points member of a ledger event (named by the points abbreviation). */
export const POINTS_MEMBER = 'zp';

export type LedgerKind = 'spend' | 'info' | 'gain';

export function ledgerKind(event: BackendRecord): LedgerKind {
  const amount = parseCreatorNumber(event[POINTS_MEMBER]);
  if (event.type === 'spend' || (amount !== null && amount < 0)) return 'spend';
  return event.type === 'info' ? 'info' : 'gain';
}

/** label_ar for Arabic, else label_en, each falling back to the other; null when neither is there. */
export function ledgerLabel(event: BackendRecord, language: string): string | null {
  const ar = typeof event.label_ar === 'string' && event.label_ar.trim() !== '' ? event.label_ar : null;
  const en = typeof event.label_en === 'string' && event.label_en.trim() !== '' ? event.label_en : null;
  return language === 'ar' ? (ar ?? en) : (en ?? ar);
}

const textOf = (value: unknown): string | null => (typeof value === 'string' && value.trim() !== '' ? value : null);

/** A catalogue item's title and description for the UI language: the Arabic texts for Arabic when present, else the English, else the other. */
export function catalogTexts(item: BackendRecord, language: string): { title: string | null; description: string | null } {
  const arabic = language.trim().toLowerCase().split('-')[0] === 'ar';
  const pick = (en: unknown, ar: unknown) => (arabic ? (textOf(ar) ?? textOf(en)) : (textOf(en) ?? textOf(ar)));
  return { title: pick(item.titleEn, item.titleAr), description: pick(item.descEn, item.descAr) };
}
