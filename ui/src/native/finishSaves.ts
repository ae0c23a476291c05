// The shell's request, before this page's window goes (its close, a reload, the launcher's
// exit), to finish the saves the page still holds: the shell calls
// window.__zolvexFinishSaves() and waits, for a few seconds at most, until its promise settles.

declare global {
  interface Window {
    __zolvexFinishSaves?: () => Promise<void>;
  }
}

/** Answers the shell's request with `finish`; the shell goes on once its promise settles. */
export function answerFinishSavesWith(finish: () => Promise<void>): void {
  if (typeof window === 'undefined') return;
  window.__zolvexFinishSaves = finish;
}
