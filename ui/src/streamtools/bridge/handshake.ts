// The bridge's address and access token. One slot for the life of the page, replaced by
// every successful handshake and never stored.
import { timedFetch } from '../../shared/timedFetch';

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

/** Asks the bridge for its port and token and keeps them for every later call. */
export async function bridgeHandshake(port: number = DEFAULT_BRIDGE_PORT): Promise<BridgeHandshake> {
  const answer = await timedFetch(`${bridgeBaseUrl(port)}/overlay/handshake`, { cache: 'no-store' });
  if (!answer.ok) throw new Error(`bridge answered ${answer.status}`);
  const handshake = (await answer.json()) as BridgeHandshake;
  slot = handshake;
  return handshake;
}

/** The address of a bridge path carrying the token as the query parameter "token". */
export function tokenedUrl(path: string): string {
  const separator = path.includes('?') ? '&' : '?';
  return `${bridgeBaseUrl()}${path}${separator}token=${encodeURIComponent(bridgeToken() ?? '')}`;
}
