// The gift table's texts arrive with the editor's chunk: each of its screens imports this module.
import { GIFT_TABLE } from '../i18n/families/giftTable';
import { addLaterFamily } from '../i18n/translator';

addLaterFamily(GIFT_TABLE);
