// The rehearsal's state polled at once, every 500 ms while a run is going and every 4 s
// otherwise. A failed poll changes nothing but an answer that cannot be read, which is
// returned until a readable one comes.
import { useEffect, useState } from 'react';
import { rehearsalState } from '../bridge';
import { asState, type RehearsalState } from './logic/shapes';
import { pollError, POLL_IDLE_MS, POLL_RUNNING_MS, type ShownError } from './logic/run';

export function useRehearsalPoll(running: boolean, show: (next: RehearsalState) => void): ShownError | null {
  const [unreadable, setUnreadable] = useState<ShownError | null>(null);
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
  return unreadable;
}
