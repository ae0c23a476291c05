const UNITS = [
  { size: 1_000_000_000, letter: 'B' },
  { size: 1_000_000, letter: 'M' },
  { size: 1000, letter: 'K' },
] as const;

/** A compact count: 1500 → "1.5K", 999,999 → "999.9K", -2,000,000 → "-2M"; rounded down, never up. */
export function formatCount(value: number): string {
  if (!Number.isFinite(value)) return '0';
  const n = Math.trunc(value);
  const size = Math.abs(n);
  if (size < 1000) return String(n === 0 ? 0 : n);
  const unit = UNITS.find((u) => u.size <= size)!;
  const tenths = Math.floor((size * 10) / unit.size);
  const whole = Math.floor(tenths / 10);
  const fraction = tenths % 10;
  const text = fraction === 0 ? String(whole) : `${whole}.${fraction}`;
  return `${n < 0 ? '-' : ''}${text}${unit.letter}`;
}
