import { describe, expect, it } from 'vitest';
import { DEFAULT_BLOCK_WORDS, VoiceSettingsSchema } from '../../config';
import {
  DEFAULT_TEST_LINE,
  markedPreset,
  mergeBlockWords,
  offersDefault,
  playbackVolume,
  storedTestLine,
  testLineText,
  initialOf,
  voiceAfterSwitch,
  voiceChoices,
  voiceLanguage,
  voiceListKey,
  volumeOfPercent,
  volumePercent,
} from './voiceLogic';
import { partRanges, splitWords } from './wordParts';

const settings = (over: Partial<ReturnType<typeof VoiceSettingsSchema.parse>> = {}) => ({ ...VoiceSettingsSchema.parse({}), ...over });

describe('how much it talks', () => {
  it.each([
    [true, true, true, 'balanced'],
    [true, true, false, 'everything'],
    [true, false, false, 'gifts'],
    [true, false, true, 'gifts'],
    [false, true, true, 'chat'],
    [false, true, false, 'chat'],
    [false, false, false, null],
    [false, false, true, null],
  ])('gifts %s, comments %s, gifters only %s marks %s', (readGifts, readComments, gifterOnly, marked) => {
    expect(markedPreset({ readGifts, readComments, gifterOnly })?.id ?? null).toBe(marked);
  });
});

describe('the voice list', () => {
  const base = settings();
  it.each([
    ['engine', { engine: 'azure' as const }, true],
    ['Azure key', { azureKey: 'k' }, true],
    ['Azure region', { azureRegion: 'westeurope' }, true],
    ['piper model', { piperModel: 'ar.onnx' }, true],
    ['rate', { rate: 20 }, false],
    ['voice', { voice: 'other' }, false],
    ['piper path', { piperPath: 'C:/piper.exe' }, false],
  ])('a change of the %s reads it again: %s', (_name, change, reads) => {
    expect(voiceListKey({ ...base, ...change }) !== voiceListKey(base)).toBe(reads);
  });

  const listed = [{ id: 'a', label: 'Aria', lang: 'en-US' }, { id: 'h', label: 'Hamed', lang: 'ar-SA' }];
  it.each([
    ['a listed voice', listed, 'h', ['a', 'h'], []],
    ['an unlisted voice, added at the end', listed, 'zz', ['a', 'h', 'zz'], ['zz']],
    ['an empty list: only the current voice', [], 'zz', ['zz'], ['zz']],
  ])('offers %s', (_name, voices, chosen, ids, unlisted) => {
    const choices = voiceChoices(voices, chosen);
    expect(choices.map((c) => c.id)).toEqual(ids);
    expect(choices.filter((c) => c.unlisted).map((c) => c.id)).toEqual(unlisted);
  });
});

describe('the test line', () => {
  it.each([
    ['', DEFAULT_TEST_LINE, null, false],
    ['   ', DEFAULT_TEST_LINE, null, false],
    ['  Layla sent a Rose  ', 'Layla sent a Rose', '  Layla sent a Rose  ', true],
    [DEFAULT_TEST_LINE, DEFAULT_TEST_LINE, DEFAULT_TEST_LINE, false],
  ])('%j sends %j, stores %j, offers Default %s', (line, sent, stored, offers) => {
    expect([testLineText(line), storedTestLine(line), offersDefault(line)]).toEqual([sent, stored, offers]);
  });

  it.each([[0.5, 0.5], [1.7, 1], [-0.2, 0], [Number.NaN, 0]])('plays at volume %s as %s', (volume, played) => {
    expect(playbackVolume(volume)).toBe(played);
  });

  it.each([[0.9, 90], [0, 0], [1, 100], [0.555, 56]])('shows the volume %s as %s %%', (volume, percent) => {
    expect(volumePercent(volume)).toBe(percent);
    expect(volumeOfPercent(percent)).toBeCloseTo(Math.round(volume * 100) / 100);
  });
});

