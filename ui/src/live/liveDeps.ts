// The effects the LIVE supervision calls: the shell's commands, or a test's stand-ins.
import type { LiveKeyOutcome } from '../account';
import type { LiveStatusFields } from './logic/liveStatus';
import type { BridgeAccount } from './logic/supervision';

export interface LiveDeps {
  bridgeRunning: () => Promise<boolean | null>;
  ensureBridge: () => Promise<unknown>;
  queryLiveStatus: () => Promise<LiveStatusFields | null>;
  restartBridge: (account?: BridgeAccount) => Promise<unknown>;
  getLiveKey: (token: string) => Promise<LiveKeyOutcome>;
  sleep: (ms: number) => Promise<void>;
  now: () => number;
}
