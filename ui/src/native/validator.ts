import { z } from 'zod';

// The page runs under a policy without 'unsafe-eval'; keep the validator from
// probing for code generation.
z.config({ jitless: true });

export { z };

/** The value when it matches the schema, else null (with a console warning naming what was read). */
export function parseOrNull<T>(schema: z.ZodType<T>, value: unknown, what: string): T | null {
  const result = schema.safeParse(value);
  if (result.success) return result.data;
  console.warn(`[zolvex] unexpected ${what}`, result.error.issues);
  return null;
}

/** The elements of a list that match the schema; anything but a list gives an empty list. */
export function parseList<T>(schema: z.ZodType<T>, value: unknown, what: string): T[] {
  if (!Array.isArray(value)) return [];
  const items: T[] = [];
  for (const element of value) {
    const parsed = parseOrNull(schema, element, what);
    if (parsed !== null) items.push(parsed);
  }
  return items;
}
