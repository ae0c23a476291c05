import { describe, expect, it } from 'vitest';
import { countText } from './countText';

describe('countText', () => {
  it.each([
    { locale: 'en', n: 20000, text: '20,000' },
    { locale: 'en', n: 19800, text: '19,800' },
    { locale: 'en', n: 999, text: '999' },
    { locale: 'ru', n: 20000, text: '20\u00a0000' },
    { locale: 'pt-BR', n: 20000, text: '20.000' },
    { locale: 'tr', n: 20000, text: '20.000' },
    { locale: 'ar-u-nu-latn', n: 20000, text: '20,000' },
    { locale: 'not a locale!', n: 20000, text: '20000' },
  ])('$n in $locale → $text', ({ locale, n, text }) => {
    expect(countText(locale, n)).toBe(text);
  });
});
