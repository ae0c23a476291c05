import { describe, expect, it, vi } from 'vitest';
import { makeTranslator } from '../../i18n/translator';
import { addLaterFamily } from '../../i18n/translator';
import { REPAIR } from '../../i18n/families/repair';
import { createRepairRunner, repairEndedBadly, repairSummary, startRepair, type RepairState } from './repairState';
import { barPercent, downloadLine, visibleDownload } from './visibleDownload';
import type { RepairReport } from './runRepair';
import type { DownloadEntry } from '../../games';

addLaterFamily(REPAIR);
const t = makeTranslator('en');
const report = (repaired: string[], problems: string[]): RepairReport => ({ ok: problems.length === 0, problems, repaired, bridgeUp: true, freedBytes: 0 });

describe('repairSummary', () => {
  it.each([
    { report: null, text: 'Full diagnostic complete — no problems found' },
    { report: report([], []), text: 'Everything checks out.' },
    { report: report(['a', 'b'], []), text: 'Repaired 2.' },
    { report: report([], ['x']), text: '1 still need attention.' },
    { report: report(['a'], ['x', 'y', 'z']), text: 'Repaired 1. 3 still need attention.' },
    { report: { ...report(['a'], []), ok: false, cancelled: true }, text: 'Repair was cancelled. Repaired 1.' },
    { report: { ...report([], []), ok: false, cancelled: true }, text: 'Repair was cancelled.' },
  ])('$text', ({ report: r, text }) => {
    expect(repairSummary(r, t)).toBe(text);
  });
});

/** A repair whose run waits until the test ends it. */
function harness(initial: RepairState | null = null) {
  let state = initial;
  let finish: (r: RepairReport) => void = () => {};
  let fail: (e: unknown) => void = () => {};
  let hooks: { onStep: (i: number) => void; onNote: (n: string | null) => void } | null = null;
  let signal: AbortSignal | null = null;
  const run = vi.fn((onStep: (i: number) => void, onNote: (n: string | null) => void, given: AbortSignal) => {
    hooks = { onStep, onNote };
    signal = given;
    return new Promise<RepairReport>((resolve, reject) => {
      finish = resolve;
      fail = reject;
    });
  });
  const flash = vi.fn();
  const deps = { get: () => state, set: (change: (r: RepairState | null) => RepairState | null) => void (state = change(state)), run, flash, t: () => makeTranslator('es') };
  return { deps, run, flash, state: () => state, hooks: () => hooks!, signal: () => signal!, finish: (r: RepairReport) => finish(r), fail: (e: unknown) => fail(e) };
}

describe('startRepair', () => {
  it('steps keep the note and minimised; the end in the open dialog shows no toast', async () => {
    const h = harness();
    const started = startRepair(h.deps);
    expect(h.state()).toEqual({ step: 0, done: false, report: null, note: null, minimised: false });
    h.hooks().onStep(6);
    h.hooks().onNote('Sky Climb');
    h.hooks().onStep(7);
    expect(h.state()).toMatchObject({ step: 7, note: 'Sky Climb', done: false });
    h.finish(report([], []));
    await started;
    expect(h.state()).toEqual({ step: 10, done: true, report: report([], []), note: null, minimised: false });
    expect(h.flash).not.toHaveBeenCalled();
  });

  it.each([
    { r: report(['Reinstalled Sky Climb.'], []), toast: ['Reparación terminada — todo está en orden.', 'check_circle', '#3FBF7F'] },
    { r: report([], ['LIVE services are not responding.']), toast: ['Reparación terminada — ábrela para ver lo que encontró.', 'error', '#E5484D'] },
  ])('a repair ending minimised toasts in the language in use: $toast.0', async ({ r, toast }) => {
    const h = harness();
    const started = startRepair(h.deps);
    h.deps.set((s) => ({ ...s!, minimised: true }));
    h.finish(r);
    await started;
    expect(h.flash.mock.calls).toEqual([toast]);
    expect(h.state()).toMatchObject({ done: true, minimised: true, report: r });
  });

  it.each([
    { failure: new Error('installed game: bad record'), problem: 'installed game: bad record' },
    { failure: 'The desktop shell is not available.', problem: 'Repair could not finish.' },
  ])('an escaping failure ends the run with one problem: $problem', async ({ failure, problem }) => {
    const h = harness();
    const started = startRepair(h.deps);
    h.fail(failure);
    await started;
    expect(h.state()).toEqual({ step: 10, done: true, note: null, minimised: false, report: { ok: false, problems: [problem], repaired: [], bridgeUp: false, freedBytes: 0 } });
  });

  it('a second start while one runs shows the running one again and starts nothing', async () => {
    const h = harness();
    void startRepair(h.deps);
    h.hooks().onStep(4);
    h.deps.set((s) => ({ ...s!, minimised: true }));
    await startRepair(h.deps);
    expect(h.run).toHaveBeenCalledTimes(1);
    expect(h.state()).toMatchObject({ step: 4, minimised: false, done: false });
  });

  it('a start after a finished repair runs again from step 0', async () => {
    const h = harness({ step: 10, done: true, report: report([], []), note: null, minimised: true });
    void startRepair(h.deps);
    expect(h.run).toHaveBeenCalledTimes(1);
    expect(h.state()).toEqual({ step: 0, done: false, report: null, note: null, minimised: false });
  });
});

