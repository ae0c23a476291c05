import type { LanguageCode } from './languages';

/** Key → text; placeholders are written "{name}". */
export type Dictionary = Readonly<Record<string, string>>;

/** One dictionary family: a record per language it covers. */
export type DictionaryFamily = Readonly<Partial<Record<LanguageCode, Dictionary>>>;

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
