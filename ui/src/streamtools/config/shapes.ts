// Field shapes shared by the record's parts.
import { z } from '../../native/validator';

/** A colour written #rrggbb. */
export const colour = (fallback: string) => z.string().regex(/^#[0-9a-fA-F]{6}$/).default(fallback);
export const ColourSchema = z.string().regex(/^#[0-9a-fA-F]{6}$/);

/** A number in the inclusive range, with its default. */
export const ranged = (min: number, max: number, fallback: number) => z.number().min(min).max(max).default(fallback);

/** A whole number in the inclusive range, with its default. */
export const wholeRanged = (min: number, max: number, fallback: number) => z.int().min(min).max(max).default(fallback);

export const flag = (fallback: boolean) => z.boolean().default(fallback);
export const text = (fallback = '') => z.string().default(fallback);
export const textList = () => z.array(z.string()).default(() => []);

/** A position and size in canvas units. */
export const RectSchema = z.object({
  x: z.number(),
  y: z.number(),
  w: z.number().positive(),
  h: z.number().positive(),
});
export type Rect = z.output<typeof RectSchema>;
