// Patch family: later additions; its keys override the base and account families.
import { family } from '../dictionary';
import { mergeFamilies } from './mergeFamilies';
import { PATCH_SIGN_IN } from './patch/signIn';
import { PATCH_GAMES } from './patch/games';

const PATCH_FOUNDATION = family({
  en: {},
  ar: {},
  tr: {},
  es: {},
  ru: {},
  pt: {},
});

// Each screen area adds its file to this list (families/patch/<area>.ts).
export const PATCH = mergeFamilies(
  PATCH_FOUNDATION,
  PATCH_SIGN_IN,
  PATCH_GAMES,
);
