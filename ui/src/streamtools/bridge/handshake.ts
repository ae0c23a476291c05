// The bridge's address and access token. One slot for the life of the page, replaced by
// every successful handshake and never stored.
import { timedFetch } from '../../shared/timedFetch';
import { checkedBody } from './answerCheck';
import { HANDSHAKE_SHAPE } from './answerShapes';
import { OverlayError } from './overlayError';

export const DEFAULT_BRIDGE_PORT = 21211;

export interface BridgeHandshake {
  httpPort: number;
  token: string;
}

let slot: BridgeHandshake | null = null;

/** "http://127.0.0.1:<port>", the port defaulting to the handshake's, else 21211. */
export function bridgeBaseUrl(port?: number): string {
  return `http://127.0.0.1:${port ?? slot?.httpPort ?? DEFAULT_BRIDGE_PORT}`;
}

/** The handshake's token, or null before one succeeded. */
export function bridgeToken(): string | null {
  return slot?.token ?? null;
}

/**
 * Asks the bridge for its port and token and keeps them for every later call. A 2xx answer
 * without a port and a token comes from some other program on the port: it fails keyed
 * errNotLive and the slot keeps what it held.
 */
export async function bridgeHandshake(port: number = DEFAULT_BRIDGE_PORT): Promise<BridgeHandshake> {
  const answer = await timedFetch(`${bridgeBaseUrl(port)}/overlay/handshake`, { cache: 'no-store' });
  if (!answer.ok) throw new Error(`bridge answered ${answer.status}`);
  const handshake = await checkedBody<BridgeHandshake>(answer, '/overlay/handshake', HANDSHAKE_SHAPE).catch((failure: unknown) => {
    if (failure instanceof OverlayError && failure.key === 'errUnreadable') {
      throw new OverlayError(failure.message, 'errNotLive', answer.status, { port });
    }
    throw failure;
  });
  slot = { httpPort: handshake.httpPort, token: handshake.token };
  return handshake;
}

export const HANDSHAKE_BACKOFF_MS = [1_000, 2_000, 4_000, 8_000, 16_000, 30_000] as const;

let again: Promise<BridgeHandshake> | null = null;
let againFailures = 0;
let againNotBefore = 0;

/**
 * The handshake made again after the bridge refused the token (it restarted with a new one) or
 * a feed dropped: one at a time for every caller, and after a failure none before its back-off
 * (1 s, 2 s, 4 s … 30 s) has passed; such a call fails at once.
 */
export function handshakeAgain(): Promise<BridgeHandshake> {
  if (again) return again;
  if (Date.now() < againNotBefore) return Promise.reject(new Error('handshake backing off'));
  again = bridgeHandshake(slot?.httpPort ?? DEFAULT_BRIDGE_PORT)
    .then(
      (handshake) => {
        againFailures = 0;
        againNotBefore = 0;
        return handshake;
      },
      (failure: unknown) => {
        againFailures += 1;
        againNotBefore = Date.now() + HANDSHAKE_BACKOFF_MS[Math.min(againFailures, HANDSHAKE_BACKOFF_MS.length) - 1];
        throw failure;
      },
    )
    .finally(() => {
      again = null;
    });
  return again;
}

/** The address of a bridge path carrying the token as the query parameter "token". */
export function tokenedUrl(path: string): string {
  const separator = path.includes('?') ? '&' : '?';
  return `${bridgeBaseUrl()}${path}${separator}token=${encodeURIComponent(bridgeToken() ?? '')}`;
}
