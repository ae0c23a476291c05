// One record the page edits and a peer stores (the bridge's configuration, a game's LIVE file):
// the newest stored copy this window knows, this window's pending changes, the one write on its
// way and the save state. Every writer of a record in a window goes through its SavedRecord.
//
//   const record = new SavedRecord<Config>({ delayMs: 500, peer: { read, write }, check });
//   record.subscribe(() => render(record.snapshot()));  // { stored, view, state, refused, pending }
//   await record.load();              // reads the stored copy; pending changes stay on top of it
//   record.edit((c) => ({ ...c, x })); // a change (a function of the newest stored record)
//   record.editTo(next);              // the same, from a whole edited copy of the view
//   await record.flush();             // writes now (close, unmount); true when nothing is left
//   record.retry(); record.peerBack(); // "Try again"; the peer answers again
//   record.received(copy);            // another window stored this copy
//
// The rules:
// - A write is read, apply, write: the newest stored record is read, the pending changes are
//   applied onto it in order, and the result written. At most one write is on its way; edits
//   made meanwhile wait and go into the next write.
// - The delay runs from the last edit of a burst; flush() skips it.
// - An answer never replaces newer state: a load that overlapped a write, or that started
//   before the newest applied answer, is dropped.
// - A change whose result fails `check` (the same check the page applies when reading) is
//   refused: it leaves the pending changes and is reported in `refused`; the rest still saves.
// - A failed write keeps its changes pending, shows as failed with its reason and is tried
//   again by itself after a back-off (1 s, 2 s, 4 s … 30 s), or at once on retry()/peerBack().
//   load() never drops pending changes.
// - A failure the peer calls unauthorized runs `reconnect` (the handshake) before the next try.
// - `lock` serialises the read-apply-write of one record across windows; `announce` tells the
//   other windows what was stored.
import { changeBetween } from './recordMerge';

export type Change<T> = (stored: T) => T;

export interface PeerContext {
  /** True when the window is going away (pagehide, close): requests should outlive it. */
  leaving: boolean;
}

export interface RecordPeer<T> {
  /** The stored record (a load, or the read before a write). */
  read(context: PeerContext & { forWrite: boolean }): Promise<T>;
  /** Stores the record; the answer is the record as stored. */
  write(record: T, context: PeerContext): Promise<T>;
}

export type SaveState =
  | { kind: 'idle' }
  | { kind: 'waiting' }
  | { kind: 'saving' }
  | { kind: 'saved' }
  | { kind: 'failed'; reason: unknown };

export interface Refusal {
  /** The field the change was made in (given with the edit), when known. */
  field: string | null;
  /** What the check said. */
  reason: string;
}

export interface SavedRecordSnapshot<T> {
  stored: T | null;
  /** The stored copy with this window's pending changes on it: what the page shows. */
  view: T | null;
  state: SaveState;
  refused: readonly Refusal[];
  /** Whether changes wait to be written (or are being written). */
  pending: boolean;
}

export interface SavedRecordOptions<T> {
  delayMs: number;
  peer: RecordPeer<T>;
  /** Null when the record passes, else why it does not. */
  check?: (record: T) => string | null;
  isUnauthorized?: (failure: unknown) => boolean;
  /** Makes the peer accept this window again (a new handshake). */
  reconnect?: () => Promise<void>;
  /** Runs `work` while no other window writes this record. */
  lock?: <R>(work: () => Promise<R>) => Promise<R>;
  /** Tells the other windows the record as stored. */
  announce?: (stored: T) => void;
  /** How long "Saved" shows before the state goes idle. */
  savedShownMs?: number;
  backoffMs?: readonly number[];
}

export const SAVED_SHOWN_MS = 1_600;
export const RETRY_BACKOFF_MS = [1_000, 2_000, 4_000, 8_000, 16_000, 30_000] as const;

interface PendingChange<T> {
  apply: Change<T>;
  field: string | null;
}

type Listener = () => void;
type Timer = ReturnType<typeof setTimeout>;

export class SavedRecord<T> {
  private stored: T | null = null;
  private view: T | null = null;
  private pendingChanges: PendingChange<T>[] = [];
  private state: SaveState = { kind: 'idle' };
  private retryingQuietly = false;
  private refused: Refusal[] = [];
  private snap: SavedRecordSnapshot<T> | null = null;
  private readonly listeners = new Set<Listener>();

