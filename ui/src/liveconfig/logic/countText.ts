// Counts in the gift picker (the list, the price chips, the results) grouped the way the
// page's language groups digits, every one the same way.

const formats = new Map<string, Intl.NumberFormat | null>();

function numberFormat(locale: string): Intl.NumberFormat | null {
  if (!formats.has(locale)) {
    try {
      formats.set(locale, new Intl.NumberFormat(locale, { maximumFractionDigits: 0 }));
    } catch {
      formats.set(locale, null);
    }
  }
  return formats.get(locale) ?? null;
}

/** `n` with the locale's digit grouping; the plain number for a locale Intl refuses. */
export function countText(locale: string, n: number): string {
  return numberFormat(locale)?.format(n) ?? String(n);
}
