// The repair's texts arrive with its chunk: every screen of the repair imports this module,
// so the family is laid in before any of them renders.
import { REPAIR } from '../../i18n/families/repair';
import { addLaterFamily } from '../../i18n/translator';

addLaterFamily(REPAIR);
