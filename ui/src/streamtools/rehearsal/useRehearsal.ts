// The rehearsal's state from the bridge, with starting and stopping: the shown state, its
// poll and the run's controls, each a hook of its own. The error shown is a failed start's
// or stop's line, else an unreadable poll answer.
import { useShownRehearsal } from './useShownRehearsal';
import type { RehearsalBounds, RehearsalState } from './logic/shapes';
import type { ShownError } from './logic/run';
import { useRehearsalPoll } from './useRehearsalPoll';
import { useRehearsalRun, type RehearsalBusy } from './useRehearsalRun';

export type { RehearsalBusy } from './useRehearsalRun';

export interface RehearsalControl {
  state: RehearsalState | null;
  bounds: RehearsalBounds;
  busy: RehearsalBusy;
  error: ShownError | null;
  start(seed: number, durationMs: number): void;
  stop(): void;
}

export function useRehearsal(): RehearsalControl {
  const shown = useShownRehearsal();
  const { bounds, busy, start, stop } = useRehearsalRun(shown);
  const unreadable = useRehearsalPoll(shown.state?.running === true, shown.show);
  return { state: shown.state, bounds, busy, error: shown.failed ?? unreadable, start, stop };
}
