// A download reports its bytes four times a second and an unpacking its files faster still;
// the screens that show them draw at most one of those reports a second per game, since in a
// window drawn in software every frame costs about the same whatever it moved. A report of
// any other phase (verifying, paused, complete, failed) goes through at once, and a report
// still held by then is dropped: it would only go back.
import type { InstallProgress } from '../../native/records';

export const PROGRESS_PACE_MS = 1000;

export interface PacingClock {
  now(): number;
  setTimeout(run: () => void, ms: number): ReturnType<typeof setTimeout>;
  clearTimeout(timer: ReturnType<typeof setTimeout>): void;
}

const PAGE_CLOCK: PacingClock = {
  now: () => Date.now(),
  setTimeout: (run, ms) => setTimeout(run, ms),
  clearTimeout: (timer) => clearTimeout(timer),
};

/** Where one game's reports stand: the last one passed on and the newest one held. */
interface GamePace {
  phase: InstallProgress['phase'];
  passedAt: number;
  held?: { report: InstallProgress; at: number };
  timer?: ReturnType<typeof setTimeout>;
}

const paced = (phase: InstallProgress['phase']) => phase === 'downloading' || phase === 'extracting';
const ended = (phase: InstallProgress['phase']) => phase === 'complete' || phase === 'failed';

/**
 * Passes reports on to `pass` with the time each arrived: a download's or an unpacking's
 * report at most once per `paceMs` per game (the newest one held, passed when its time comes),
 * every other report at once. `stop` drops what is held.
 */
export function paceInstallProgress(
  pass: (report: InstallProgress, at: number) => void,
  paceMs: number = PROGRESS_PACE_MS,
  clock: PacingClock = PAGE_CLOCK,
) {
  const games = new Map<string, GamePace>();

  function dropHeld(pace: GamePace) {
    if (pace.timer !== undefined) clock.clearTimeout(pace.timer);
    pace.timer = undefined;
    pace.held = undefined;
  }

  function passOn(report: InstallProgress, at: number) {
    const pace = games.get(report.gameId);
    if (pace) dropHeld(pace);
    if (ended(report.phase)) games.delete(report.gameId);
    else games.set(report.gameId, { phase: report.phase, passedAt: clock.now() });
    pass(report, at);
  }

  function take(report: InstallProgress) {
    const at = clock.now();
    const pace = games.get(report.gameId);
    if (!pace || !paced(report.phase) || pace.phase !== report.phase || at - pace.passedAt >= paceMs) {
      passOn(report, at);
      return;
    }
    pace.held = { report, at };
    pace.timer ??= clock.setTimeout(() => {
      const held = pace.held;
      if (held) passOn(held.report, held.at);
    }, pace.passedAt + paceMs - at);
  }

  function stop() {
    for (const pace of games.values()) dropHeld(pace);
    games.clear();
  }

  return { take, stop };
}
