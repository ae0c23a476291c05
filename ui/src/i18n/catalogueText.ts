import { EFFECT_TEXT_KEYS, GAME_DESCRIPTION_KEYS } from './englishTextTables';
import { runtimeKey, type Translate } from './translator';

/**
 * An English catalogue text in the chosen language: its key from the table, translated;
 * the English text itself when the table has no key or the language has no translation.
 */
export function translateCatalogueText(
  t: Translate,
  english: string,
  table: ReadonlyMap<string, string>,
  lookupText: string = english,
): string {
  const key = table.get(lookupText);
  if (key === undefined) return english;
  const translated = t(runtimeKey(key));
  return translated === key ? english : translated;
}

/** An effect label or hint from the catalogue. */
export function translateEffectText(t: Translate, english: string): string {
  return translateCatalogueText(t, english, EFFECT_TEXT_KEYS);
}

/** A game description from the catalogue; looked up without its surrounding white space. */
export function translateGameDescription(t: Translate, english: string): string {
  return translateCatalogueText(t, english, GAME_DESCRIPTION_KEYS, english.trim());
}
