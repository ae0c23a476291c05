// The offline view's own retries and what it says about the failure.
import type { TextKey } from '../../../i18n/translator';
import { OverlayError } from '../../bridge';

/** A text of the dictionary with its values, as the tools part holds it. */
export interface ShownText {
  key: string;
  vars?: Readonly<Record<string, string | number>>;
}

/** The waits before each retry of the load while offline: 4 s, backing off to 30 s. */
export const OFFLINE_RETRY_MS = [4_000, 8_000, 16_000, 30_000] as const;

/** The wait before retry number `tries` (counting from 0). */
export const offlineRetryDelay = (tries: number): number => OFFLINE_RETRY_MS[Math.min(Math.max(tries, 0), OFFLINE_RETRY_MS.length - 1)];

/** The failure's own text when it is more than no answer (another program on the port, an answer that cannot be read). */
export function offlineWhy(failure: unknown): ShownText | null {
  if (!(failure instanceof OverlayError)) return null;
  if (failure.key !== 'errNotLive' && failure.key !== 'errUnreadable') return null;
  return failure.vars ? { key: failure.key, vars: failure.vars } : { key: failure.key };
}

/**
 * Why a start of the LIVE services did not bring them back: the TikTok username missing, or
 * nothing answering after the start (also when the start itself failed); none when they answered.
 */
export function startFailureKey(outcome: { started: boolean; needsAccount: boolean } | null): TextKey | null {
  if (outcome?.needsAccount) return 'liveNeedTikTok';
  if (outcome?.started) return null;
  return 'wsStartNoAnswer';
}