  private writing: Promise<boolean> | null = null;
  private writeEpoch = 0;
  private startedSeq = 0;
  private appliedSeq = 0;
  private delayTimer: Timer | null = null;
  private savedTimer: Timer | null = null;
  private retryTimer: Timer | null = null;
  private failures = 0;
  private unauthorized = false;
  private disposed = false;

  constructor(private readonly options: SavedRecordOptions<T>) {}

  snapshot(): SavedRecordSnapshot<T> {
    this.snap ??= {
      stored: this.stored,
      view: this.view,
      state: this.state,
      refused: this.refused,
      pending: this.pendingChanges.length > 0 || this.writing !== null,
    };
    return this.snap;
  }

  subscribe(listener: Listener): () => void {
    this.listeners.add(listener);
    return () => void this.listeners.delete(listener);
  }

  /** Reads the stored record; fails as the peer fails. Pending changes stay on top of it. */
  async load(): Promise<T> {
    const seq = ++this.startedSeq;
    const epoch = this.writeEpoch;
    const overlapped = this.writing !== null;
    if (this.unauthorized) await this.reconnect();
    const answer = await this.options.peer.read({ leaving: false, forWrite: false });
    if (!overlapped && epoch === this.writeEpoch && this.writing === null) this.take(answer, seq);
    if (this.state.kind === 'failed') this.retrySoon();
    return answer;
  }

  /** Adds a change; it is written `delayMs` after the last edit of a burst. */
  edit(apply: Change<T>, field: string | null = null): void {
    if (this.disposed) return;
    if (this.view !== null) {
      const reason = this.refusal(apply(this.view));
      if (reason !== null) {
        this.refused = [...this.refused.filter((r) => r.field !== field || field === null), { field, reason }];
        this.changed();
        return;
      }
    }
    if (field !== null && this.refused.some((r) => r.field === field)) this.refused = this.refused.filter((r) => r.field !== field);
    this.pendingChanges.push({ apply, field });
    this.recomputeView();
    if (this.state.kind !== 'failed' && this.state.kind !== 'saving') this.setState({ kind: 'waiting' });
    this.armDelay();
    this.changed();
  }

  /** The change from the view shown now to `next` (a whole edited copy of it). */
  editTo(next: T, field: string | null = null): void {
    const base = this.view ?? this.stored;
    if (base === null) {
      this.edit(() => next, field);
      return;
    }
    this.edit(changeBetween(base, next), field);
  }

  /** Writes the pending changes now; true when nothing is left to write. */
  async flush(context: PeerContext = { leaving: false }): Promise<boolean> {
    this.clearDelay();
    for (let round = 0; round < 4; round += 1) {
      if (this.writing) {
        await this.writing;
        continue;
      }
      if (this.pendingChanges.length === 0) return true;
      if (!(await this.startWrite(context))) return false;
    }
    return this.pendingChanges.length === 0 && this.writing === null;
  }

  /** "Try again": a failed or waiting write goes out at once. */
  retry(): void {
    this.failures = 0;
    this.retryingQuietly = false;
    void this.flush();
  }

  /** The peer answers again: a failed write is tried again at once. */
  peerBack(): void {
    if (this.state.kind === 'failed' && this.writing === null) this.retry();
  }

  /** Another window stored this copy of the record. */
  received(copy: T): void {
    if (this.writing !== null) return; // this window's write (under the lock) comes after it
    this.take(copy, ++this.startedSeq);
  }

  /** Clears the refusals shown (the field was typed again). */
  clearRefused(field: string | null = null): void {
    this.refused = field === null ? [] : this.refused.filter((r) => r.field !== field);
    this.changed();
  }

  /** Stops the timers; pending changes are given up (call flush first). */
  dispose(): void {
    this.disposed = true;
    this.clearDelay();
    for (const timer of [this.savedTimer, this.retryTimer]) if (timer) clearTimeout(timer);
    this.listeners.clear();
  }

  private refusal(record: T): string | null {
    return this.options.check ? this.options.check(record) : null;
  }

  private take(answer: T, seq: number): void {
    if (seq < this.appliedSeq) return;
    this.appliedSeq = seq;
    this.stored = answer;
    this.recomputeView();
    this.changed();
  }

  private recomputeView(): void {
    if (this.stored === null) {
      this.view = null;
      return;
    }
    let view: T = this.stored;
    for (const change of this.pendingChanges) {
      const next = change.apply(view);
      if (this.refusal(next) === null) view = next;
    }
    this.view = view;
  }

  private startWrite(context: PeerContext): Promise<boolean> {
    const run = this.writeOnce(context).finally(() => {
      this.writing = null;
      this.changed();
      if (!this.disposed && this.pendingChanges.length > 0 && this.state.kind !== 'failed') this.armDelay();
    });
    this.writing = run;
    return run;
  }

