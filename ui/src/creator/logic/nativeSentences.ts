// The sentences the native creator client fails with, and the page's own
// text for each: they are English machine sentences, never shown as they are.
import type { TextKey } from '../../i18n/translator';

const NATIVE_SENTENCES: Readonly<Record<string, TextKey>> = {
  'could not reach the server': 'crOffline',
  'the server did not answer in time': 'crOffline',
  'the answer was too large': 'crTooLarge',
  'the answer could not be read': 'crUnreadable',
  'the server sent something this app could not read': 'crUnreadable',
  'the request failed': 'crRequestFailed',
  'that is too large to send': 'crTooLargeToSend',
  'that is longer than either field can be': 'crFieldsTooLong',
  'that is not a phone number this app can use': 'crPhoneUnusable',
  'that session cannot be used here': 'crSessionUnusable',
};

/** The page's text for a native sentence, null for any other text. */
export function nativeSentenceKey(text: string | null | undefined): TextKey | null {
  if (typeof text !== 'string') return null;
  const sentence = text.trim();
  return Object.hasOwn(NATIVE_SENTENCES, sentence) ? NATIVE_SENTENCES[sentence] : null;
}

/** A connect refusal that trying again with the same session cannot change. */
export function isFinalRefusal(text: string | null | undefined): boolean {
  const key = nativeSentenceKey(text);
  return key === 'crPhoneUnusable' || key === 'crSessionUnusable';
}

/** The phone as creator_connect takes it: spaces, dashes, dots and brackets left out, one leading "+" kept. */
export function connectablePhone(phone: string | null | undefined): string {
  const trimmed = (phone ?? '').trim();
  const plus = trimmed.startsWith('+') ? '+' : '';
  return plus + trimmed.slice(plus.length).replace(/[\s\-.()[\]{}\u00a0]/g, '');
}
