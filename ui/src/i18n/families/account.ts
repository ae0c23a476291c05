// Account family: legal acceptance, sign-in, account, greeting and empty-catalogue texts.
import type { DictionaryFamily } from '../dictionary';

export const ACCOUNT: DictionaryFamily = {
  en: {},
  ar: {},
  tr: {},
  es: {},
  ru: {},
  pt: {},
};
