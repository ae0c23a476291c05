// The notices a whole creator screen shares: a result that says the launcher
// has no key, or that the session ended, is told once by the page with one
// button, not by every card that met it.
import { createContext, useCallback, useContext, useEffect, useState } from 'react';

export type ScreenNoticeKind = 'noKey' | 'signedOut';
type Report = (kind: ScreenNoticeKind) => () => void;

const ScreenNoticeContext = createContext<Report | null>(null);

/** Collects the notices of the views inside it; `report` comes from useScreenNotices. */
export const ScreenNoticeProvider = ScreenNoticeContext.Provider;

/** The kinds reported by the views below, and the report to hand to ScreenNoticeProvider. */
export function useScreenNotices(): { shown: ReadonlySet<ScreenNoticeKind>; report: Report } {
  const [counts, setCounts] = useState<Readonly<Record<ScreenNoticeKind, number>>>({ noKey: 0, signedOut: 0 });
  const report = useCallback<Report>((kind) => {
    setCounts((now) => ({ ...now, [kind]: now[kind] + 1 }));
    return () => setCounts((now) => ({ ...now, [kind]: now[kind] - 1 }));
  }, []);
  const shown = new Set<ScreenNoticeKind>((['noKey', 'signedOut'] as const).filter((kind) => counts[kind] > 0));
  return { shown, report };
}

/** Reports a notice to the screen while `kind` is set; true when the screen tells it (the caller then shows nothing). */
export function useScreenNotice(kind: ScreenNoticeKind | null): boolean {
  const report = useContext(ScreenNoticeContext);
  useEffect(() => (report !== null && kind !== null ? report(kind) : undefined), [report, kind]);
  return report !== null && kind !== null;
}
