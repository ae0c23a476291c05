import { describe, expect, it, vi } from 'vitest';
import { readLiveStatus } from './liveStatus';
import type { LiveKeyOutcome as LiveKeyAnswer } from '../../account';
import { attachAccount, createSimulatorUpgrade, keepAliveTick, restartLive } from './supervision';

const KEY: LiveKeyAnswer = { kind: 'key', key: 'k-1', username: 'streamer' };
const NEED: LiveKeyAnswer = { kind: 'needTikTok' };
const FAILED: LiveKeyAnswer = { kind: 'failed', error: 'Request failed (500).' };
const ACCOUNT = { tiktokKey: 'k-1', tiktokUsername: 'streamer' };

describe('keepAliveTick', () => {
  it.each([
    { name: 'false', probe: () => Promise.resolve(false), ensures: 1 },
    { name: 'true', probe: () => Promise.resolve(true), ensures: 0 },
    { name: 'null (outside the shell)', probe: () => Promise.resolve(null), ensures: 0 },
    { name: 'a failed probe', probe: () => Promise.reject('The bridge is gone.'), ensures: 0 },
  ])('a probe answering $name starts the bridge $ensures time(s)', async ({ probe, ensures }) => {
    const ensureBridge = vi.fn(() => Promise.resolve('started'));
    await keepAliveTick({ bridgeRunning: probe, ensureBridge });
    expect(ensureBridge).toHaveBeenCalledTimes(ensures);
  });

  it('ignores a failing start', async () => {
    const ensureBridge = vi.fn(() => Promise.reject('Could not start the bridge.'));
    await expect(keepAliveTick({ bridgeRunning: async () => false, ensureBridge })).resolves.toBeUndefined();
  });
});

describe('attachAccount', () => {
  it.each([
    { name: 'a key and user name', answer: KEY, restarts: [[ACCOUNT]], toasts: 0 },
    { name: 'need_tiktok', answer: NEED, restarts: [], toasts: 1 },
    { name: 'another refusal', answer: FAILED, restarts: [], toasts: 0 },
    { name: 'an empty user name', answer: { kind: 'key', key: 'k-1', username: '' } as LiveKeyAnswer, restarts: [], toasts: 0 },
  ])('$name', async ({ answer, restarts, toasts }) => {
    const restart = vi.fn(() => Promise.resolve(null));
    const onNeedTikTok = vi.fn();
    const getLiveKey = vi.fn(async () => answer);
    await attachAccount('tok', { getLiveKey, restart, onNeedTikTok });
    expect(getLiveKey).toHaveBeenCalledWith('tok');
    expect(restart.mock.calls).toEqual(restarts);
    expect(onNeedTikTok).toHaveBeenCalledTimes(toasts);
  });

  it('does not wait for the restart, and its failure goes nowhere', async () => {
    let settle: (v: unknown) => void = () => {};
    const restart = vi.fn(() => new Promise((_, reject) => (settle = reject)));
    await attachAccount('tok', { getLiveKey: async () => KEY, restart, onNeedTikTok: vi.fn() });
    expect(restart).toHaveBeenCalledOnce();
    settle('The bridge program is missing.');
  });
});

describe('createSimulatorUpgrade', () => {
  const simulator = readLiveStatus({ providerId: 'simulator' });

  function rig({ token = 'tok' as string | null, answer = KEY } = {}) {
    let clock = 1_000_000;
    const getLiveKey = vi.fn(async () => answer);
    const restart = vi.fn(() => Promise.resolve(null));
    const upgrade = createSimulatorUpgrade({ now: () => clock, readToken: () => token, getLiveKey, restart });
    return { upgrade, getLiveKey, restart, advance: (ms: number) => (clock += ms) };
  }

  it('asks once for two simulator statuses 10 s apart, and again 60 s after the first', async () => {
    const { upgrade, getLiveKey, restart, advance } = rig();
    await upgrade(simulator);
    advance(10_000);
    await upgrade(simulator);
    expect(getLiveKey).toHaveBeenCalledTimes(1);
    expect(restart.mock.calls).toEqual([[ACCOUNT]]);
    advance(49_999);
    await upgrade(simulator);
    expect(getLiveKey).toHaveBeenCalledTimes(1);
    advance(1);
    await upgrade(simulator);
    expect(getLiveKey).toHaveBeenCalledTimes(2);
  });

  it.each([
    { name: 'a real provider', status: readLiveStatus({ providerId: 'tiktok' }), token: 'tok' },
    { name: 'no status', status: null, token: 'tok' },
    { name: 'no stored token', status: simulator, token: null },
  ])('asks nothing for $name', async ({ status, token }) => {
    const { upgrade, getLiveKey } = rig({ token });
    await upgrade(status);
    expect(getLiveKey).not.toHaveBeenCalled();
  });

  it('restarts nothing when the answer names no account', async () => {
    const { upgrade, restart } = rig({ answer: NEED });
    await upgrade(simulator);
    expect(restart).not.toHaveBeenCalled();
  });
});

describe('restartLive', () => {
  const connected = readLiveStatus({ provider: { state: 'connected', roomId: 'r1' } });

  function rig({ token = 'tok' as string | null, answer = KEY as LiveKeyAnswer | Error, restartFails = false } = {}) {
    const log: string[] = [];
    const deps = {
      readToken: () => token,
      getLiveKey: vi.fn(async () => {
        log.push('live-key');
        if (answer instanceof Error) throw answer;
        return answer;
      }),
      restart: vi.fn(async (account?: object) => {
        log.push(account ? 'restart with account' : 'restart');
        if (restartFails) throw 'The event bridge program is missing.';
      }),
      sleep: vi.fn(async (ms: number) => void log.push(`sleep ${ms}`)),
      refresh: vi.fn(async () => (log.push('refresh'), connected)),
    };
    return { deps, log };
  }

  it.each([
    { name: 'a key', opts: {}, log: ['live-key', 'restart with account', 'sleep 1500', 'refresh'], reason: 'none' },
    { name: 'need_tiktok', opts: { answer: NEED }, log: ['live-key', 'restart', 'sleep 1500', 'refresh'], reason: 'need_tiktok' },
    { name: 'a backend failure', opts: { answer: FAILED }, log: ['live-key', 'restart', 'sleep 1500', 'refresh'], reason: 'offline' },
    { name: 'a request that throws', opts: { answer: new Error('x') }, log: ['live-key', 'restart', 'sleep 1500', 'refresh'], reason: 'offline' },
    { name: 'no token', opts: { token: null }, log: ['restart', 'sleep 1500', 'refresh'], reason: 'none' },
    { name: 'a failing restart with a key', opts: { restartFails: true }, log: ['live-key', 'restart with account', 'sleep 1500', 'refresh'], reason: 'offline' },
    { name: 'a failing restart without a token', opts: { token: null, restartFails: true }, log: ['restart', 'sleep 1500', 'refresh'], reason: 'offline' },
    { name: 'a failing restart after need_tiktok', opts: { answer: NEED, restartFails: true }, log: ['live-key', 'restart', 'sleep 1500', 'refresh'], reason: 'offline' },
  ])('$name → $reason', async ({ opts, log: expected, reason }) => {
    const { deps, log } = rig(opts);
    await expect(restartLive(deps)).resolves.toEqual({ status: connected, reason });
    expect(log).toEqual(expected);
  });

  it('restarts with the key and user name the backend handed out', async () => {
    const { deps } = rig();
    await restartLive(deps);
    expect(deps.restart.mock.calls).toEqual([[ACCOUNT]]);
    expect(deps.getLiveKey).toHaveBeenCalledWith('tok');
  });
});
