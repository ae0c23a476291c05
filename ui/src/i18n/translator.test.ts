import { describe, expect, it } from 'vitest';
import type { DictionaryFamilies } from './dictionary';
import { HOTKEY_ACTIONS } from '../shared/hotkeys';
import { DICTIONARY_FAMILIES } from './families';
import { LANGUAGES } from './languages';
import { GAME_DETAIL } from './families/gameDetail';
import { GIFT_TABLE } from './families/giftTable';
import { LIVE_EDITOR } from './families/liveEditor';
import { REPAIR } from './families/repair';
import { SETTINGS_TEXTS } from './families/settings';
import { CREATOR_PANE_TEXTS } from './families/creatorPanes';
import { CREATOR_ASSISTANT } from './families/creator/assistant';
import { STREAM_TOOLS_SCREENS } from './families/streamToolsScreens';
import { addLaterFamily, lookupTable, makeTranslator, runtimeKey } from './translator';
import { STREAM_TOOLS_ACTIONS } from './families/streamTools/actions';
import { STREAM_TOOLS_MEDIA } from './families/streamTools/media';
import { STREAM_TOOLS_PRESETS } from './families/streamTools/presets';
import { STREAM_TOOLS_QUICK_PANEL } from './families/streamTools/quickpanel';
import { STREAM_TOOLS_REHEARSAL } from './families/streamTools/rehearsal';
import { STREAM_TOOLS_REPORTS } from './families/streamTools/reports';
import { STREAM_TOOLS_SCENES } from './families/streamTools/scenes';
import { STREAM_TOOLS_SETUP } from './families/streamTools/setup';
import { STREAM_TOOLS_VOICE } from './families/streamTools/voice';
import { STREAM_TOOLS_WORKSPACE } from './families/streamTools/workspace';

// A small set of families where every merge step leaves a visible trace.
const FIXTURE: DictionaryFamilies = {
  base: {
    en: { greet: 'Hello', shared: 'base en', onlyBase: 'base only', twice: '{n} of {n}', mixed: '{n} left, {m} known' },
    tr: { greet: 'Merhaba', shared: 'base tr' },
  },
  account: { en: { shared: 'account en', account: 'Account' }, tr: { shared: 'account tr' } },
  patch: { en: { shared: 'patch en' }, tr: {} },
  streamTools: { en: {}, tr: {} },
  creator: { en: { crTitle: 'Creator' }, ar: { crTitle: 'المبدع' } },
  effectTexts: { tr: { fxJump: 'Zıpla', shared: 'effect tr' } },
  gameDescriptions: { tr: { gdOrbit: 'Yörünge' } },
};

describe('makeTranslator', () => {
  it.each([
    { name: 'a later English family replaces an earlier key', code: 'en', key: 'shared', text: 'patch en' },
    { name: 'the language layer wins over the English base', code: 'tr', key: 'greet', text: 'Merhaba' },
    { name: 'the last language family wins within the layer', code: 'tr', key: 'shared', text: 'effect tr' },
    { name: 'a key the language lacks falls back to English', code: 'tr', key: 'account', text: 'Account' },
    { name: 'creator keys are translated in Arabic', code: 'ar', key: 'crTitle', text: 'المبدع' },
    { name: 'effect texts reach the language layer', code: 'tr', key: 'fxJump', text: 'Zıpla' },
    { name: 'effect texts have no English', code: 'en', key: 'fxJump', text: 'fxJump' },
    { name: 'a key no family holds gives itself', code: 'ar', key: 'noSuchKey', text: 'noSuchKey' },
  ] as const)('$name', ({ code, key, text }) => {
    expect(makeTranslator(code, FIXTURE)(runtimeKey(key))).toBe(text);
  });

  it('fills placeholders: every occurrence, unknown ones left, values made text', () => {
    const t = makeTranslator('en', FIXTURE);
    expect(t(runtimeKey('twice'), { n: 3 })).toBe('3 of 3');
    expect(t(runtimeKey('mixed'), { n: 2 })).toBe('2 left, {m} known');
    expect(t(runtimeKey('mixed'), { m: 'x', n: 0 })).toBe('0 left, x known');
    expect(t(runtimeKey('greet'), { unused: 1 })).toBe('Hello');
  });

  it('does not read keys off the object prototype', () => {
    expect(makeTranslator('en', FIXTURE)(runtimeKey('constructor'))).toBe('constructor');
  });

  it('takes only keys of the English dictionary in the type check', () => {
    const t = makeTranslator('en');
    // @ts-expect-error: no family's English record holds this key
    expect(t('unknownKey')).toBe('unknownKey');
    expect(t('cancel2')).not.toBe('cancel2');
  });
});

