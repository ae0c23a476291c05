// The event-bridge commands as the LIVE supervision and the guided repair use them.
// Outside the desktop shell each answers null.
import {
  ensureEventBridgeRunning,
  eventBridgeStatus,
  liveStatus,
  restartEventBridge,
  waitForEventBridge,
} from '../native/commandCalls';
import { getLiveKey } from '../account';
import { readLiveStatus, type LiveStatusFields } from './logic/liveStatus';
import { SETTLE_MS, type BridgeAccount } from './logic/supervision';
import type { LiveDeps } from './liveDeps';

export const sleep = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms));

/** True when the bridge's port answers. */
export const bridgeRunning = (): Promise<boolean | null> => eventBridgeStatus();

/** The bridge's LIVE status; rejects when the bridge does not answer. */
export const queryLiveStatus = async (): Promise<LiveStatusFields | null> => readLiveStatus(await liveStatus());

/** Starts the bridge without an account unless it runs; answers the native message. */
export const ensureBridge = (): Promise<unknown> => ensureEventBridgeRunning();

/** True when the bridge answered within that many one-second probes. */
export const waitForBridge = (seconds: number): Promise<boolean | null> => waitForEventBridge(seconds);

/** Restarts the bridge with the account, or without one when none is given. */
export const restartBridge = (account?: BridgeAccount): Promise<unknown> => restartEventBridge(account);

/** Restarts the bridge with the account, waits until it answers (15 s at most), then lets it settle. */
export async function reattachBridge(key: string, user: string): Promise<void> {
  await restartEventBridge({ tiktokKey: key, tiktokUsername: user });
  await waitForBridge(15);
  await sleep(SETTLE_MS);
}

/** The supervision's effects in the main window: the shell's commands and the backend's LIVE key. */
export const SHELL_LIVE_DEPS: LiveDeps = {
  bridgeRunning,
  ensureBridge,
  queryLiveStatus,
  restartBridge,
  getLiveKey,
  sleep,
  now: () => Date.now(),
};
