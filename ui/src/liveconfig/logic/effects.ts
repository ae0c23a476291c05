// What an effect id means to the editor: its side, whether it takes an amount, and the
// effects a gift or chat word may have.
import type { LiveCatalogueEntry } from './types';

/** Helping effects push the run on, sabotage holds it back, anything else is neither. */
export type EffectSide = 'help' | 'sabotage' | 'none';

// The generic ids; the maker's game-specific ids join these sets as the games publish them.
const HELPING = new Set(['boostUp', 'bigUp', 'speedUp', 'jump', 'wheelie', 'shield', 'addWin']);
const SABOTAGE = new Set(['pushDown', 'bigDown', 'slowDown', 'hazard', 'reset', 'removeWin']);
const WITHOUT_AMOUNT = new Set(['none', 'reset', 'jump', 'wheelie', 'shield', 'hazard', 'addWin', 'removeWin']);

/** The gift effects of a game whose entry lists none. */
export const DEFAULT_GIFT_EFFECTS: readonly string[] = [
  'boostUp', 'pushDown', 'speedUp', 'slowDown', 'jump', 'wheelie', 'shield', 'hazard', 'reset', 'none',
];

export function effectSide(effect: string | undefined): EffectSide {
  if (effect === undefined) return 'none';
  if (HELPING.has(effect)) return 'help';
  if (SABOTAGE.has(effect)) return 'sabotage';
  return 'none';
}

/** False for no id and for the ids that fire without a quantity. */
export function effectTakesAmount(effect: string | undefined): boolean {
  return effect !== undefined && effect !== '' && !WITHOUT_AMOUNT.has(effect);
}

/** The entry's giftEffects when it is a non-empty list, else the default list. */
export function giftEffects(entry: LiveCatalogueEntry | null | undefined): readonly string[] {
  const listed = entry?.giftEffects;
  if (!Array.isArray(listed) || listed.length === 0) return DEFAULT_GIFT_EFFECTS;
  return listed.filter((effect): effect is string => typeof effect === 'string');
}

/** An effect that is set and does something: not empty and not "none". */
export function isSetEffect(effect: string | undefined): effect is string {
  return effect !== undefined && effect !== '' && effect !== 'none';
}

/** How the effect chooser shows its options. */
export type ChooserForm =
  | { kind: 'pair'; help: string; sabotage: string; extras: readonly ('reset' | 'none')[] }
  | { kind: 'menu' };

/**
 * Two large buttons when the options hold exactly one helping and one sabotage effect besides
 * "reset" and "none" (those two follow as small buttons, in options order); else a drop-down.
 */
export function chooserForm(options: readonly string[]): ChooserForm {
  const real = options.filter((o) => o !== '' && o !== 'reset' && o !== 'none');
  const help = real.filter((o) => effectSide(o) === 'help');
  const sabotage = real.filter((o) => effectSide(o) === 'sabotage');
  if (help.length !== 1 || sabotage.length !== 1) return { kind: 'menu' };
  const extras = options.filter((o): o is 'reset' | 'none' => o === 'reset' || o === 'none');
  return { kind: 'pair', help: help[0], sabotage: sabotage[0], extras: [...new Set(extras)] };
}
