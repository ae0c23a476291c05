// The creator page's later panes (news, appeals, referrals, promote) in all six languages:
// a family of its own, loaded with the creator page's chunk and laid in by addLaterFamily.
import { CREATOR_APPEALS } from './creator/appeals';
import { CREATOR_NEWS } from './creator/news';
import { CREATOR_PROMOTE } from './creator/promote';
import { CREATOR_REFERRALS } from './creator/referrals';
import { mergeFamilies } from './mergeFamilies';

export const CREATOR_PANE_TEXTS = mergeFamilies(CREATOR_NEWS, CREATOR_APPEALS, CREATOR_REFERRALS, CREATOR_PROMOTE);
