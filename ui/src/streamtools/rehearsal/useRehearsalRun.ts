// Starting and stopping a rehearsal: which of the two is under way, the run's bounds as the
// bridge last gave them, and the state or failure each brings. Answers that come after the
// screen went are dropped.
import { useCallback, useEffect, useRef, useState } from 'react';
import { startRehearsal, stopRehearsal } from '../bridge';
import { asState, type RehearsalBounds, type RehearsalState } from './logic/shapes';
import { boundsOf, DEFAULT_BOUNDS, failureState, startError, stopError, stoppedState, type ShownError } from './logic/run';

export type RehearsalBusy = 'start' | 'stop' | null;

type Shown = { show(next: RehearsalState): void; fail(error: ShownError): void; clearFailed(): void };

export function useRehearsalRun({ show, fail, clearFailed }: Shown) {
  const [bounds, setBounds] = useState<RehearsalBounds>(DEFAULT_BOUNDS);
  const [busy, setBusy] = useState<RehearsalBusy>(null);
  const live = useRef(true);

  useEffect(() => {
    live.current = true;
    return () => {
      live.current = false;
    };
  }, []);

  const start = useCallback((seed: number, durationMs: number) => {
    setBusy('start');
    clearFailed();
    startRehearsal(seed, durationMs).then(
      (answer) => {
        if (!live.current) return;
        setBounds((kept) => boundsOf(answer.bounds, kept));
        show(asState(answer.state));
        setBusy(null);
      },
      (failure: unknown) => {
        if (!live.current) return;
        const carried = failureState(failure);
        if (carried) show(carried);
        fail(startError(failure));
        setBusy(null);
      },
    );
  }, [show, fail, clearFailed]);

  const stop = useCallback(() => {
    setBusy('stop');
    clearFailed();
    stopRehearsal().then(
      (answer) => {
        if (!live.current) return;
        show(stoppedState(answer));
        setBusy(null);
      },
      (failure: unknown) => {
        if (!live.current) return;
        fail(stopError(failure));
        setBusy(null);
      },
    );
  }, [show, fail, clearFailed]);

  return { bounds, busy, start, stop };
}
