// A game page's texts arrive with its chunk: every screen of the page imports this module, so
// its family (and the repair's, whose "Repair" it shows) is laid in before any of them renders.
import { GAME_DETAIL } from '../../i18n/families/gameDetail';
import { REPAIR } from '../../i18n/families/repair';
import { addLaterFamily } from '../../i18n/translator';

addLaterFamily(GAME_DETAIL);
addLaterFamily(REPAIR);
