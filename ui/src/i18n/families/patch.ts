// Patch family: later additions; its keys override the base and account families.
import type { DictionaryFamily } from '../dictionary';

export const PATCH: DictionaryFamily = {
  en: {},
  ar: {},
  tr: {},
  es: {},
  ru: {},
  pt: {},
};