describe('the built-in block list', () => {
  it('holds 188 words, none twice', () => {
    expect(new Set(DEFAULT_BLOCK_WORDS).size).toBe(188);
  });

  it('merged twice leaves 188 plus the user\'s own, theirs first in order', () => {
    const own = ['zebra', 'fuck', 'apple'];
    const once = mergeBlockWords(own, DEFAULT_BLOCK_WORDS);
    const twice = mergeBlockWords(once, DEFAULT_BLOCK_WORDS);
    expect(twice).toEqual(once);
    expect(twice).toHaveLength(188 + 2);
    expect(twice.slice(0, 3)).toEqual(own);
  });

  it('fills an empty list with the whole list in its order', () => {
    expect(mergeBlockWords([], DEFAULT_BLOCK_WORDS)).toEqual([...DEFAULT_BLOCK_WORDS]);
  });
});

describe('an engine switch that loses the chosen voice', () => {
  const piper = [
    { id: 'en_US-amy-medium', label: 'Amy', lang: 'en-US' },
    { id: 'ar_JO-kareem-medium', label: 'Kareem', lang: 'ar-JO' },
    { id: 'ar_SA-fahad', label: 'Fahad', lang: 'ar-SA' },
  ];
  it.each([
    ['ar-SA-HamedNeural', 'ar-SA', 'ar_SA-fahad'],
    ['ar-EG-SalmaNeural', 'ar-EG', 'ar_JO-kareem-medium'],
    ['en-GB-RyanNeural', 'en-GB', 'en_US-amy-medium'],
    ['fr-FR-DeniseNeural', 'fr-FR', null],
    ['ar_JO-kareem-medium', 'ar-JO', null],
    ['mystery', '', null],
    [null, 'ar-SA', null],
  ])('%j (%j) becomes %j', (chosen, lang, next) => expect(voiceAfterSwitch(chosen, lang, piper)?.id ?? null).toBe(next));

  it('has no voice to take from an empty list', () => expect(voiceAfterSwitch('ar-SA-HamedNeural', 'ar-SA', [])).toBeNull());

  it.each([
    ['ar-SA-HamedNeural', [{ id: 'ar-SA-HamedNeural', label: 'Hamed', lang: 'ar-SA' }], 'ar-SA'],
    ['ar-SA-HamedNeural', [], 'ar-SA'],
    ['ar_JO-kareem-medium', [], 'ar-JO'],
    ['en-US-AriaNeural', [], 'en-US'],
    ['Microsoft David Desktop', [], ''],
  ])('the language of %j with %j is %j', (id, voices, lang) => expect(voiceLanguage(id, voices)).toBe(lang));
});

describe('a voice row\'s initial', () => {
  it.each([
    ['salma', 'S'],
    ['🎙️ Studio voice', '🎙️'],
    ['👩🏽‍🎤 Singer', '👩🏽‍🎤'],
    ['  hamed', 'H'],
    ['حامد', 'ح'],
    ['\u202Eevil', 'E'],
    ['', ''],
  ])('%j starts with %j', (label, initial) => expect(initialOf(label)).toBe(initial));
});

describe('a long block list in parts', () => {
  const words = (n: number) => Array.from({ length: n }, (_, i) => `w${i}`);
  it.each([
    [0, [0], [{ from: 1, to: 0 }]],
    [3, [3], [{ from: 1, to: 3 }]],
    [500, [500], [{ from: 1, to: 500 }]],
    [1_200, [500, 500, 200], [{ from: 1, to: 500 }, { from: 501, to: 1000 }, { from: 1001, to: 1200 }]],
  ])('%j words make parts of %j', (n, sizes, ranges) => {
    const parts = splitWords(words(n));
    expect(parts.map((part) => part.length)).toEqual(sizes);
    expect(parts.flat()).toEqual(words(n));
    expect(partRanges(parts)).toEqual(ranges);
  });

  it('numbers the parts by what they hold after an edit', () => {
    expect(partRanges([words(501), words(500)])).toEqual([{ from: 1, to: 501 }, { from: 502, to: 1001 }]);
  });
});
