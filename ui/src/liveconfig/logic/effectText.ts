// The words the editor shows for an effect and for a unit.
import { translateEffectText } from '../../i18n/catalogueText';
import { runtimeKey, type TextKey, type Translate } from '../../i18n/translator';
import type { LiveCatalogueEntry } from './types';
import { member } from './values';

/** Our own label and hint keys of the generic effect ids. */
const BUILT_IN_EFFECT_TEXTS: Readonly<Record<string, { label: TextKey; hint: TextKey }>> = {
  boostUp: { label: 'lvFxBoostUp', hint: 'lvFxBoostUpHint' },
  pushDown: { label: 'lvFxPushDown', hint: 'lvFxPushDownHint' },
  bigUp: { label: 'lvFxBigUp', hint: 'lvFxBigUpHint' },
  bigDown: { label: 'lvFxBigDown', hint: 'lvFxBigDownHint' },
  speedUp: { label: 'lvFxSpeedUp', hint: 'lvFxSpeedUpHint' },
  slowDown: { label: 'lvFxSlowDown', hint: 'lvFxSlowDownHint' },
  jump: { label: 'lvFxJump', hint: 'lvFxJumpHint' },
  wheelie: { label: 'lvFxWheelie', hint: 'lvFxWheelieHint' },
  shield: { label: 'lvFxShield', hint: 'lvFxShieldHint' },
  hazard: { label: 'lvFxHazard', hint: 'lvFxHazardHint' },
  reset: { label: 'lvFxReset', hint: 'lvFxResetHint' },
  none: { label: 'lvFxNone', hint: 'lvFxNoneHint' },
};

/** The catalogue's text for the effect (effectLabels[effect].label or .hint), when it gives one. */
function catalogueText(entry: LiveCatalogueEntry | null | undefined, effect: string, part: 'label' | 'hint'): string | null {
  const text = member(member(entry?.effectLabels, effect), part);
  return typeof text === 'string' && text !== '' ? text : null;
}

function effectText(t: Translate, entry: LiveCatalogueEntry | null | undefined, effect: string, part: 'label' | 'hint', otherwise: string): string {
  const fromCatalogue = catalogueText(entry, effect, part);
  if (fromCatalogue !== null) return translateEffectText(t, fromCatalogue);
  const builtIn = Object.hasOwn(BUILT_IN_EFFECT_TEXTS, effect) ? BUILT_IN_EFFECT_TEXTS[effect] : undefined;
  return builtIn ? t(builtIn[part]) : otherwise;
}

/** The catalogue's label, else ours for a generic id, else the id itself. */
export function effectLabel(t: Translate, entry: LiveCatalogueEntry | null | undefined, effect: string): string {
  return effectText(t, entry, effect, 'label', effect);
}

/** The catalogue's hint, else ours for a generic id, else empty. */
export function effectHint(t: Translate, entry: LiveCatalogueEntry | null | undefined, effect: string): string {
  return effectText(t, entry, effect, 'hint', '');
}

/** "POINTS" → the text of "unitPoints"; a unit the dictionary has no key for shows as itself. */
export function unitLabel(t: Translate, unit: string): string {
  if (unit === '') return '';
  const key = `unit${unit.charAt(0).toUpperCase()}${unit.slice(1).toLowerCase()}`;
  const text = t(runtimeKey(key));
  return text === key ? unit : text;
}

/** A number grouped as in en-US ("80,000"), whatever the page's language. */
export function groupedNumber(value: number): string {
  return value.toLocaleString('en-US', { maximumFractionDigits: 2 });
}
