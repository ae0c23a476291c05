// Effect-text family ("fx" keys): translations of the effect labels and hints the
// catalogue sends in English, reached through EFFECT_TEXT_KEYS. No English record.
import { family } from '../dictionary';

export const EFFECT_TEXTS = family({
  ar: {},
  tr: {},
  es: {},
  ru: {},
  pt: {},
});
