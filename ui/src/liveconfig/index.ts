// What other areas may use of the LIVE configuration area: the game page's LIVE EVENTS
// section (in a chunk of its own, loaded when a game's page first opens) and the file's loader.
import { laterScreen } from '../shared/laterScreen';

export const gameLiveSection = laterScreen(() => import('./screens/GameLiveSection').then((m) => m.GameLiveSection));
export { loadLiveConfig } from './logic/liveConfigFile';
export type { LiveCatalogueEntry } from './logic/types';
export { saveLiveConfig } from './logic/liveConfigFile';
export { liveConfigRecord } from './liveConfigRecord';
export { initialLiveEditorPart } from './liveEditorPart';
export { defaultLiveConfig } from './logic/defaultLiveConfig';
export { supportsAutoplay } from './logic/catalogueEntry';
export { clampRailScale } from './logic/scales';
export { LIKE_GOAL_DEFAULT, LIKE_GOAL_STEPS } from './logic/constants';
export { isFiniteNumber } from './logic/values';
export type { LiveConfig } from './logic/types';
