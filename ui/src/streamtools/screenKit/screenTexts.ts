// The stream-tools screens' texts arrive with the workspace's chunk: every screen of the
// workspace imports this module, so the family is laid in before any of them renders.
import { STREAM_TOOLS_SCREENS } from '../../i18n/families/streamToolsScreens';
import { addLaterFamily } from '../../i18n/translator';

addLaterFamily(STREAM_TOOLS_SCREENS);
