// The settings screen's status lines: what each shows for the state it reads, and in which tone.
import type { TextKey } from '../../i18n/translator';
import { tiktokConnection, type LiveStatusFields } from '../../live';

export type Tone = 'good' | 'warn' | 'bad';

/** The LIVE services' line by the supervision's state. */
export function serviceStatusLine(live: string): { key: TextKey; tone: Tone } {
  if (live === 'Ready') return { key: 'stReady', tone: 'good' };
  if (live === 'Degraded') return { key: 'stDeg', tone: 'warn' };
  return { key: 'stAttn', tone: 'bad' };
}

/** The Event Bridge line of the advanced section. */
export const bridgeLine = (live: string): { key: TextKey; tone: Tone } =>
  live === 'Ready' ? { key: 'bridgeOn', tone: 'good' } : { key: 'bridgeOff', tone: 'warn' };

export type TikTokLine =
  | { kind: 'checking' }
  | { kind: 'receiving'; room: string; tone: 'good' }
  | { kind: 'quiet'; room: string; minutes: number; tone: 'warn' }
  | { kind: 'notConnected'; tone: 'warn' };

/**
 * The TikTok LIVE connection at `now`: "Checking..." before the first status, a real room
 * receiving or quiet for whole minutes (from four on), else not connected.
 */
export function tiktokLine(status: LiveStatusFields | null | undefined, now: number): TikTokLine {
  if (status === null || status === undefined) return { kind: 'checking' };
  const connection = tiktokConnection(status, now);
  if (connection.kind === 'receiving') return { ...connection, tone: 'good' };
  if (connection.kind === 'quiet') return { ...connection, tone: 'warn' };
  return { kind: 'notConnected', tone: 'warn' };
}

/** The game registry's freshness: the seconds since the last successful fetch (rounded, at least 0), or never. */
export function registryAge(syncedAt: number | null, now: number): { synced: false } | { synced: true; seconds: number } {
  if (syncedAt === null) return { synced: false };
  return { synced: true, seconds: Math.max(0, Math.round((now - syncedAt) / 1000)) };
}

/** What the update control shows: the restart, the download's progress, or the check with its last result. */
export type UpdateControl =
  | { kind: 'restart' }
  | { kind: 'downloading'; pct: number }
  | { kind: 'check'; checking: boolean; result: { upToDate: true } | { failed: string | null } | null };

export interface UpdateLike {
  status: string;
  pct: number;
  error: string | null;
}

export function updateControl(update: UpdateLike, checking: boolean): UpdateControl {
  if (update.status === 'ready') return { kind: 'restart' };
  if (update.status === 'downloading') return { kind: 'downloading', pct: Math.round(update.pct) };
  const result = update.status === 'none' ? { upToDate: true as const } : update.status === 'error' ? { failed: update.error || null } : null;
  return { kind: 'check', checking: checking || update.status === 'checking', result };
}
