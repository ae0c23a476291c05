// The page's decisions of when the event bridge runs and with which TikTok account.
// Every effect is passed in, so each step can be driven on its own.
import type { LiveKeyOutcome } from '../../account';
import type { LiveStatusFields } from './liveStatus';

export interface BridgeAccount {
  tiktokKey: string;
  tiktokUsername: string;
}

/** The account a LIVE-key answer names, when it names both a key and a user name. */
export function accountOf(answer: LiveKeyOutcome): BridgeAccount | null {
  return answer.kind === 'key' && answer.key !== '' && answer.username !== ''
    ? { tiktokKey: answer.key, tiktokUsername: answer.username }
    : null;
}

const ignore = () => undefined;

export interface KeepAliveDeps {
  bridgeRunning: () => Promise<boolean | null>;
  ensureBridge: () => Promise<unknown>;
}

/** One keep-alive probe: the bridge is started again only when the probe answers exactly false. */
export async function keepAliveTick({ bridgeRunning, ensureBridge }: KeepAliveDeps): Promise<void> {
  let running: boolean | null;
  try {
    running = await bridgeRunning();
  } catch {
    return;
  }
  if (running === false) await ensureBridge().catch(ignore);
}

export interface AttachDeps {
  getLiveKey: (token: string) => Promise<LiveKeyOutcome>;
  restart: (account?: BridgeAccount) => Promise<unknown>;
  onNeedTikTok: () => void;
}

/** Attaches the account's LIVE key to the bridge; the restart is not awaited and every failure is ignored. */
export async function attachAccount(token: string, { getLiveKey, restart, onNeedTikTok }: AttachDeps): Promise<void> {
  let answer: LiveKeyOutcome;
  try {
    answer = await getLiveKey(token);
  } catch {
    return;
  }
  if (answer.kind === 'needTikTok') {
    onNeedTikTok();
    return;
  }
  const account = accountOf(answer);
  if (account) void restart(account).catch(ignore);
}

/** The least time between two automatic upgrades of a bridge running the simulator. */
export const UPGRADE_INTERVAL_MS = 60_000;

export interface UpgradeDeps {
  now: () => number;
  readToken: () => string | null;
  getLiveKey: (token: string) => Promise<LiveKeyOutcome>;
  restart: (account?: BridgeAccount) => Promise<unknown>;
}

/**
 * The upgrade of a bridge that runs the simulator: at most one LIVE-key request a minute
 * (the first is allowed at once), then a restart with the account when the answer names one.
 * `attached()` tells it that the account is being attached already (at sign-in): that counts
 * as its request of the minute, so one sign-in restarts the bridge once, not twice.
 */
export function createSimulatorUpgrade({ now, readToken, getLiveKey, restart }: UpgradeDeps) {
  let reattachedAt: number | null = null;
  const upgrade = async (status: LiveStatusFields | null): Promise<void> => {
    if (status?.providerId !== 'simulator') return;
    const token = readToken();
    if (!token || (reattachedAt !== null && now() - reattachedAt < UPGRADE_INTERVAL_MS)) return;
    reattachedAt = now();
    try {
      const account = accountOf(await getLiveKey(token));
      if (account) await restart(account);
    } catch {
      /* the next refresh tries again once the interval has passed */
    }
  };
  const attached = () => {
    reattachedAt = now();
  };
  return Object.assign(upgrade, { attached });
}

export type RestartReason = 'none' | 'need_tiktok' | 'offline';

export interface RestartOutcome {
  status: LiveStatusFields | null;
  reason: RestartReason;
}

export interface RestartDeps {
  readToken: () => string | null;
  getLiveKey: (token: string) => Promise<LiveKeyOutcome>;
  restart: (account?: BridgeAccount) => Promise<unknown>;
  sleep: (ms: number) => Promise<void>;
  refresh: () => Promise<LiveStatusFields | null>;
}

/** The pause between a restart and the status read that judges it. */
export const SETTLE_MS = 1_500;

/**
 * The reconnect action: restart with the account's LIVE key when the backend hands one out,
 * else without an account. A restart that fails is answered as offline.
 */
export async function restartLive({ readToken, getLiveKey, restart, sleep, refresh }: RestartDeps): Promise<RestartOutcome> {
  const settle = async (reason: RestartReason): Promise<RestartOutcome> => {
    await sleep(SETTLE_MS);
    return { status: await refresh(), reason };
  };
  const restarted = (account?: BridgeAccount) =>
    restart(account).then(
      () => true,
      () => false,
    );

  const token = readToken();
  if (token) {
    let answer: LiveKeyOutcome;
    try {
      answer = await getLiveKey(token);
    } catch {
      answer = { kind: 'failed', error: '' };
    }
    const account = accountOf(answer);
    if (!account) {
      if (!(await restarted())) return settle('offline');
      return settle(answer.kind === 'needTikTok' ? 'need_tiktok' : 'offline');
    }
    if (!(await restarted(account))) return settle('offline');
    return settle('none');
  }
  if (!(await restarted())) return settle('offline');
  return settle('none');
}
