// The rehearsal state shown and the failed start's or stop's line. A state that brings the
// shown values again keeps the shown object, so a large verdict is not drawn again; the failed
// line goes once a run begins or ends after it.
import { useCallback, useRef, useState } from 'react';
import { keptIfSame } from './logic/sameAnswer';
import type { RehearsalState } from './logic/shapes';
import { momentOf, outlived, type ErrorMoment, type ShownError } from './logic/run';

export function useShownRehearsal() {
  const [state, setState] = useState<RehearsalState | null>(null);
  const [failed, setFailed] = useState<{ error: ShownError; moment: ErrorMoment } | null>(null);
  const shown = useRef<RehearsalState | null>(null);

  /** Shows a state from the bridge; the same values again keep the shown object. */
  const show = useCallback((next: RehearsalState) => {
    const kept = shown.current === null ? next : keptIfSame(shown.current, next);
    shown.current = kept;
    setState(kept);
    setFailed((last) => (last && outlived(last.moment, kept) ? null : last));
  }, []);
  const fail = useCallback((error: ShownError) => setFailed({ error, moment: momentOf(shown.current) }), []);
  const clearFailed = useCallback(() => setFailed(null), []);

  return { state, failed: failed?.error ?? null, show, fail, clearFailed };
}
