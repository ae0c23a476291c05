// Stream-tools family: the texts of the stream tools area.
import type { DictionaryFamily } from '../dictionary';

export const STREAM_TOOLS: DictionaryFamily = {
  en: {},
  ar: {},
  tr: {},
  es: {},
  ru: {},
  pt: {},
};
