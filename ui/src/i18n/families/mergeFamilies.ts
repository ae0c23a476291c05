import { family, type Dictionary, type DictionaryFamily, type EnglishKeys } from '../dictionary';
import type { LanguageCode } from '../languages';

/** Every language with no text yet: the first part of a merged family, so that each language is there. */
export const EMPTY_FAMILY = family({ en: {}, ar: {}, tr: {}, es: {}, ru: {}, pt: {} });

/**
 * One family from several area files: each screen area keeps its keys in a file of its own
 * (families/<family>/<area>.ts) and the family lists them here. A key given twice keeps the
 * last text.
 */
export function mergeFamilies<P extends DictionaryFamily[]>(...parts: P): DictionaryFamily & { en: Readonly<Record<EnglishKeys<P[number]>, string>> } {
  const merged: Partial<Record<LanguageCode, Record<string, string>>> = {};
  for (const part of parts) {
    for (const [language, texts] of Object.entries(part) as [LanguageCode, Dictionary][]) {
      merged[language] = { ...(merged[language] ?? {}), ...texts };
    }
  }
  return merged as DictionaryFamily & { en: Readonly<Record<EnglishKeys<P[number]>, string>> };
}
