// Phone numbers as the backend wants them (E.164-like "+<digits>") and as the
// sign-in screen shows them back.

/** International calling codes, tried in this order (three digits, then two, then 1 and 7). */
export const COUNTRY_CODES: readonly string[] = (
  '211 212 213 216 218 220 221 222 223 224 225 226 227 228 229 230 231 232 233 234 235 236 237 238 ' +
  '239 240 241 242 243 244 245 246 247 248 249 250 251 252 253 254 255 256 257 258 260 261 262 263 ' +
  '264 265 266 267 268 269 290 291 297 298 299 350 351 352 353 354 355 356 357 358 359 370 371 372 ' +
  '373 374 375 376 377 378 379 380 381 382 383 385 386 387 389 420 421 423 500 501 502 503 504 505 ' +
  '506 507 508 509 590 591 592 593 594 595 596 597 598 599 670 672 673 674 675 676 677 678 679 680 ' +
  '681 682 683 685 686 687 688 689 690 691 692 850 852 853 855 856 870 880 886 960 961 962 963 964 ' +
  '965 966 967 968 970 971 972 973 974 975 976 977 992 993 994 995 996 998 20 27 30 31 32 33 34 36 ' +
  '39 40 41 43 44 45 46 47 48 49 51 52 53 54 55 56 57 58 60 61 62 63 64 65 66 81 82 84 86 90 91 92 ' +
  '93 94 95 98 1 7 ' +
  ''
).trim().split(' ');

/** The code a number without one gets, in place of one leading 0. */
export const DEFAULT_COUNTRY_CODE = '961';

const digitsOf = (text: string) => text.replace(/\D/g, '');

/**
 * "+" and digits: "00" or "+" keep the code that follows; bare digits keep a code
 * they begin with only when they are long enough to carry one (10 digits and the
 * code's length + 6); anything else gets 961 in place of one leading 0.
 */
export function normalisePhone(input: string): string {
  const kept = input.replace(/[^\d+]/g, '');
  if (kept === '') return '';
  if (kept.startsWith('00')) return `+${digitsOf(kept.slice(2))}`;
  if (kept.startsWith('+')) return `+${digitsOf(kept.slice(1))}`;
  const digits = digitsOf(kept);
  const code = COUNTRY_CODES.find((c) => digits.startsWith(c));
  if (code && digits.length >= 10 && digits.length >= code.length + 6) return `+${digits}`;
  return `+${DEFAULT_COUNTRY_CODE}${digits.startsWith('0') ? digits.slice(1) : digits}`;
}

/** A number is accepted when its normalised form has at least 8 digits. */
export function isAcceptedPhone(input: string): boolean {
  return digitsOf(normalisePhone(input)).length >= 8;
}

/** "+<code> <groups of three counted from the end>"; "" under 4 characters; the normalised text without a known code. */
export function formatPhone(input: string): string {
  const normalised = normalisePhone(input);
  if (normalised.length < 4) return '';
  const digits = digitsOf(normalised);
  const code = COUNTRY_CODES.find((c) => digits.startsWith(c));
  if (!code) return normalised;
  const rest = digits.slice(code.length);
  const groups: string[] = [];
  for (let end = rest.length; end > 0; end -= 3) groups.unshift(rest.slice(Math.max(0, end - 3), end));
  return groups.length ? `+${code} ${groups.join(' ')}` : `+${code}`;
}

/** The display form shown under the field: only when there is one and it differs from what was typed. */
export function phonePreview(input: string): string {
  const shown = formatPhone(input);
  return shown !== '' && shown !== input.trim() ? shown : '';
}
