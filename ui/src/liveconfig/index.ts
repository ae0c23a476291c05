// The LIVE configuration area as the frame sees it: the game page's LIVE EVENTS section,
// in a chunk of its own loaded when a game's page first opens.
import { laterScreen } from '../foundation/laterScreen';

export const gameLiveSection = laterScreen(() => import('./screens/GameLiveSection').then((m) => m.GameLiveSection));
