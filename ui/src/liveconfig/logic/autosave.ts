// Saving a configuration by itself shortly after each edit: only the last record of a burst
// of edits is written, and the heading's status follows the answer.

export type SaveStatus = 'idle' | 'saving' | 'saved' | 'error';

/** The pause after an edit before the record is written. */
export const AUTOSAVE_DELAY_MS = 250;
/** How long "Saved" stays. */
export const SAVED_SHOWN_MS = 1800;
/** How long the could-not-save text stays. */
export const ERROR_SHOWN_MS = 4000;

export interface Timers {
  set(run: () => void, ms: number): unknown;
  clear(handle: unknown): void;
}

const GLOBAL_TIMERS: Timers = {
  set: (run, ms) => setTimeout(run, ms),
  clear: (handle) => clearTimeout(handle as ReturnType<typeof setTimeout>),
};

export interface Autosave<T> {
  /** A new record: saving, and the 250 ms pause starts again. */
  edit(record: T): void;
  /**
   * Writes a record whose pause has not ended yet, at once, and shows no answer for it (the
   * status goes back to idle); nothing when none waits.
   */
  flush(): void;
  /** Whether a record waits for its pause to end. */
  pending(): boolean;
  /** Stops every status report, flushes, and stops every timer. */
  close(): void;
}

export function createAutosave<T>(
  save: (record: T) => Promise<boolean>,
  onStatus: (status: SaveStatus) => void,
  timers: Timers = GLOBAL_TIMERS,
): Autosave<T> {
  let waiting: { record: T } | null = null;
  let writeTimer: unknown = null;
  let statusTimer: unknown = null;
  let edits = 0;
  let closed = false;

  const report = (status: SaveStatus, backToIdleAfter?: number) => {
    if (closed) return;
    if (statusTimer !== null) timers.clear(statusTimer);
    statusTimer = null;
    onStatus(status);
    if (backToIdleAfter !== undefined) {
      statusTimer = timers.set(() => {
        statusTimer = null;
        if (!closed) onStatus('idle');
      }, backToIdleAfter);
    }
  };

  const write = () => {
    writeTimer = null;
    if (!waiting) return;
    const { record } = waiting;
    waiting = null;
    const editsAtWrite = edits;
    const settle = (ok: boolean) => {
      // An edit made while this write was under way has its own write coming: its status stands.
      if (edits !== editsAtWrite) return;
      report(ok ? 'saved' : 'error', ok ? SAVED_SHOWN_MS : ERROR_SHOWN_MS);
    };
    save(record).then(settle, () => settle(false));
  };

  const flush = () => {
    if (!waiting) return;
    if (writeTimer !== null) timers.clear(writeTimer);
    writeTimer = null;
    const { record } = waiting;
    waiting = null;
    edits += 1;
    void save(record).catch(() => false);
    // No answer is shown for this write, so "Saving…" does not stay up (nor hold off reloads).
    report('idle');
  };

  return {
    edit(record) {
      if (closed) return;
      edits += 1;
      waiting = { record };
      report('saving');
      if (writeTimer !== null) timers.clear(writeTimer);
      writeTimer = timers.set(write, AUTOSAVE_DELAY_MS);
    },
    flush,
    pending: () => waiting !== null,
    close() {
      closed = true;
      flush();
      if (statusTimer !== null) timers.clear(statusTimer);
      statusTimer = null;
    },
  };
}
