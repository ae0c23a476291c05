import { describe, expect, it } from 'vitest';
import { translateCatalogueText } from './catalogueText';
import type { DictionaryFamilies } from './dictionary';
import { makeTranslator } from './translator';

const FAMILIES: DictionaryFamilies = {
  base: { en: {} },
  account: {},
  patch: {},
  streamTools: {},
  creator: {},
  effectTexts: { es: { fxJump: 'Salta más alto' } },
  gameDescriptions: { es: { gdOrbit: 'Un juego de órbitas.' } },
};
const EFFECTS = new Map([['Jump higher', 'fxJump'], ['Spin', 'fxSpin']]);
const DESCRIPTIONS = new Map([['A game of orbits.', 'gdOrbit']]);

describe('translateCatalogueText', () => {
  const es = makeTranslator('es', FAMILIES);
  const tr = makeTranslator('tr', FAMILIES);

  it.each([
    { name: 'a known text is translated', t: es, text: 'Jump higher', expected: 'Salta más alto' },
    { name: 'a text the table does not know stays English', t: es, text: 'Fly', expected: 'Fly' },
    { name: 'a known key without translation stays English', t: es, text: 'Spin', expected: 'Spin' },
    { name: 'a language without the family stays English', t: tr, text: 'Jump higher', expected: 'Jump higher' },
  ])('$name', ({ t, text, expected }) => {
    expect(translateCatalogueText(t, text, EFFECTS)).toBe(expected);
  });

  it('looks a description up without its surrounding white space and keeps it when untranslated', () => {
    const padded = '\n  A game of orbits.  \n';
    expect(translateCatalogueText(es, padded, DESCRIPTIONS, padded.trim())).toBe('Un juego de órbitas.');
    expect(translateCatalogueText(tr, padded, DESCRIPTIONS, padded.trim())).toBe(padded);
  });
});
