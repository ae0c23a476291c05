import { describe, expect, it } from 'vitest';
import { makeTranslator } from '../../i18n/translator';
import '../editorTexts';
import { effectHint, effectLabel, groupedNumber, unitLabel } from './effectText';

const en = makeTranslator('en');
const tr = makeTranslator('tr');
const ENTRY = { effectLabels: { speedUp: { label: 'Tailwind', hint: 'Flies faster.' }, jump: { hint: '' } } };

describe('effectLabel and effectHint', () => {
  it.each([
    { name: "the catalogue's texts", effect: 'speedUp', label: 'Tailwind', hint: 'Flies faster.' },
    { name: 'ours for a generic id the catalogue leaves out', effect: 'pushDown', label: 'Push back', hint: 'Knocks the run back.' },
    { name: 'an empty catalogue hint falls to ours', effect: 'jump', label: 'Jump', hint: 'Makes the player jump.' },
    { name: 'an unknown id: itself and no hint', effect: 'rocketRain', label: 'rocketRain', hint: '' },
    { name: 'a key of the object prototype is no effect', effect: 'constructor', label: 'constructor', hint: '' },
  ])('$name', ({ effect, label, hint }) => {
    expect([effectLabel(en, ENTRY, effect), effectHint(en, ENTRY, effect)]).toEqual([label, hint]);
  });

  it('shows our texts in the chosen language and the catalogue English without a known key', () => {
    expect([effectLabel(tr, ENTRY, 'jump'), effectLabel(tr, ENTRY, 'speedUp')]).toEqual(['Zıpla', 'Tailwind']);
  });
});

describe('unitLabel and groupedNumber', () => {
  it.each([
    ['POINTS', 'Points'], ['seconds', 'Seconds'], ['SLICKS', 'Slicks'], ['WINS', 'WINS'], ['', ''],
  ])('%s → %s', (unit, label) => {
    expect(unitLabel(en, unit)).toBe(label);
  });

  it('groups as in en-US in every language', () => {
    expect([groupedNumber(80_000), groupedNumber(1_000_000), groupedNumber(12.5)]).toEqual(['80,000', '1,000,000', '12.5']);
  });
});
