// The later panes' texts arrive with the creator page's chunk: every pane of that
// chunk imports this module, so the family is laid in before any of them renders.
import { CREATOR_PANE_TEXTS } from '../i18n/families/creatorPanes';
import { addLaterFamily } from '../i18n/translator';

addLaterFamily(CREATOR_PANE_TEXTS);
