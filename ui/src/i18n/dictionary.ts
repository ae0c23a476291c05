import type { LanguageCode } from './languages';

/** Key → text; placeholders are written "{name}". */
export type Dictionary = Readonly<Record<string, string>>;

/** One dictionary family: a record per language it covers. */
export type DictionaryFamily = Readonly<Partial<Record<LanguageCode, Dictionary>>>;

/** The keys written out in a family's English record (never the record type's index). */
export type EnglishKeys<F> = F extends { en: infer E } ? keyof { [K in keyof E as string extends K ? never : K]: E[K] } & string : never;

/** One family as written in its file: the type check keeps the keys of its English record. */
export function family<F extends DictionaryFamily>(records: F): F {
  return records;
}

/** The families, in the order they merge. */
export interface DictionaryFamilies {
  base: DictionaryFamily;
  account: DictionaryFamily;
  patch: DictionaryFamily;
  streamTools: DictionaryFamily;
  creator: DictionaryFamily;
  effectTexts: DictionaryFamily;
  gameDescriptions: DictionaryFamily;
}
