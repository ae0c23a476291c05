// Stream-tools screens: the texts of the workspace and of the screens it shows. A family of
// its own, laid in by the workspace's chunk with addLaterFamily (never part of the start).
// Each screen area adds its file (families/streamTools/<area>.ts) to this list.
import { mergeFamilies } from './mergeFamilies';
import { STREAM_TOOLS_ACTIONS } from './streamTools/actions';
import { STREAM_TOOLS_MEDIA } from './streamTools/media';
import { STREAM_TOOLS_PRESETS } from './streamTools/presets';
import { STREAM_TOOLS_SCENES } from './streamTools/scenes';
import { STREAM_TOOLS_QUICK_PANEL } from './streamTools/quickpanel';
import { STREAM_TOOLS_REHEARSAL } from './streamTools/rehearsal';
import { STREAM_TOOLS_REPORTS } from './streamTools/reports';
import { STREAM_TOOLS_SETUP } from './streamTools/setup';
import { STREAM_TOOLS_VOICE } from './streamTools/voice';
import { STREAM_TOOLS_WORKSPACE } from './streamTools/workspace';

export const STREAM_TOOLS_SCREENS = mergeFamilies(
  STREAM_TOOLS_WORKSPACE,
  STREAM_TOOLS_PRESETS,
  STREAM_TOOLS_SETUP,
  STREAM_TOOLS_ACTIONS,
  STREAM_TOOLS_SCENES,
  STREAM_TOOLS_MEDIA,
  STREAM_TOOLS_VOICE,
  STREAM_TOOLS_QUICK_PANEL,
  STREAM_TOOLS_REHEARSAL,
  STREAM_TOOLS_REPORTS,
);
