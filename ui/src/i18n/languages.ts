import { STORAGE_KEYS } from '../shared/storageKeys';
import { readStored, writeStored } from '../shared/storage';

export type Direction = 'ltr' | 'rtl';

/** The page's languages, in menu order. */
export const LANGUAGES = [
  { code: 'en', label: 'English', dir: 'ltr' },
  { code: 'ar', label: 'العربية', dir: 'rtl' },
  { code: 'tr', label: 'Türkçe', dir: 'ltr' },
  { code: 'es', label: 'Español', dir: 'ltr' },
  { code: 'ru', label: 'Русский', dir: 'ltr' },
  { code: 'pt', label: 'Português', dir: 'ltr' },
] as const satisfies readonly { code: string; label: string; dir: Direction }[];

export type LanguageCode = (typeof LANGUAGES)[number]['code'];

export function isLanguageCode(value: unknown): value is LanguageCode {
  return LANGUAGES.some((language) => language.code === value);
}

/**
 * The language to start in: the stored one when it is one of ours, else the browser
 * language's first two letters when those are one of ours, else English.
 */
export function initialLanguage(browserLanguage: string = globalThis.navigator?.language ?? ''): LanguageCode {
  const stored = readStored(STORAGE_KEYS.language);
  if (isLanguageCode(stored)) return stored;
  const prefix = browserLanguage.slice(0, 2).toLowerCase();
  return isLanguageCode(prefix) ? prefix : 'en';
}

export function saveLanguage(code: LanguageCode): void {
  writeStored(STORAGE_KEYS.language, code);
}

/** "rtl" for a right-to-left language, "ltr" for every other value. */
export function languageDirection(code: string): Direction {
  return LANGUAGES.find((language) => language.code === code)?.dir ?? 'ltr';
}

/** Sets the document's language and direction attributes. */
export function applyDocumentLanguage(code: LanguageCode, root: HTMLElement = document.documentElement): void {
  root.lang = code;
  root.dir = languageDirection(code);
}
