import { afterEach, describe, expect, it } from 'vitest';
import { applyDocumentLanguage, initialLanguage, languageDirection, saveLanguage } from './languages';

afterEach(() => localStorage.clear());

describe('initialLanguage', () => {
  it.each([
    { name: 'a stored language wins', stored: 'es', browser: 'tr-TR', expected: 'es' },
    { name: 'a stored unknown code is ignored', stored: 'de', browser: 'ru-RU', expected: 'ru' },
    { name: 'Egyptian Arabic selects Arabic', stored: null, browser: 'ar-EG', expected: 'ar' },
    { name: 'Brazilian Portuguese selects Portuguese', stored: null, browser: 'pt-BR', expected: 'pt' },
    { name: 'Latin-American Spanish selects Spanish', stored: null, browser: 'es-419', expected: 'es' },
    { name: 'an unknown browser language gives English', stored: 'de', browser: 'de-DE', expected: 'en' },
    { name: 'no browser language gives English', stored: null, browser: '', expected: 'en' },
  ])('$name', ({ stored, browser, expected }) => {
    if (stored) localStorage.setItem('zolvex.lang.v1', stored);
    expect(initialLanguage(browser)).toBe(expected);
  });

  it('starts in the language saved last', () => {
    saveLanguage('tr');
    expect(localStorage.getItem('zolvex.lang.v1')).toBe('tr');
    expect(initialLanguage('en-US')).toBe('tr');
  });
});

describe('direction', () => {
  it.each([
    ['ar', 'rtl'],
    ['en', 'ltr'],
    ['pt', 'ltr'],
    ['he', 'ltr'],
    ['', 'ltr'],
  ])('%s is %s', (code, dir) => {
    expect(languageDirection(code)).toBe(dir);
  });

  it('sets the document language and direction, and back', () => {
    applyDocumentLanguage('ar');
    expect([document.documentElement.lang, document.documentElement.dir]).toEqual(['ar', 'rtl']);
    applyDocumentLanguage('ru');
    expect([document.documentElement.lang, document.documentElement.dir]).toEqual(['ru', 'ltr']);
  });
});
