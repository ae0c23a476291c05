// What other areas may use of the LIVE configuration area: the game page's LIVE EVENTS
// section (in a chunk of its own, loaded when a game's page first opens) and the file's loader.
import { laterScreen } from '../shared/laterScreen';

export const gameLiveSection = laterScreen(() => import('./screens/GameLiveSection').then((m) => m.GameLiveSection));
export { loadLiveConfig } from './logic/liveConfigFile';
export type { LiveCatalogueEntry } from './logic/types';