describe('a later family', () => {
  const later = { en: { lfGreet: 'Later hello', greet: 'not this' }, tr: { lfGreet: 'Sonra merhaba' } };
  it.each([
    { name: 'its own language', code: 'tr', key: 'lfGreet', text: 'Sonra merhaba' },
    { name: 'its English where the language lacks the key', code: 'ru', key: 'lfGreet', text: 'Later hello' },
    { name: "never over a key of the start's families", code: 'tr', key: 'greet', text: 'Merhaba' },
  ] as const)('reaches a translator made before it: $name', ({ code, key, text }) => {
    const t = makeTranslator(code, FIXTURE);
    addLaterFamily(later);
    expect(t(runtimeKey(key))).toBe(text);
  });
});

describe('the dictionaries', () => {
  const placeholders = (text: string) => [...text.matchAll(/\{(\w+)\}/g)].map((m) => m[1]).sort();
  const english = { ...DICTIONARY_FAMILIES.base.en, ...DICTIONARY_FAMILIES.account.en, ...DICTIONARY_FAMILIES.patch.en };

  it.each(LANGUAGES.map((l) => l))('$code carries its locale, direction and short code', (language) => {
    const t = makeTranslator(language.code);
    expect(t('dir')).toBe(language.dir);
    expect(t('code')).toBe(language.code.toUpperCase());
    expect(() => new Intl.DateTimeFormat(t('locale'))).not.toThrow();
  });

  it.each(LANGUAGES.filter((l) => l.code !== 'en'))('$code translates every English key with the same placeholders', ({ code }) => {
    const own = { ...DICTIONARY_FAMILIES.base[code], ...DICTIONARY_FAMILIES.account[code], ...DICTIONARY_FAMILIES.patch[code] };
    expect(Object.keys(own).sort()).toEqual(Object.keys(english).sort());
    for (const [key, text] of Object.entries(own)) {
      expect({ key, placeholders: placeholders(text) }).toEqual({ key, placeholders: placeholders(english[key]) });
    }
  });

  // Every family, language by language: the same keys and placeholders as the family's
  // English (or, for a family without English, as its first language). The families
  // with an English base are in all six languages; the others wherever they are given.
  const EVERY_LANGUAGE = new Set<keyof DictionaryFamilies>(['base', 'account', 'patch', 'streamTools', 'creator']);
  const familyCases = (Object.keys(DICTIONARY_FAMILIES) as (keyof DictionaryFamilies)[]).flatMap((family) =>
    LANGUAGES.map(({ code }) => ({ family, code })));

  it.each(familyCases)('$family in $code holds the keys and placeholders of the family', ({ family, code }) => {
    const records = DICTIONARY_FAMILIES[family];
    const reference = records.en ?? Object.values(records)[0] ?? {};
    const own = records[code];
    if (!own) {
      expect(EVERY_LANGUAGE.has(family) ? `${family} lacks ${code}` : 'optional').toBe('optional');
      return;
    }
    expect(Object.keys(own).sort()).toEqual(Object.keys(reference).sort());
    for (const [key, text] of Object.entries(own)) {
      expect({ key, placeholders: placeholders(text) }).toEqual({ key, placeholders: placeholders(reference[key]) });
    }
  });

  // The families a later chunk lays in: all six languages, the English keys and placeholders,
  // and no key the start's families already hold.
  const LATER = { liveEditor: LIVE_EDITOR, repair: REPAIR, gameDetail: GAME_DETAIL, giftTable: GIFT_TABLE, settings: SETTINGS_TEXTS, creatorPanes: CREATOR_PANE_TEXTS, creatorAssistant: CREATOR_ASSISTANT, streamToolsScreens: STREAM_TOOLS_SCREENS };
  const laterCases = Object.entries(LATER).flatMap(([name, records]) => LANGUAGES.map(({ code }) => ({ name, records, code })));
  it.each(laterCases)('later family $name in $code holds the keys and placeholders of its English', ({ records, code }) => {
    const own = records[code];
    expect(own).toBeDefined();
    expect(Object.keys(own ?? {}).sort()).toEqual(Object.keys(records.en).sort());
    for (const [key, text] of Object.entries(own ?? {})) {
      expect({ key, placeholders: placeholders(text) }).toEqual({ key, placeholders: placeholders((records.en as Record<string, string>)[key]) });
    }
    const start = lookupTable(code);
    expect(Object.keys(records.en).filter((key) => Object.hasOwn(start, key))).toEqual([]);
  });

  // Merged families keep the last text of a key given twice, so two areas that picked the same
  // key would show one area's text on the other's screen.
  it('no key of the stream tools is in two area files', () => {
    const areas = {
      workspace: STREAM_TOOLS_WORKSPACE, presets: STREAM_TOOLS_PRESETS, setup: STREAM_TOOLS_SETUP, actions: STREAM_TOOLS_ACTIONS,
      scenes: STREAM_TOOLS_SCENES, media: STREAM_TOOLS_MEDIA, voice: STREAM_TOOLS_VOICE, quickpanel: STREAM_TOOLS_QUICK_PANEL,
      rehearsal: STREAM_TOOLS_REHEARSAL, reports: STREAM_TOOLS_REPORTS,
    };
    const owners = new Map<string, string[]>();
    for (const [area, records] of Object.entries(areas)) {
      for (const key of Object.keys(records.en)) owners.set(key, [...(owners.get(key) ?? []), area]);
    }
    expect([...owners].filter(([, list]) => list.length > 1)).toEqual([]);
  });

  it('a key two later families both hold has the same English text in each', () => {
    const texts = new Map<string, Set<string>>();
    for (const records of Object.values(LATER)) {
      for (const [key, text] of Object.entries(records.en as Record<string, string>)) texts.set(key, (texts.get(key) ?? new Set()).add(text));
    }
    expect([...texts].filter(([, set]) => set.size > 1).map(([key, set]) => [key, [...set]])).toEqual([]);
  });

  it.each(LANGUAGES.map(({ code }) => code))('%s holds every creator key in its own words', (code) => {
    const { en = {}, [code]: own = {} } = DICTIONARY_FAMILIES.creator;
    expect(Object.keys(own).sort()).toEqual(Object.keys(en).sort());
    if (code !== 'en') expect(makeTranslator(code)('crTabRewards')).not.toBe(en.crTabRewards);
  });
});

describe('the keys the page asks for', () => {
  const sources = import.meta.glob(['../**/*.{ts,tsx}', '!../**/*.test.{ts,tsx}'], {
    query: '?raw',
    import: 'default',
    eager: true,
  }) as Record<string, string>;
  const literalKeys = Object.values(sources).flatMap((text) => [...text.matchAll(/\bt\('(\w+)'/g)].map((m) => m[1]));
  const hotkeyKeys = HOTKEY_ACTIONS.flatMap((a) => [a.label, a.hint]);

  it('all have an English text', () => {
    for (const later of [LIVE_EDITOR, REPAIR, GAME_DETAIL, GIFT_TABLE, SETTINGS_TEXTS, CREATOR_PANE_TEXTS, CREATOR_ASSISTANT, STREAM_TOOLS_SCREENS]) addLaterFamily(later);
    const t = makeTranslator('en');
    expect(literalKeys.length).toBeGreaterThan(0);
    const missing = [...new Set([...literalKeys, ...hotkeyKeys])].filter((key) => t(runtimeKey(key)) === key);
    expect(missing).toEqual([]);
  });
});
