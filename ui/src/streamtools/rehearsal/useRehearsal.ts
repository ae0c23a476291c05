// The rehearsal's state from the bridge: polled at once, every 500 ms while a run is going
// and every 4 s otherwise (a failed poll changes nothing but an answer that cannot be read,
// which is shown until a readable one comes), with starting and stopping. A poll that brings
// the shown state again keeps the shown object, so a large verdict is not drawn again; a
// failed start's or stop's line goes once a run begins or ends after it.
import { useCallback, useEffect, useRef, useState } from 'react';
import { rehearsalState, startRehearsal, stopRehearsal } from '../bridge';
import { keptIfSame } from './logic/sameAnswer';
import { asState, type RehearsalBounds, type RehearsalState } from './logic/shapes';
import {
  boundsOf,
  DEFAULT_BOUNDS,
  failureState,
  momentOf,
  outlived,
  pollError,
  POLL_IDLE_MS,
  POLL_RUNNING_MS,
  startError,
  stopError,
  stoppedState,
  type ErrorMoment,
  type ShownError,
} from './logic/run';

export type RehearsalBusy = 'start' | 'stop' | null;

export interface RehearsalControl {
  state: RehearsalState | null;
  bounds: RehearsalBounds;
  busy: RehearsalBusy;
  error: ShownError | null;
  start(seed: number, durationMs: number): void;
  stop(): void;
}

export function useRehearsal(): RehearsalControl {
  const [state, setState] = useState<RehearsalState | null>(null);
  const [bounds, setBounds] = useState<RehearsalBounds>(DEFAULT_BOUNDS);
  const [busy, setBusy] = useState<RehearsalBusy>(null);
  const [failed, setFailed] = useState<{ error: ShownError; moment: ErrorMoment } | null>(null);
  const [unreadable, setUnreadable] = useState<ShownError | null>(null);
  const live = useRef(true);
  const shown = useRef<RehearsalState | null>(null);
  const running = state?.running === true;

  /** Shows a state from the bridge; the same values again keep the shown object. */
  const show = useCallback((next: RehearsalState) => {
    const kept = shown.current === null ? next : keptIfSame(shown.current, next);
    shown.current = kept;
    setState(kept);
    setFailed((last) => (last && outlived(last.moment, kept) ? null : last));
  }, []);
  const fail = useCallback((error: ShownError) => setFailed({ error, moment: momentOf(shown.current) }), []);

  useEffect(() => {
    live.current = true;
    return () => {
      live.current = false;
    };
  }, []);

  useEffect(() => {
    let current = true;
    const ask = () =>
      rehearsalState().then(
        (answer) => {
          if (!current) return;
          setUnreadable(null);
          show(asState(answer));
        },
        (failure: unknown) => current && setUnreadable(pollError(failure)),
      );
    void ask();
    const timer = setInterval(() => void ask(), running ? POLL_RUNNING_MS : POLL_IDLE_MS);
    return () => {
      current = false;
      clearInterval(timer);
    };
  }, [running, show]);

  const start = useCallback((seed: number, durationMs: number) => {
    setBusy('start');
    setFailed(null);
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
  }, [show, fail]);

  const stop = useCallback(() => {
    setBusy('stop');
    setFailed(null);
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
  }, [show, fail]);

  return { state, bounds, busy, error: failed?.error ?? unreadable, start, stop };
}
