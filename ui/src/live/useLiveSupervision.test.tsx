import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { LiveKeyOutcome } from '../account';
import { useLiveSupervision, type LiveDeps, type LiveSupervision } from './useLiveSupervision';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

interface Props {
  token: string | null;
  autoBridge: boolean;
  repairFinished: boolean;
}

let root: Root | null = null;
let latest: LiveSupervision | null = null;

function rig(answer: LiveKeyOutcome = { kind: 'key', key: 'k', username: 'u' }, providerId = 'tiktok') {
  const log: string[] = [];
  const flash = vi.fn();
  const deps: LiveDeps = {
    bridgeRunning: vi.fn(async () => (log.push('probe'), false)),
    ensureBridge: vi.fn(async () => void log.push('ensure')),
    queryLiveStatus: vi.fn(async () => (log.push('status'), { providerId, provider: { state: 'connecting' } })),
    restartBridge: vi.fn(async (account) => void log.push(account ? `restart ${account.tiktokKey}` : 'restart')),
    getLiveKey: vi.fn(async (token: string) => (log.push(`live-key ${token}`), answer)),
    sleep: async () => {},
    now: () => Date.now(),
  };
  function Harness({ token, autoBridge, repairFinished }: Props) {
    latest = useLiveSupervision({
      session: token === null ? null : { sessionToken: token },
      settings: { autoBridge },
      repairFinished,
      flash,
      deps,
    });
    return null;
  }
  const render = async (props: Props) => {
    root ??= createRoot(document.createElement('div'));
    await act(async () => root!.render(<Harness {...props} />));
  };
  const advance = async (ms: number) => act(async () => void (await vi.advanceTimersByTimeAsync(ms)));
  return { log, flash, render, advance };
}

beforeEach(() => vi.useFakeTimers());
afterEach(() => {
  act(() => root?.unmount());
  root = null;
  latest = null;
  vi.useRealTimers();
});

describe('useLiveSupervision', () => {
  it('refreshes the status at once and every 10 s, setting the LIVE state', async () => {
    const { log, render, advance } = rig();
    await render({ token: null, autoBridge: true, repairFinished: false });
    expect(log).toEqual(['status']);
    expect(latest?.live).toBe('Degraded');
    await advance(10_000);
    expect(log).toEqual(['status', 'status']);
  });

  it('keeps the status it holds while the bridge answers the same, so a quiet bridge redraws nothing', async () => {
    const { render, advance } = rig();
    await render({ token: null, autoBridge: false, repairFinished: false });
    const first = latest?.liveStatus;
    await advance(10_000);
    expect(latest?.liveStatus).toBe(first);
    await act(async () => void (await latest?.refreshLiveStatus()));
    expect(latest?.liveStatus).toBe(first);
  });

  it('keeps the bridge alive only while signed in with autoBridge on', async () => {
    const { log, render, advance } = rig();
    await render({ token: 'tok', autoBridge: true, repairFinished: false });
    await advance(15_000);
    expect(log.filter((e) => e === 'ensure' || e === 'probe')).toEqual(['ensure', 'probe', 'ensure']);
    log.length = 0;
    await render({ token: 'tok', autoBridge: false, repairFinished: false });
    await advance(30_000);
    expect(log.filter((e) => e === 'ensure' || e === 'probe')).toEqual([]);
  });

  it('attaches the account on each token change and each change of the repair flag, whatever autoBridge says', async () => {
    const { log, render } = rig();
    await render({ token: null, autoBridge: false, repairFinished: false });
    await render({ token: 'tok-1', autoBridge: false, repairFinished: false });
    await render({ token: 'tok-1', autoBridge: false, repairFinished: true });
    await render({ token: 'tok-2', autoBridge: false, repairFinished: true });
    expect(log.filter((e) => e.startsWith('live-key') || e.startsWith('restart'))).toEqual([
      'live-key tok-1',
      'restart k',
      'live-key tok-1',
      'restart k',
      'live-key tok-2',
      'restart k',
    ]);
  });

  it('signed in over a bridge that runs the simulator: one LIVE-key request and one restart, not one each from the attach and the upgrade', async () => {
    const { log, render, advance } = rig(undefined, 'simulator');
    await render({ token: 'tok', autoBridge: false, repairFinished: false });
    await advance(10_000);
    expect(log.filter((e) => e.startsWith('live-key') || e.startsWith('restart'))).toEqual(['live-key tok', 'restart k']);
    await advance(60_000);
    expect(log.filter((e) => e.startsWith('restart'))).toEqual(['restart k', 'restart k']);
  });

  it('shows the TikTok hint with the person icon when the account has no TikTok username', async () => {
    const { flash, render } = rig({ kind: 'needTikTok' });
    await render({ token: 'tok', autoBridge: true, repairFinished: false });
    expect(flash).toHaveBeenCalledWith('Add your TikTok username in Settings to connect your LIVE.', 'person_add', '#E0A33F');
  });
});
