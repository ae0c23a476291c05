// What other areas may use of the LIVE services area.
export { ensureBridge, reattachBridge, waitForBridge } from './bridge';
export { useLiveActions } from './LiveContext';
export { initialLivePart } from './livePart';
export { isRoomConnected, QUIET_AFTER_MS, tiktokConnection } from './logic/liveStatus';
export type { LiveState, LiveStatusFields, TikTokConnection } from './logic/liveStatus';
export type { RestartOutcome } from './logic/supervision';