const dl = (fields: Partial<DownloadEntry>): DownloadEntry => ({ gid: 'g', kind: 'install', pct: 0, sp: 0, st: 'downloading', got: 0, ...fields });

describe('the download a repair shows', () => {
  it('is the first with a known non-zero total below 100 %', () => {
    const list = [dl({ gid: 'a' }), dl({ gid: 'b', total: 0 }), dl({ gid: 'c', total: 10, pct: 100 }), dl({ gid: 'd', total: 10, pct: 40 }), dl({ gid: 'e', total: 10, pct: 5 })];
    expect(visibleDownload(list)?.gid).toBe('d');
    expect(visibleDownload([dl({ total: 5, pct: 100 })])).toBeUndefined();
  });

  it.each([
    { d: dl({ got: 500e6, total: 1.2e9, sp: 700e6 / 65, pct: 42 }), line: '500 MB / 1.2 GB · 10 MB/s · 1m 5s left' },
    { d: dl({ got: 500e6, total: 1.2e9, sp: 0, pct: 42 }), line: '500 MB / 1.2 GB' },
    { d: dl({ got: 10e6, total: 1.2e9, sp: 500, pct: 1 }), line: '10 MB / 1.2 GB · 500 B/s' },
  ])('reads "$line"', ({ d, line }) => {
    expect(downloadLine(d)).toBe(line);
  });

  it.each([
    [0, 2],
    [1, 2],
    [42, 42],
    [140, 100],
    [Number.NaN, 2],
  ])('a bar at %s %% is %s %% wide', (pct, width) => {
    expect(barPercent(pct)).toBe(width);
  });
});

describe('the window\'s repair runner', () => {
  it('cancels the running repair: it ends on the step it reached, without a toast, and the next Repair starts anew', async () => {
    const h = harness();
    const runner = createRepairRunner();
    const first = runner.start(h.deps);
    h.hooks().onStep(3);
    h.deps.set((r) => (r ? { ...r, minimised: true } : r));
    runner.cancel();
    expect(h.signal().aborted).toBe(true);
    const cancelled = { ...report(['Reset corrupt launcher settings.'], []), ok: false, cancelled: true };
    h.finish(cancelled);
    await first;
    expect(h.state()).toEqual({ step: 3, done: true, report: cancelled, note: null, minimised: true });
    expect(h.flash).not.toHaveBeenCalled();
    const second = runner.start(h.deps);
    expect(h.run).toHaveBeenCalledTimes(2);
    expect(h.signal().aborted).toBe(false);
    expect(h.state()).toEqual({ step: 0, done: false, report: null, note: null, minimised: false });
    h.finish(report([], []));
    await second;
    runner.cancel();
    expect(h.signal().aborted).toBe(false);
  });

  it.each([
    { state: { done: false, report: null }, bad: false },
    { state: { done: true, report: report(['a'], []) }, bad: false },
    { state: { done: true, report: report(['a', 'b'], new Array<string>(29).fill('x')) }, bad: true },
    { state: { done: true, report: { ...report([], []), ok: false, cancelled: true } }, bad: true },
  ])('a finished repair shows the error mark: $bad', ({ state, bad }) => {
    expect(repairEndedBadly({ step: 10, note: null, minimised: false, ...state })).toBe(bad);
  });
});
