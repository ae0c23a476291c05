// The rehearsal's state from the bridge: polled at once, every 500 ms while a run is going
// and every 4 s otherwise (a failed poll changes nothing but an answer that cannot be read,
// which is shown until a readable one comes), with starting and stopping.
import { useCallback, useEffect, useRef, useState } from 'react';
import { rehearsalState, startRehearsal, stopRehearsal } from '../bridge';
import { asState, type RehearsalBounds, type RehearsalState } from './logic/shapes';
import {
  boundsOf,
  DEFAULT_BOUNDS,
  failureState,
  pollError,
  POLL_IDLE_MS,
  POLL_RUNNING_MS,
  startError,
  stopError,
  stoppedState,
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
  const [error, setError] = useState<ShownError | null>(null);
  const [unreadable, setUnreadable] = useState<ShownError | null>(null);
  const live = useRef(true);
  const running = state?.running === true;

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
          setState(asState(answer));
        },
        (failure: unknown) => current && setUnreadable(pollError(failure)),
      );
    void ask();
    const timer = setInterval(() => void ask(), running ? POLL_RUNNING_MS : POLL_IDLE_MS);
    return () => {
      current = false;
      clearInterval(timer);
    };
  }, [running]);

  const start = useCallback((seed: number, durationMs: number) => {
    setBusy('start');
    setError(null);
    startRehearsal(seed, durationMs).then(
      (answer) => {
        if (!live.current) return;
        setBounds((kept) => boundsOf(answer.bounds, kept));
        setState(asState(answer.state));
        setBusy(null);
      },
      (failure: unknown) => {
        if (!live.current) return;
        setError(startError(failure));
        const carried = failureState(failure);
        if (carried) setState(carried);
        setBusy(null);
      },
    );
  }, []);

  const stop = useCallback(() => {
    setBusy('stop');
    setError(null);
    stopRehearsal().then(
      (answer) => {
        if (!live.current) return;
        setState(stoppedState(answer));
        setBusy(null);
      },
      (failure: unknown) => {
        if (!live.current) return;
        setError(stopError(failure));
        setBusy(null);
      },
    );
  }, []);

  return { state, bounds, busy, error: error ?? unreadable, start, stop };
}
