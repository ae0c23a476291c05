// The match booking form's rules: the idempotency key of a request, the window
// check, local calendar dates and the system's time zone.

const lettersAndDigits = (text: string) => text.replace(/[^A-Za-z0-9]/g, '');

/** "launcher-match-" + date and from (letters and digits, 20, else "x") + "-" + nonce (32, else "0"); cut to 80, padded to 16. */
export function matchKey(date: string, from: string, nonce: string): string {
  const when = lettersAndDigits(date + from).slice(0, 20) || 'x';
  const once = lettersAndDigits(nonce).slice(0, 32) || '0';
  return `launcher-match-${when}-${once}`.slice(0, 80).padEnd(16, '0');
}

const two = (value: number) => String(value).padStart(2, '0');

/** The local calendar date of now plus a number of days, as YYYY-MM-DD. */
export function localDate(now: Date, plusDays = 0): string {
  const day = new Date(now.getFullYear(), now.getMonth(), now.getDate() + plusDays);
  return `${day.getFullYear()}-${two(day.getMonth() + 1)}-${two(day.getDate())}`;
}

/** The system's IANA time-zone name, else "UTC". */
export function systemTimeZone(): string {
  try {
    const zone = Intl.DateTimeFormat().resolvedOptions().timeZone;
    return typeof zone === 'string' && zone !== '' ? zone : 'UTC';
  } catch {
    return 'UTC';
  }
}

export type MatchProblem = 'crMatchNeedAll' | 'crMatchTooSoon' | 'crMatchOrder' | 'crMatchSameHour';

/** What keeps a window from being asked for, or null. Times compare as text, hours by their first two characters. */
export function checkMatchWindow(date: string, from: string, to: string, now: Date): MatchProblem | null {
  if (date === '' || from === '' || to === '') return 'crMatchNeedAll';
  if (date < localDate(now, 3)) return 'crMatchTooSoon';
  if (!(from < to)) return 'crMatchOrder';
  if (!(Number(to.slice(0, 2)) > Number(from.slice(0, 2)))) return 'crMatchSameHour';
  return null;
}

/** The matches still open: pending or approved, on today or later. */
export function openMatchCount(matches: readonly Record<string, unknown>[], now: Date): number {
  const today = localDate(now);
  return matches.filter(
    (match) => (match.status === 'pending' || match.status === 'approved')
      && typeof match.scheduledDate === 'string' && match.scheduledDate >= today,
  ).length;
}
