// What other areas may use of the LIVE configuration area.
export { loadLiveConfig } from './logic/liveConfigFile';
export type { LiveCatalogueEntry } from './logic/types';
export { saveLiveConfig } from './logic/liveConfigFile';
export { defaultLiveConfig } from './logic/defaultLiveConfig';
export { supportsAutoplay } from './logic/catalogueEntry';
export { clampRailScale } from './logic/scales';
export { LIKE_GOAL_DEFAULT, LIKE_GOAL_STEPS } from './logic/constants';
export { isFiniteNumber } from './logic/values';
export type { LiveConfig } from './logic/types';
