// The number a freely typed number field stores when it is committed (left, or Enter).

export interface NumberRange {
  min: number;
  max: number;
  /** Stored units per shown unit (1000 for seconds shown of milliseconds stored); 1 by default. */
  scale?: number;
  /** Whole stored numbers only; true by default when the scale is 1. */
  whole?: boolean;
}

/**
 * The typed number (in the shown unit) kept within the range, times the stored unit; null
 * when nothing usable was typed, so the field shows the stored value again.
 */
export function committedNumber(typed: string, { min, max, scale = 1, whole = scale === 1 }: NumberRange): number | null {
  if (typed.trim() === '') return null;
  const n = Number(typed.trim());
  if (!Number.isFinite(n)) return null;
  const stored = Math.min(max, Math.max(min, n)) * scale;
  return whole ? Math.round(stored) : Math.round(stored * 1000) / 1000;
}

/** The stored value as the field shows it, in the shown unit. */
export const shownNumber = (value: number, scale = 1): string => String(Math.round((value / scale) * 1000) / 1000);

export interface Commit {
  /** The value kept after the commit, in the stored unit. */
  stored: number;
  /** What the field shows after the commit. */
  shown: string;
  /** The typed text was no number: the old value stays and the field is marked. */
  refused: boolean;
}

/** A typed text committed over the stored value: kept in range, or refused with the old value kept. */
export function commitTyped(typed: string, stored: number, range: NumberRange): Commit {
  const next = committedNumber(typed, range);
  const kept = next ?? stored;
  return { stored: kept, shown: shownNumber(kept, range.scale), refused: next === null };
}
