// The bridge's desktop key feed: one event stream to "/overlay/desktop" for the whole
// page, whose key actions are pressed in the game in front. Nothing of it is reported:
// a failed handshake, a bad message and a refused press are all silent. The stream's
// address carries the bridge token, so it is never logged.
import { pressKeys, type KeyPressRequest } from '../native/commandCalls';
import { bridgeHandshake, bridgeToken, DEFAULT_BRIDGE_PORT, tokenedUrl } from '../streamtools';
import { desktopKeyPress, type DesktopKeyPress } from './logic/desktopMessage';

/** What the feed needs of an EventSource. */
export interface FeedSource {
  onmessage: ((event: MessageEvent) => void) | null;
  close(): void;
}

export interface DesktopFeedDeps {
  token(): string | null;
  handshake(): Promise<unknown>;
  /** The stream's address, with the token. */
  address(): string;
  connect(address: string): FeedSource;
  press(request: DesktopKeyPress): Promise<unknown>;
}

const SYSTEM: DesktopFeedDeps = {
  token: bridgeToken,
  handshake: () => bridgeHandshake(DEFAULT_BRIDGE_PORT),
  address: () => tokenedUrl('/overlay/desktop'),
  connect: (address) => new EventSource(address),
  // The native side checks the fields and refuses what it cannot press.
  press: (request) => pressKeys(request as KeyPressRequest),
};

let current: FeedSource | null = null;

const ignore = () => undefined;

/**
 * Opens the feed unless one is open. Without a bridge token one handshake runs first;
 * still without one, nothing is opened. Answers a function that closes the connection
 * this call opened (and nothing else).
 */
export async function openDesktopFeed(deps: DesktopFeedDeps = SYSTEM): Promise<() => void> {
  if (current) return ignore;
  if (deps.token() === null) await deps.handshake().catch(ignore);
  if (current || deps.token() === null) return ignore;
  const source = deps.connect(deps.address());
  source.onmessage = (event) => {
    const request = desktopKeyPress(String(event.data));
    if (request) deps.press(request).catch(ignore);
  };
  current = source;
  return () => {
    if (current === source) closeDesktopFeed();
  };
}

/** Closes the open feed, if any, and forgets it. */
export function closeDesktopFeed(): void {
  const source = current;
  current = null;
  try {
    source?.close();
  } catch {
    // A connection that cannot close is forgotten all the same.
  }
}
