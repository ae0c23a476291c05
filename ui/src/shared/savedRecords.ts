// The window's saved records, one per name: every writer of a record in this window shares it.
// Pending changes are written when the page is hidden or goes away (pagehide, a hidden
// document) and on flushAll() (the shell's close request). After a write the other windows of
// the page hear of it at once over a BroadcastChannel (same origin: the main window and the
// mini window) and take the stored copy; read-apply-write runs under a Web Lock of the
// record's name, so two windows never interleave theirs.
import { SavedRecord, type SavedRecordOptions } from './savedRecord';

const CHANNEL = 'zolvex-saved-records';

interface StoredMessage {
  name: string;
  from: string;
  stored: unknown;
}

const records = new Map<string, SavedRecord<unknown>>();
const windowId = `${Date.now().toString(36)}-${Math.random().toString(36).slice(2)}`;
let channel: BroadcastChannel | null | undefined;
let leaveHooked = false;

function sharedChannel(): BroadcastChannel | null {
  if (channel !== undefined) return channel;
  channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel(CHANNEL) : null;
  channel?.addEventListener('message', (event: MessageEvent<StoredMessage>) => {
    const message = event.data;
    if (!message || message.from === windowId || typeof message.name !== 'string') return;
    records.get(message.name)?.received(message.stored);
  });
  return channel;
}

/** Runs `work` while no window of the page holds the read-apply-write of the record `name`. */
export function webLock<R>(name: string, work: () => Promise<R>): Promise<R> {
  const locks = (globalThis.navigator as Navigator | undefined)?.locks;
  if (!locks?.request) return work();
  return locks.request(`zolvex-save:${name}`, work) as Promise<R>;
}

function hookLeaving(): void {
  if (leaveHooked || typeof window === 'undefined') return;
  leaveHooked = true;
  window.addEventListener('pagehide', () => void flushAll({ leaving: true }));
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') void flushAll({ leaving: true });
  });
}

/**
 * The window's record of this name, made from `options` the first time. The record tells the
 * other windows what it stored and takes what they stored, unless `options.announce` or
 * `options.lock` are given (tests).
 */
export function savedRecord<T>(name: string, options: () => SavedRecordOptions<T>): SavedRecord<T> {
  const open = records.get(name);
  if (open) return open as SavedRecord<T>;
  hookLeaving();
  const given = options();
  const record = new SavedRecord<T>({
    lock: (work) => webLock(name, work),
    announce: (stored) => sharedChannel()?.postMessage({ name, from: windowId, stored } satisfies StoredMessage),
    ...given,
  });
  sharedChannel();
  records.set(name, record as SavedRecord<unknown>);
  return record;
}

/** Writes every record's pending changes now; true when every one is written. */
export async function flushAll(context: { leaving: boolean } = { leaving: false }): Promise<boolean> {
  const results = await Promise.all([...records.values()].map((record) => record.flush(context)));
  return results.every(Boolean);
}

/** Forgets every record (tests). */
export function forgetSavedRecords(): void {
  for (const record of records.values()) record.dispose();
  records.clear();
}
