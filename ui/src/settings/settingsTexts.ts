// The settings texts arrive with the screen's chunk: the screen imports this module, so the
// family is laid in before any section renders.
import { SETTINGS_TEXTS } from '../i18n/families/settings';
import { addLaterFamily } from '../i18n/translator';

addLaterFamily(SETTINGS_TEXTS);
