// Reading the LIVE status record the bridge reports, and what the page makes of it.
import { z } from '../../native/validator';

/** A member of the wrong type reads as absent, so one odd member never discards the whole status. */
const lenient = <T extends z.ZodType>(schema: T) => schema.optional().catch(undefined);
const count = z.number().finite().nonnegative();

export const LiveStatusFieldsSchema = z.looseObject({
  providerId: lenient(z.string()),
  provider: lenient(
    z.looseObject({
      state: lenient(z.string()),
      roomId: lenient(z.string()),
      lastEventAt: lenient(z.number().finite()),
    }),
  ),
  connectedGames: lenient(count),
  pipeline: lenient(z.looseObject({ received: lenient(count) })),
});
export type LiveStatusFields = z.infer<typeof LiveStatusFieldsSchema>;

/** The status when the answer is an object (its odd members dropped), else null. */
export function readLiveStatus(answer: unknown): LiveStatusFields | null {
  const parsed = LiveStatusFieldsSchema.safeParse(answer);
  return parsed.success ? parsed.data : null;
}

export type LiveState = 'Ready' | 'Degraded' | 'Attention Needed';

/** No status needs attention; a provider (re)connecting is degraded; anything else, the simulator too, is ready. */
export function liveStateOf(status: LiveStatusFields | null): LiveState {
  if (!status) return 'Attention Needed';
  const state = status.provider?.state;
  return state === 'connecting' || state === 'reconnecting' ? 'Degraded' : 'Ready';
}

/** A real TikTok room: connected to a room that is not the development room, and not the simulator. */
export function isRoomConnected(status: LiveStatusFields | null): boolean {
  if (!status) return false;
  const roomId = status.provider?.roomId ?? '';
  return status.provider?.state === 'connected' && roomId !== '' && roomId !== 'dev-room' && status.providerId !== 'simulator';
}

/** A connected room that sent nothing for this long counts as quiet. */
export const QUIET_AFTER_MS = 4 * 60_000;

export type TikTokConnection =
  | { kind: 'receiving'; room: string }
  | { kind: 'quiet'; room: string; minutes: number }
  | { kind: 'notConnected' };

/** The side panel's TikTok row at the time `now` (ms since the epoch). */
export function tiktokConnection(status: LiveStatusFields | null, now: number): TikTokConnection {
  if (!status || !isRoomConnected(status)) return { kind: 'notConnected' };
  const room = status.provider?.roomId ?? '';
  const lastEventAt = status.provider?.lastEventAt;
  if (lastEventAt !== undefined && now - lastEventAt >= QUIET_AFTER_MS) {
    return { kind: 'quiet', room, minutes: Math.floor((now - lastEventAt) / 60_000) };
  }
  return { kind: 'receiving', room };
}

/** Games attached to the bridge; absent counts as 0. */
export const connectedGamesOf = (status: LiveStatusFields | null) => status?.connectedGames ?? 0;
/** Events the bridge received; absent counts as 0. */
export const eventsReceivedOf = (status: LiveStatusFields | null) => status?.pipeline?.received ?? 0;
