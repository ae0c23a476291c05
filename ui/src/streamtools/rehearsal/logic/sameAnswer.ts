// Whether two answers of the bridge hold the same values: a poll that brings the shown state
// again keeps the shown object, so nothing drawn from it is drawn again.

/** Deep equality of two JSON values (objects by their own keys, arrays in order); stops at the first difference. */
export function sameAnswer(a: unknown, b: unknown): boolean {
  if (a === b) return true;
  if (typeof a !== 'object' || typeof b !== 'object' || a === null || b === null) return Number.isNaN(a) && Number.isNaN(b);
  if (Array.isArray(a) !== Array.isArray(b)) return false;
  if (Array.isArray(a)) {
    const other = b as unknown[];
    if (a.length !== other.length) return false;
    for (let i = 0; i < a.length; i += 1) if (!sameAnswer(a[i], other[i])) return false;
    return true;
  }
  const left = a as Record<string, unknown>;
  const right = b as Record<string, unknown>;
  const keys = Object.keys(left);
  if (keys.length !== Object.keys(right).length) return false;
  for (const key of keys) if (!Object.hasOwn(right, key) || !sameAnswer(left[key], right[key])) return false;
  return true;
}

/** The shown value when the new one holds the same values, else the new one. */
export const keptIfSame = <T>(shown: T, next: T): T => (sameAnswer(shown, next) ? shown : next);
