import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { fakeFetch, json } from '../bridge/fetchFake';
import { POLL_IDLE_MS, POLL_RUNNING_MS } from './logic/run';
import { useRehearsal, type RehearsalControl } from './useRehearsal';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let seen: RehearsalControl;
function Probe() {
  seen = useRehearsal();
  return null;
}

const verdict = (startedAt: number) => ({ startedAt, endedAt: startedAt + 90_000, seed: 7, neverFired: [{ ruleId: 'a', ruleName: 'A' }] });
const idle = (startedAt: number) => ({ running: false, phase: 'completed', progress: null, verdict: verdict(startedAt), rulesChanged: { changed: false } });
const running = (elapsedMs: number) => ({ running: true, phase: 'room', progress: { phase: 'room', elapsedMs, durationMs: 90_000 }, verdict: null });

let root: Root;
beforeEach(() => {
  vi.useFakeTimers();
  root = createRoot(document.createElement('div'));
});
afterEach(() => {
  act(() => root.unmount());
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

const settle = () => act(async () => {
  await vi.advanceTimersByTimeAsync(0);
});
const poll = (ms: number) => act(async () => {
  await vi.advanceTimersByTimeAsync(ms);
});

describe('useRehearsal', () => {
  it('keeps the shown state when a poll brings the same values again, and takes a changed one', async () => {
    fakeFetch(json(idle(1)), json(idle(1)), json(idle(2)));
    act(() => root.render(<Probe />));
    await settle();
    const first = seen.state;
    expect(first?.verdict?.startedAt).toBe(1);
    await poll(POLL_IDLE_MS);
    expect(seen.state).toBe(first);
    await poll(POLL_IDLE_MS);
    expect(seen.state).not.toBe(first);
    expect(seen.state?.verdict?.startedAt).toBe(2);
  });

  it('drops a failed stop\'s line once the run has ended and its verdict came, not while it still runs', async () => {
    const answers: Record<string, unknown>[] = [running(1_000)];
    fakeFetch((request) => (request.url.endsWith('/stop') ? new TypeError('Failed to fetch') : json(answers[0])));
    act(() => root.render(<Probe />));
    await settle();
    act(() => seen.stop());
    await settle();
    expect(seen.error).toEqual({ key: 'rhErrNoAnswer' });
    answers[0] = running(1_500);
    await poll(POLL_RUNNING_MS);
    expect(seen.state?.progress?.elapsedMs).toBe(1_500);
    expect(seen.error).toEqual({ key: 'rhErrNoAnswer' });
    answers[0] = idle(3);
    await poll(POLL_RUNNING_MS);
    expect(seen.state?.verdict?.startedAt).toBe(3);
    expect(seen.error).toBeNull();
  });
});
