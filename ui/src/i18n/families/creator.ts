// Creator family: the creator panes, in all six languages.
import { CREATOR_CAMPAIGNS } from './creator/campaigns';
import { CREATOR_FRAME } from './creator/frame';
import { CREATOR_HOME } from './creator/home';
import { CREATOR_JOIN } from './creator/join';
import { CREATOR_REWARDS } from './creator/rewards';
import { EMPTY_FAMILY, mergeFamilies } from './mergeFamilies';

// Each screen area adds its file to this list (families/creator/<area>.ts).
export const CREATOR = mergeFamilies(
  EMPTY_FAMILY,
  CREATOR_FRAME,
  CREATOR_JOIN,
  CREATOR_HOME,
  CREATOR_CAMPAIGNS,
  CREATOR_REWARDS,
);
