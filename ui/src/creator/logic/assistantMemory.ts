// What the assistant keeps in local storage: the id of the newest assistant
// message seen, and when the last nudge was shown.
import { STORAGE_KEYS } from '../../shared/storageKeys';
import { parseCreatorNumber } from './format';

/** A nudge is shown at most once in this many milliseconds. */
export const NUDGE_EVERY_MS = 86_400_000;

type Store = Pick<Storage, 'getItem' | 'setItem'>;

const defaultStore = (): Store => localStorage;

/** The seen id; missing or unreadable is 0. */
export function readSeenId(store: () => Store = defaultStore): number {
  try {
    return parseCreatorNumber(store().getItem(STORAGE_KEYS.assistantSeen)) ?? 0;
  } catch {
    return 0;
  }
}

export function storeSeenId(id: number, store: () => Store = defaultStore): void {
  try {
    store().setItem(STORAGE_KEYS.assistantSeen, String(id));
  } catch {
    /* not kept: the dot may show again for this message */
  }
}

/** The time of the last nudge; missing is 0, and a storage error counts as a nudge just now. */
export function readNudgedAt(now: number, store: () => Store = defaultStore): number {
  try {
    return parseCreatorNumber(store().getItem(STORAGE_KEYS.assistantNudged)) ?? 0;
  } catch {
    return now;
  }
}

export function storeNudgedAt(now: number, store: () => Store = defaultStore): void {
  try {
    store().setItem(STORAGE_KEYS.assistantNudged, String(now));
  } catch {
    /* not kept: a storage that refuses writes also fails the read, which holds the nudge back */
  }
}

export const nudgeDue = (now: number, nudgedAt: number) => now - nudgedAt >= NUDGE_EVERY_MS;
