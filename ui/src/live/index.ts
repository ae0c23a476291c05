// What other areas may use of the LIVE supervision: the status record's reading and its lines.
export { isRoomConnected, QUIET_AFTER_MS, tiktokConnection } from './logic/liveStatus';
export type { LiveState, LiveStatusFields, TikTokConnection } from './logic/liveStatus';
export type { RestartOutcome } from './logic/supervision';
