// The stage's drift stops while nobody looks at it: while the page is hidden (the window
// minimised or put away in the tray) and while a game the launcher started runs. A still
// stage costs no repaint at all; the drift goes on from where it stood. While the page is
// hidden, every other animation of it stands still too (data-zl-hidden, styles.css).
import { useEffect } from 'react';

export type StillReason = 'hidden' | 'game';

const reasons = new Set<StillReason>();

/** Holds the drift still for `reason`, or lets it go again. */
export function holdStage(reason: StillReason, still: boolean): void {
  if (still) reasons.add(reason);
  else reasons.delete(reason);
  const root = document.documentElement;
  root.toggleAttribute('data-zl-still', reasons.size > 0);
  root.toggleAttribute('data-zl-hidden', reasons.has('hidden'));
}

/** Follows the page's visibility from now on. */
export function followPageVisibility(doc: Document = document): void {
  const update = () => holdStage('hidden', doc.visibilityState === 'hidden');
  doc.addEventListener('visibilitychange', update);
  update();
}

/** Holds the drift still while `still` is true. */
export function useStillStage(reason: StillReason, still: boolean): void {
  useEffect(() => {
    holdStage(reason, still);
    return () => holdStage(reason, false);
  }, [reason, still]);
}
