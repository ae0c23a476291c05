// Where "Verify age" takes the creator: TikTok's date-of-birth check. A build
// setting (VITE_ZL_VERIFY_AGE_URL); anything but an https address falls back to ours.
const DEFAULT_VERIFY_AGE_URL = 'https://support.tiktok.com/en/account-and-privacy/account-information/date-of-birth';

export function verifyAgeUrl(setting: string | undefined): string {
  const value = setting?.trim() ?? '';
  try {
    return new URL(value).protocol === 'https:' ? value : DEFAULT_VERIFY_AGE_URL;
  } catch {
    return DEFAULT_VERIFY_AGE_URL;
  }
}

export const VERIFY_AGE_URL = verifyAgeUrl((import.meta.env as { VITE_ZL_VERIFY_AGE_URL?: string }).VITE_ZL_VERIFY_AGE_URL);
