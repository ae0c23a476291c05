// The editor's texts arrive with its chunk: every screen of the editor imports this module,
// so the family is laid in before any of them renders.
import { LIVE_EDITOR } from '../i18n/families/liveEditor';
import { addLaterFamily } from '../i18n/translator';

addLaterFamily(LIVE_EDITOR);
