// Account family: legal acceptance, sign-in, account, greeting and empty-catalogue texts.
import type { DictionaryFamily } from '../dictionary';
import { ACCOUNT_LEGAL } from './account/legal';
import { mergeFamilies } from './mergeFamilies';

const ACCOUNT_FOUNDATION: DictionaryFamily = {
  en: {},
  ar: {},
  tr: {},
  es: {},
  ru: {},
  pt: {},
};

// Each screen area adds its file to this list (families/account/<area>.ts).
export const ACCOUNT: DictionaryFamily = mergeFamilies(
  ACCOUNT_FOUNDATION,
  ACCOUNT_LEGAL,
);
