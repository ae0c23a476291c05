// Creator family: the creator panes, in English and Arabic only; the other
// languages fall back to English.
import type { DictionaryFamily } from '../dictionary';

export const CREATOR: DictionaryFamily = {
  en: {},
  ar: {},
  tr: {},
  es: {},
  ru: {},
  pt: {},
};
