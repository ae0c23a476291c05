// The language the creator backend is asked to answer in.

const BACKEND_LANGUAGES: Readonly<Record<string, string>> = {
  es: 'es-419',
  ar: 'ar',
  tr: 'tr',
  en: 'en',
  pt: 'pt-BR',
  ru: 'ru',
};

/** The backend's language for a UI language code: its primary part mapped, else the code as given. */
export function backendLanguage(code: string): string {
  const trimmed = code.trim();
  const primary = trimmed.toLowerCase().split('-')[0];
  if (Object.hasOwn(BACKEND_LANGUAGES, primary)) return BACKEND_LANGUAGES[primary];
  return trimmed === '' ? 'en' : trimmed;
}

/** The query parameter lang of a UI language: "lang=" and the first 12 characters, encoded. */
export function langParam(code: string): string {
  return `lang=${encodeURIComponent([...backendLanguage(code)].slice(0, 12).join(''))}`;
}
