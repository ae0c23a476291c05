// Texts the overlay shows in the record's content language, kept in English and Arabic.
import { z } from '../../native/validator';

export const BilingualTextSchema = z.object({
  en: z.string().default(''),
  ar: z.string().default(''),
});

export type BilingualText = z.output<typeof BilingualTextSchema>;

/** A bilingual field whose absence gives the given pair. */
export function bilingualField(fallback: BilingualText) {
  return BilingualTextSchema.default(() => ({ ...fallback }));
}

/**
 * The text a screen shows: Arabic first when the page runs right to left, else English;
 * then the other language; then "None".
 */
export function bilingualDisplay(text: Partial<BilingualText> | null | undefined, dir: 'ltr' | 'rtl'): string {
  const [first, second] = dir === 'rtl' ? [text?.ar, text?.en] : [text?.en, text?.ar];
  return first || second || 'None';
}
