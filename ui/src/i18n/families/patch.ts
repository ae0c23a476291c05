// Patch family: later additions; its keys override the base and account families.
import { EMPTY_FAMILY, mergeFamilies } from './mergeFamilies';
import { PATCH_SIGN_IN } from './patch/signIn';
import { PATCH_GAMES } from './patch/games';

// Each screen area adds its file to this list (families/patch/<area>.ts).
export const PATCH = mergeFamilies(
  EMPTY_FAMILY,
  PATCH_SIGN_IN,
  PATCH_GAMES,
);
