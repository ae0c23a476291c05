// The creator page's tabs in order and the pane each one shows. A tab without
// a pane yet shows an empty place.
import type { ComponentType } from 'react';
import type { Session } from '../../account';
import type { CreatorStatus } from '../logic/creatorApi';
import { AccountPane } from './AccountPane';
import { CreatorAppealsPane } from './CreatorAppealsPane';
import { CreatorCampaignsPane } from './CreatorCampaignsPane';
import { CreatorHomePane } from './CreatorHomePane';
import { CreatorNewsPane } from './CreatorNewsPane';
import { CreatorPromotePane } from './CreatorPromotePane';
import { CreatorReferralsPane } from './CreatorReferralsPane';
import { CreatorRewardsPane } from './CreatorRewardsPane';

export const CREATOR_TABS = [
  { id: 'home', label: 'crTabHome', icon: 'space_dashboard' },
  { id: 'campaigns', label: 'crTabCampaigns', icon: 'campaign' },
  { id: 'rewards', label: 'crTabRewards', icon: 'redeem' },
  { id: 'news', label: 'crTabNews', icon: 'newspaper' },
  { id: 'appeals', label: 'crTabAppeals', icon: 'gavel' },
  { id: 'referrals', label: 'crTabReferrals', icon: 'group_add' },
  { id: 'promote', label: 'crTabPromote', icon: 'rocket_launch' },
  { id: 'account', label: 'crTabAccount', icon: 'account_circle' },
] as const;

export type CreatorTabId = (typeof CREATOR_TABS)[number]['id'];

/** What every pane is given. */
export interface CreatorPaneProps {
  language: string;
  session: Session;
  status: CreatorStatus;
  reconnect: () => void;
  /** Switches the page to another tab. */
  openTab: (tab: CreatorTabId) => void;
}

export const CREATOR_PANES: Partial<Record<CreatorTabId, ComponentType<CreatorPaneProps>>> = {
  home: ({ session, language, reconnect }) => <CreatorHomePane session={session} language={language} reconnect={reconnect} />,
  campaigns: ({ language, reconnect }) => <CreatorCampaignsPane language={language} reconnect={reconnect} />,
  rewards: ({ language, reconnect }) => <CreatorRewardsPane language={language} reconnect={reconnect} />,
  news: ({ language, reconnect }) => <CreatorNewsPane language={language} reconnect={reconnect} />,
  appeals: ({ language, reconnect }) => <CreatorAppealsPane language={language} reconnect={reconnect} />,
  referrals: ({ language, reconnect }) => <CreatorReferralsPane language={language} reconnect={reconnect} />,
  promote: ({ language, reconnect }) => <CreatorPromotePane language={language} reconnect={reconnect} />,
  account: ({ session, status }) => <AccountPane session={session} status={status} />,
};
