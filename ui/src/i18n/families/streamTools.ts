// Stream-tools family: the texts of the stream tools area.
import { EMPTY_FAMILY, mergeFamilies } from './mergeFamilies';
import { STREAM_TOOLS_BRIDGE } from './streamTools/bridge';

// Each screen area adds its file to this list (families/streamTools/<area>.ts).
export const STREAM_TOOLS = mergeFamilies(
  EMPTY_FAMILY,
  STREAM_TOOLS_BRIDGE,
);