  private async writeOnce(context: PeerContext): Promise<boolean> {
    this.writeEpoch += 1;
    this.clearDelay();
    const sent = [...this.pendingChanges];
    const seq = ++this.startedSeq;
    this.clearRetry();
    // A retry the back-off starts keeps "not saved" shown until it succeeds: the streamer's
    // notice does not blink away at each try while the peer is still away.
    const quiet = this.retryingQuietly && this.state.kind === 'failed';
    this.retryingQuietly = false;
    if (!quiet) this.setState({ kind: 'saving' });
    this.changed();
    const lock = this.options.lock ?? ((work) => work());
    try {
      if (this.unauthorized) await this.reconnect();
      const answer = await lock<T>(async () => {
        const newest = await this.options.peer.read({ ...context, forWrite: true });
        let record: T = newest;
        const refusedNow = new Set<PendingChange<T>>();
        for (const change of sent) {
          const next = change.apply(record);
          const reason = this.refusal(next);
          if (reason === null) record = next;
          else {
            refusedNow.add(change);
            this.refused = [...this.refused, { field: change.field, reason }];
          }
        }
        // A refused change is dropped at once: it would be refused on every later try too.
        if (refusedNow.size > 0) this.pendingChanges = this.pendingChanges.filter((c) => !refusedNow.has(c));
        return await this.options.peer.write(record, context);
      });
      this.pendingChanges = this.pendingChanges.filter((c) => !sent.includes(c));
      this.failures = 0;
      this.unauthorized = false;
      this.take(answer, seq);
      this.options.announce?.(answer);
      this.setState(this.pendingChanges.length > 0 ? { kind: 'waiting' } : { kind: 'saved' });
      if (this.state.kind === 'saved') this.armSavedShown();
      return true;
    } catch (failure) {
      if (this.options.isUnauthorized?.(failure)) this.unauthorized = true;
      this.failures += 1;
      this.setState({ kind: 'failed', reason: failure });
      this.scheduleRetry();
      return false;
    }
  }

  private async reconnect(): Promise<void> {
    if (!this.options.reconnect) return;
    await this.options.reconnect();
    this.unauthorized = false;
  }

  private scheduleRetry(): void {
    if (this.disposed) return;
    const steps = this.options.backoffMs ?? RETRY_BACKOFF_MS;
    const wait = steps[Math.min(this.failures - 1, steps.length - 1)] ?? 1_000;
    this.clearRetry();
    this.retryTimer = setTimeout(() => {
      this.retryTimer = null;
      this.retryingQuietly = true;
      void this.flush();
    }, wait);
  }

  /** After a successful load while failed: the peer is back, so try soon (not in a loop). */
  private retrySoon(): void {
    if (this.writing === null && this.pendingChanges.length > 0) this.peerBack();
  }

  private armDelay(): void {
    if (this.disposed || this.writing !== null) return;
    if (this.state.kind === 'failed' && this.retryTimer !== null) return; // the back-off decides
    this.clearDelay();
    this.delayTimer = setTimeout(() => {
      this.delayTimer = null;
      void this.flush();
    }, this.options.delayMs);
  }

  private armSavedShown(): void {
    if (this.savedTimer) clearTimeout(this.savedTimer);
    this.savedTimer = setTimeout(() => {
      this.savedTimer = null;
      if (this.state.kind === 'saved') {
        this.setState({ kind: 'idle' });
        this.changed();
      }
    }, this.options.savedShownMs ?? SAVED_SHOWN_MS);
  }

  private clearDelay(): void {
    if (this.delayTimer) clearTimeout(this.delayTimer);
    this.delayTimer = null;
  }

  private clearRetry(): void {
    if (this.retryTimer) clearTimeout(this.retryTimer);
    this.retryTimer = null;
  }

  private setState(state: SaveState): void {
    this.state = state;
    this.snap = null;
  }

  private changed(): void {
    this.snap = null;
    for (const listener of [...this.listeners]) listener();
  }
}

/** Settles once the record has nothing left to write and its last write went through. */
export function whenWritten<T>(record: SavedRecord<T>): Promise<boolean> {
  return new Promise((resolve) => {
    const settled = () => {
      const { pending, state } = record.snapshot();
      return !pending && state.kind !== 'failed';
    };
    if (settled()) return resolve(true);
    const stop = record.subscribe(() => {
      if (!settled()) return;
      stop();
      resolve(true);
    });
  });
}
