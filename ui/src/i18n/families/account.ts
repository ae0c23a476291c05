// Account family: legal acceptance, sign-in, account, greeting and empty-catalogue texts.
import { ACCOUNT_LEGAL } from './account/legal';
import { ACCOUNT_BROWSER } from './account/browser';
import { ACCOUNT_CLIENT } from './account/client';
import { ACCOUNT_EMAIL } from './account/email';
import { ACCOUNT_PHONE } from './account/phone';
import { ACCOUNT_SIGN_IN } from './account/signIn';
import { ACCOUNT_TIKTOK } from './account/tiktok';
import { EMPTY_FAMILY, mergeFamilies } from './mergeFamilies';

// Each screen area adds its file to this list (families/account/<area>.ts).
export const ACCOUNT = mergeFamilies(
  EMPTY_FAMILY,
  ACCOUNT_SIGN_IN,
  ACCOUNT_PHONE,
  ACCOUNT_EMAIL,
  ACCOUNT_BROWSER,
  ACCOUNT_TIKTOK,
  ACCOUNT_LEGAL,
  ACCOUNT_CLIENT,
);
