// The bridge's desktop key feed: one event stream to "/overlay/desktop" for the whole
// page, whose key actions are pressed in the game in front. Nothing of it is reported:
// a failed handshake, a bad message and a refused press are all silent. The stream's
// address carries the bridge token, so it is never logged.
//
// A dropped stream is taken up again by the event source itself, with the same token. A
// stream the bridge ended for good (a restarted bridge has a new token and answers the old
// one with 401) is opened again after a new handshake, with a growing pause between tries,
// so key actions keep arriving without a sign-out.
import { pressKeys, type KeyPressRequest } from '../native/commandCalls';
import { bridgeHandshake, bridgeToken, DEFAULT_BRIDGE_PORT, tokenedUrl } from '../streamtools';
import { desktopKeyPress, type DesktopKeyPress } from './logic/desktopMessage';

/** An EventSource's readyState once it has given up. */
const SOURCE_CLOSED = 2;

/** The pauses before the tries to open a stream the bridge ended; the last one repeats. */
export const FEED_RETRY_MS = [1_000, 2_000, 4_000, 8_000, 16_000, 30_000] as const;

/** What the feed needs of an EventSource. */
export interface FeedSource {
  onmessage: ((event: MessageEvent) => void) | null;
  onerror: ((event: Event) => void) | null;
  onopen: ((event: Event) => void) | null;
  readonly readyState: number;
  close(): void;
}

export interface DesktopFeedDeps {
  token(): string | null;
  handshake(): Promise<unknown>;
  /** The stream's address, with the token. */
  address(): string;
  connect(address: string): FeedSource;
  press(request: DesktopKeyPress): Promise<unknown>;
  /** Runs `run` after `ms`; answers the function that cancels it. */
  later(run: () => void, ms: number): () => void;
}

const SYSTEM: DesktopFeedDeps = {
  token: bridgeToken,
  handshake: () => bridgeHandshake(DEFAULT_BRIDGE_PORT),
  address: () => tokenedUrl('/overlay/desktop'),
  connect: (address) => new EventSource(address),
  // The native side checks the fields and refuses what it cannot press.
  press: (request) => pressKeys(request as KeyPressRequest),
  later: (run, ms) => {
    const timer = setTimeout(run, ms);
    return () => clearTimeout(timer);
  },
};

/** The open feed: its stream of now, and the pending try to open it again. */
interface Feed {
  source: FeedSource | null;
  cancelRetry: (() => void) | null;
}

let current: Feed | null = null;

const ignore = () => undefined;

const pauseAfter = (failures: number) => FEED_RETRY_MS[Math.min(failures, FEED_RETRY_MS.length - 1)];

/** Listens with the token of now; `failures` counts the tries that failed in a row before. */
function listenOn(feed: Feed, deps: DesktopFeedDeps, failures: number): void {
  const tokenUsed = deps.token();
  const source = deps.connect(deps.address());
  feed.source = source;
  let answered = false;
  const healthy = () => {
    answered = true;
  };
  source.onopen = healthy;
  source.onmessage = (event) => {
    healthy();
    const request = desktopKeyPress(String(event.data));
    if (request) deps.press(request).catch(ignore);
  };
  source.onerror = () => {
    // Still trying by itself (the bridge is away for a moment): left to the event source.
    if (source.readyState !== SOURCE_CLOSED || current !== feed || feed.source !== source) return;
    try {
      source.close();
    } catch {
      // Given up already.
    }
    feed.source = null;
    // A stream that answered starts the pauses again from the shortest.
    const failed = answered ? 0 : failures;
    feed.cancelRetry = deps.later(() => void reopen(feed, deps, failed + 1, tokenUsed), pauseAfter(failed));
  };
}

/** A new handshake (unless another caller got a new token meanwhile), then the stream again. */
async function reopen(feed: Feed, deps: DesktopFeedDeps, failures: number, tokenUsed: string | null): Promise<void> {
  feed.cancelRetry = null;
  if (current !== feed) return;
  const renewed = deps.token() !== null && deps.token() !== tokenUsed;
  const shook = renewed || (await deps.handshake().then(() => true, () => false));
  if (current !== feed) return;
  if (!shook || deps.token() === null) {
    // No bridge to shake hands with yet: the next try after a longer pause.
    feed.cancelRetry = deps.later(() => void reopen(feed, deps, failures + 1, tokenUsed), pauseAfter(failures));
    return;
  }
  listenOn(feed, deps, failures);
}

/**
 * Opens the feed unless one is open. Without a bridge token one handshake runs first;
 * still without one, nothing is opened. Answers a function that closes the connection
 * this call opened (and nothing else).
 */
export async function openDesktopFeed(deps: DesktopFeedDeps = SYSTEM): Promise<() => void> {
  if (current) return ignore;
  if (deps.token() === null) await deps.handshake().catch(ignore);
  if (current || deps.token() === null) return ignore;
  const feed: Feed = { source: null, cancelRetry: null };
  current = feed;
  listenOn(feed, deps, 0);
  return () => {
    if (current === feed) closeDesktopFeed();
  };
}

/** Closes the open feed, if any, and forgets it. */
export function closeDesktopFeed(): void {
  const feed = current;
  current = null;
  if (!feed) return;
  feed.cancelRetry?.();
  feed.cancelRetry = null;
  try {
    feed.source?.close();
  } catch {
    // A connection that cannot close is forgotten all the same.
  }
  feed.source = null;
}
