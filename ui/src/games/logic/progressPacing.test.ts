import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { InstallProgress } from '../../native/records';
import { paceInstallProgress } from './progressPacing';

const down = (gameId: string, received: number): InstallProgress => ({ phase: 'downloading', gameId, received, total: 1000, bytesPerSec: 10 });
const unpack = (gameId: string, done: number): InstallProgress => ({ phase: 'extracting', gameId, done, total: 100 });
const phase = (gameId: string, p: 'verifying' | 'paused' | 'complete'): InstallProgress => ({ phase: p, gameId });

/** A report as the test names it: its game, phase and count. */
const named = (r: InstallProgress) =>
  `${r.gameId} ${r.phase}${r.phase === 'downloading' ? ` ${r.received}` : r.phase === 'extracting' ? ` ${r.done}` : ''}`;

beforeEach(() => vi.useFakeTimers({ now: 0 }));
afterEach(() => vi.useRealTimers());

/** Feeds each report at its page time, then lets 5 s pass; answers what was passed on, when, and as of when. */
function run(reports: [number, InstallProgress][], stopAt?: number) {
  const passed: string[] = [];
  const pacer = paceInstallProgress((r, at) => passed.push(`${Date.now()}: ${named(r)} (at ${at})`));
  for (const [time, report] of reports) {
    if (stopAt !== undefined && stopAt <= time) break;
    vi.advanceTimersByTime(time - Date.now());
    pacer.take(report);
  }
  if (stopAt !== undefined) {
    vi.advanceTimersByTime(stopAt - Date.now());
    pacer.stop();
  }
  vi.advanceTimersByTime(5000);
  return passed;
}

describe('paceInstallProgress', () => {
  it.each<[string, [number, InstallProgress][], string[], number?]>([
    ['four reports a second pass once a second, the newest each time',
      [[0, down('a', 0)], [250, down('a', 1)], [500, down('a', 2)], [750, down('a', 3)], [1000, down('a', 4)], [1250, down('a', 5)]],
      ['0: a downloading 0 (at 0)', '1000: a downloading 3 (at 750)', '2000: a downloading 5 (at 1250)']],
    ['reports a second or more apart pass at once',
      [[0, down('a', 0)], [1000, down('a', 1)], [2500, down('a', 2)]],
      ['0: a downloading 0 (at 0)', '1000: a downloading 1 (at 1000)', '2500: a downloading 2 (at 2500)']],
    ['verifying passes at once and drops the held report',
      [[0, down('a', 0)], [250, down('a', 1)], [400, phase('a', 'verifying')]],
      ['0: a downloading 0 (at 0)', '400: a verifying (at 400)']],
    ['a pause passes at once, and so does the first report after it',
      [[0, down('a', 0)], [100, phase('a', 'paused')], [200, down('a', 1)], [300, down('a', 2)]],
      ['0: a downloading 0 (at 0)', '100: a paused (at 100)', '200: a downloading 1 (at 200)', '1200: a downloading 2 (at 300)']],
    ['the unpacking is paced too, its first report at once',
      [[0, down('a', 9)], [100, unpack('a', 1)], [200, unpack('a', 2)], [300, unpack('a', 3)]],
      ['0: a downloading 9 (at 0)', '100: a extracting 1 (at 100)', '1100: a extracting 3 (at 300)']],
    ['each game has its own pace',
      [[0, down('a', 0)], [100, down('b', 0)], [250, down('a', 1)], [350, down('b', 1)]],
      ['0: a downloading 0 (at 0)', '100: b downloading 0 (at 100)', '1000: a downloading 1 (at 250)', '1100: b downloading 1 (at 350)']],
    ['a game installed again starts afresh',
      [[0, down('a', 0)], [100, phase('a', 'complete')], [200, down('a', 0)], [300, down('a', 1)]],
      ['0: a downloading 0 (at 0)', '100: a complete (at 100)', '200: a downloading 0 (at 200)', '1200: a downloading 1 (at 300)']],
    ['stopping drops what is held',
      [[0, down('a', 0)], [250, down('a', 1)]],
      ['0: a downloading 0 (at 0)'], 500],
  ])('%s', (_name, reports, passed, stopAt) => {
    expect(run(reports, stopAt)).toEqual(passed);
  });
});
