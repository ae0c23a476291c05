// Stream-tools family: the texts of the stream tools area.
import { family } from '../dictionary';
import { mergeFamilies } from './mergeFamilies';
import { STREAM_TOOLS_BRIDGE } from './streamTools/bridge';

const STREAM_TOOLS_FOUNDATION = family({
  en: {},
  ar: {},
  tr: {},
  es: {},
  ru: {},
  pt: {},
});

// Each screen area adds its file to this list (families/streamTools/<area>.ts).
export const STREAM_TOOLS = mergeFamilies(
  STREAM_TOOLS_FOUNDATION,
  STREAM_TOOLS_BRIDGE,
);
