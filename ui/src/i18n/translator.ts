import type { Dictionary, DictionaryFamilies, DictionaryFamily, EnglishKeys } from './dictionary';
import { DICTIONARY_FAMILIES } from './families';
import type { ACCOUNT } from './families/account';
import type { BASE } from './families/base';
import type { CREATOR } from './families/creator';
import type { CREATOR_ASSISTANT } from './families/creator/assistant';
import type { CREATOR_PANE_TEXTS } from './families/creatorPanes';
import type { GAME_DETAIL } from './families/gameDetail';
import type { GIFT_TABLE } from './families/giftTable';
import type { LIVE_EDITOR } from './families/liveEditor';
import type { PATCH } from './families/patch';
import type { REPAIR } from './families/repair';
import type { SETTINGS_TEXTS } from './families/settings';
import type { STREAM_TOOLS } from './families/streamTools';
import type { STREAM_TOOLS_SCREENS } from './families/streamToolsScreens';
import type { LanguageCode } from './languages';

export type TranslateVars = Readonly<Record<string, string | number>>;

/** A key of the English base: the type check refuses any other. */
export type TextKey =
  | EnglishKeys<typeof BASE>
  | EnglishKeys<typeof ACCOUNT>
  | EnglishKeys<typeof PATCH>
  | EnglishKeys<typeof STREAM_TOOLS>
  | EnglishKeys<typeof CREATOR>
  | EnglishKeys<typeof LIVE_EDITOR>
  | EnglishKeys<typeof REPAIR>
  | EnglishKeys<typeof GAME_DETAIL>
  | EnglishKeys<typeof GIFT_TABLE>
  | EnglishKeys<typeof SETTINGS_TEXTS>
  | EnglishKeys<typeof CREATOR_PANE_TEXTS>
  | EnglishKeys<typeof CREATOR_ASSISTANT>
  | EnglishKeys<typeof STREAM_TOOLS_SCREENS>;

/** The translator: a key's text in the chosen language with its placeholders filled. */
export type Translate = (key: TextKey, vars?: TranslateVars) => string;

/**
 * A key known only at run time (an answer's error key, a catalogue text's key, a key of a
 * language layer): the type check cannot hold it, and an unknown one shows as itself.
 */
export const runtimeKey = (key: string): TextKey => key as TextKey;

/** The families that form the English base, in merge order. */
const ENGLISH_BASE_FAMILIES = ['base', 'account', 'patch', 'streamTools', 'creator'] as const;

/** The families of a language layer, in merge order. */
const LANGUAGE_LAYER_FAMILIES = [...ENGLISH_BASE_FAMILIES, 'effectTexts', 'gameDescriptions'] as const;

/**
 * The lookup table of one language: the English base (later families replace earlier
 * keys) with the language's own records of every family laid over it in order.
 */
export function lookupTable(code: LanguageCode, families: DictionaryFamilies = DICTIONARY_FAMILIES): Dictionary {
  const table: Record<string, string> = {};
  for (const family of ENGLISH_BASE_FAMILIES) Object.assign(table, families[family].en);
  for (const family of LANGUAGE_LAYER_FAMILIES) Object.assign(table, families[family][code]);
  return table;
}

/** Replaces every "{name}" of each var, in the vars' order; unknown placeholders stay. */
export function fillPlaceholders(text: string, vars?: TranslateVars): string {
  if (!vars) return text;
  let filled = text;
  for (const [name, value] of Object.entries(vars)) filled = filled.split(`{${name}}`).join(String(value));
  return filled;
}

/** The families a later chunk brought, in the order they came. */
const laterFamilies: DictionaryFamily[] = [];

/**
 * Lays a family in that a later chunk brings with its screens, so the start never loads its
 * texts: every translator, made before or after, finds its keys from then on (the language's
 * record, else its English). Keys of the start's families keep their texts.
 */
export function addLaterFamily(later: DictionaryFamily): void {
  if (!laterFamilies.includes(later)) laterFamilies.push(later);
}

function laterText(code: LanguageCode, key: string): string | undefined {
  for (const later of laterFamilies) {
    const own = later[code];
    if (own && Object.hasOwn(own, key)) return own[key];
    if (later.en && Object.hasOwn(later.en, key)) return later.en[key];
  }
  return undefined;
}

/** Builds the translator of one language; a key no family holds gives the key itself. */
export function makeTranslator(code: LanguageCode, families: DictionaryFamilies = DICTIONARY_FAMILIES): Translate {
  const table = lookupTable(code, families);
  return (key, vars) => fillPlaceholders(Object.hasOwn(table, key) ? table[key] : (laterText(code, key) ?? key), vars);
}
