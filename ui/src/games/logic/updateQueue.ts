// The update queue: game updates one at a time, each item's outcome recorded, and a summary
// when a run ends.
import { failureText, InstallRefused, PAUSED_MARKER, type Installer } from './installs';
import type { TextKey } from '../../i18n/translator';
import type { Tone } from './catalogue';
import type { GamesFeedback, GamesState, GamesStore, QueueItem, QueueItemState } from './types';

export interface UpdateQueue {
  enqueue(ids: readonly string[]): void;
  stop(): void;
  remove(id: string): void;
  retry(id: string): void;
  clearFinished(): void;
  busy(): boolean;
}

const isOpen = (item: QueueItem) => item.st === 'waiting' || item.st === 'active';

/** The item an update's failure leaves: skipped, cancelled or failed, with its reason. */
export function failedItem(id: string, failure: unknown): QueueItem {
  const text = failureText(failure);
  const reasonKey = failure instanceof InstallRefused ? failure.reasonKey : undefined;
  if (text.includes(PAUSED_MARKER)) return { id, st: 'skipped', reasonKey: 'qPaused' };
  if (/cancel/i.test(text)) return { id, st: 'cancelled' };
  const st: QueueItemState = reasonKey === 'qRunning' ? 'skipped' : 'failed';
  if (reasonKey) return { id, st, reasonKey };
  return text ? { id, st, reason: text } : { id, st };
}

/**
 * A queue over a list kept elsewhere (`read`/`write`); `start` runs one update, `abort` stops
 * the running one, `report` gets the numbers of done and failed items when a run ends.
 */
export function createUpdateQueue(
  read: () => readonly QueueItem[],
  write: (items: QueueItem[]) => void,
  start: (id: string) => Promise<unknown>,
  abort: (id: string) => void,
  report: (done: number, failed: number) => void,
): UpdateQueue {
  let running = false;
  let stopping = false;

  /** Replaces the item of that id whole, so a new state drops an old reason. */
  const set = (item: QueueItem) => write(read().map((old) => (old.id === item.id ? item : old)));
  const stateOf = (id: string) => read().find((item) => item.id === id)?.st;

  async function pump(): Promise<void> {
    if (running) return;
    running = true;
    try {
      while (!stopping) {
        const next = read().find((item) => item.st === 'waiting');
        if (!next) break;
        set({ id: next.id, st: 'active' });
        try {
          await start(next.id);
          // A request cancelled while it waited for its turn ends without installing: it stays cancelled.
          if (stateOf(next.id) === 'active') set({ id: next.id, st: 'done' });
        } catch (failure) {
          // A stop or remove during the update has already recorded how it ended.
          const now = stateOf(next.id);
          if (now === 'cancelled' || now === undefined) continue;
          set(failedItem(next.id, failure));
        }
      }
    } finally {
      running = false;
      stopping = false;
      const items = read();
      report(items.filter((i) => i.st === 'done').length, items.filter((i) => i.st === 'failed').length);
    }
  }

  return {
    enqueue(ids) {
      if (ids.length === 0) return;
      stopping = false;
      const kept = read().filter(isOpen);
      const known = new Set(kept.map((item) => item.id));
      const added = [...new Set(ids)].filter((id) => !known.has(id)).map((id): QueueItem => ({ id, st: 'waiting' }));
      write([...kept, ...added]);
      void pump();
    },
    stop() {
      stopping = true;
      const active = read().find((item) => item.st === 'active');
      write(read().map((item): QueueItem => (isOpen(item) ? { id: item.id, st: 'cancelled' } : item)));
      if (active) abort(active.id);
    },
    remove(id) {
      const item = read().find((i) => i.id === id);
      if (!item) return;
      if (item.st === 'active') {
        set({ id, st: 'cancelled' });
        abort(id);
      } else write(read().filter((i) => i.id !== id));
    },
    retry(id) {
      if (!read().some((item) => item.id === id)) return;
      stopping = false;
      set({ id, st: 'waiting' });
      void pump();
    },
    clearFinished() {
      write(read().filter(isOpen));
    },
    busy: () => read().some(isOpen),
  };
}

/** The summary notification of a finished run: failures first, else the updates done, else none. */
export function queueSummary(done: number, failed: number): { tk: 'updatesPartial' | 'updatesFinished'; arg: number } | null {
  if (failed > 0) return { tk: 'updatesPartial', arg: failed };
  if (done > 0) return { tk: 'updatesFinished', arg: done };
  return null;
}

/** Ids of the games with an update available, in catalogue order. */
export function pendingUpdates(state: Pick<GamesState, 'games'>): string[] {
  return state.games.filter((g) => g.st === 'update_available').map((g) => g.id);
}

/** The main window's queue: its list in the store, each update through the install chain. */
export function createGamesUpdateQueue(deps: {
  store: GamesStore;
  installer: Pick<Installer, 'request' | 'cancelDownload'>;
  feedback: Pick<GamesFeedback, 'notify' | 'notifySetting'>;
}) {
  const { store, installer, feedback } = deps;
  const queue = createUpdateQueue(
    () => store.get().updateQueue,
    (items) => store.update((s) => ({ ...s, updateQueue: items })),
    (id) => installer.request(id, 'update'),
    (id) => installer.cancelDownload(id),
    (done, failed) => {
      const summary = queueSummary(done, failed);
      if (summary) feedback.notify(summary.tk === 'updatesPartial' ? 'warning' : 'done', summary.tk, feedback.notifySetting('nGameUpd'), summary.arg);
    },
  );
  return {
    queue,
    /** Queues the given games, or every game with an update when none are given. */
    updateAll: (ids?: readonly string[]) => queue.enqueue(ids ?? pendingUpdates(store.get())),
    cancelQueue: () => queue.stop(),
    removeFromQueue: (id: string) => queue.remove(id),
    retryQueued: (id: string) => queue.retry(id),
    clearQueue: () => queue.clearFinished(),
  };
}

/** Label key, icon and tone of each queue item state. */
export const QUEUE_STATES: Readonly<Record<QueueItemState, { key: TextKey; icon: string; tone: Tone }>> = {
  waiting: { key: 'qWaiting', icon: 'schedule', tone: 'faint' },
  active: { key: 'qActive', icon: 'download', tone: 'accent' },
  done: { key: 'qDone', icon: 'check_circle', tone: 'good' },
  failed: { key: 'qFailed', icon: 'error', tone: 'bad' },
  skipped: { key: 'qSkipped', icon: 'pause_circle', tone: 'warn' },
  cancelled: { key: 'qCancelled', icon: 'cancel', tone: 'faint' },
};
