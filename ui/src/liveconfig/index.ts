// What other areas may use of the LIVE configuration area.
export { loadLiveConfig } from './logic/liveConfigFile';
export type { LiveCatalogueEntry } from './logic/types';
