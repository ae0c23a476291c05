import { describe, expect, it } from 'vitest';
import type { DictionaryFamily } from './dictionary';
import { DICTIONARY_FAMILIES } from './families';

// The launcher's web view shapes each Arabic word on its own and moves the whole word by
// the vertical offset of its first drawn glyph: a word ending in a placed mark (a tanween
// or a haraka on its last letter, or a mark between lam and alef, which ligate) sits above
// or below the line beside the words around it. Our Arabic texts are written unvocalised
// there, as interface Arabic usually is; marks inside a word stay.
const MARK = '\u064B-\u0652';
const LETTER = '\u0621-\u064A\u066E-\u06D3';
const WORD_FINAL_MARK = new RegExp(`[${MARK}]+(?![${MARK}${LETTER}])`, 'u');
const MARK_IN_LAM_ALEF = new RegExp(`\u0644[${MARK}]+[\u0622\u0623\u0625\u0627]`, 'u');

/** Why a text would be drawn off its line, or null. */
function offLineMark(text: string): string | null {
  if (WORD_FINAL_MARK.test(text)) return 'a mark on a word\'s last letter';
  if (MARK_IN_LAM_ALEF.test(text)) return 'a mark between lam and alef';
  return null;
}

describe('Arabic texts sit on one line in the web view', () => {
  it.each([
    ['أهلًا {name}', 'a mark between lam and alef'],
    ['أهلاً', 'a mark on a word\'s last letter'],
    ['جارٍ الحساب…', 'a mark on a word\'s last letter'],
    ['مقارنةً بالأمس', 'a mark on a word\'s last letter'],
    ['أهلا {name}', null],
    ['هذا يشغّل قواعدك فعلا', null],
    ['شكرًا لك', null],
  ])('%s → %s', (text, why) => {
    expect(offLineMark(text)).toBe(why);
  });

  it('holds for every Arabic text of the page', () => {
    const offLine = Object.values(DICTIONARY_FAMILIES).flatMap((family: DictionaryFamily) =>
      Object.entries(family.ar ?? {}).filter(([, text]) => offLineMark(text) !== null).map(([key, text]) => `${key}: ${text}`));
    expect(offLine).toEqual([]);
  });
});
