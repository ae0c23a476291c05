// Typed values of the widget editor's fields.

/** A complete #rrggbb colour. */
export const isColour = (text: string) => /^#[0-9a-fA-F]{6}$/.test(text);

/**
 * The value a number field stores when it is left: the typed number (in the shown unit)
 * within the range, times the stored unit; none when nothing usable was typed.
 */
export function leftNumber(typed: string, min: number, max: number, scale = 1, whole = false): number | null {
  if (typed.trim() === '') return null;
  const n = Number(typed);
  if (!Number.isFinite(n)) return null;
  const inRange = Math.min(max, Math.max(min, n));
  const stored = inRange * scale;
  return whole ? Math.round(stored) : Math.round(stored * 1000) / 1000;
}
