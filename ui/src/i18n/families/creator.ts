// Creator family: the creator panes, in English and Arabic only; the other
// languages fall back to English.
import { family } from '../dictionary';
import { mergeFamilies } from './mergeFamilies';

const CREATOR_FOUNDATION = family({
  en: {},
  ar: {},
  tr: {},
  es: {},
  ru: {},
  pt: {},
});

// Each screen area adds its file to this list (families/creator/<area>.ts).
export const CREATOR = mergeFamilies(
  CREATOR_FOUNDATION,
);
