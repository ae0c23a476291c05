// Fixed maps from an exact English text the catalogue sends to its dictionary key:
// effect labels and hints → "fx" keys, game descriptions → "gd" keys. They fill as
// the maker's games publish their texts.

export const EFFECT_TEXT_KEYS: ReadonlyMap<string, string> = new Map<string, string>();

export const GAME_DESCRIPTION_KEYS: ReadonlyMap<string, string> = new Map<string, string>();
