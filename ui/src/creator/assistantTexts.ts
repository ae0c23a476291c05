// The assistant's texts arrive with its chunk, laid in before it renders.
import { CREATOR_ASSISTANT } from '../i18n/families/creator/assistant';
import { addLaterFamily } from '../i18n/translator';

addLaterFamily(CREATOR_ASSISTANT);
