// Game-description family ("gd" keys): translations of the catalogue's English game
// descriptions, reached through GAME_DESCRIPTION_KEYS. No English record.
import { family } from '../dictionary';

export const GAME_DESCRIPTIONS = family({
  ar: {},
  tr: {},
  es: {},
  ru: {},
  pt: {},
});
