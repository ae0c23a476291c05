// Local storage that never throws: a disabled or full storage reads as absent
// and refuses writes quietly; callers decide whether a failed write matters.

function store(): Storage | null {
  try {
    return typeof localStorage === 'undefined' ? null : localStorage;
  } catch {
    return null;
  }
}

/** The stored text, or null when absent or unreadable. */
export function readStored(key: string): string | null {
  try {
    return store()?.getItem(key) ?? null;
  } catch {
    return null;
  }
}

/** Stores the text; answers false when the storage refused it. */
export function writeStored(key: string, value: string): boolean {
  try {
    const s = store();
    if (!s) return false;
    s.setItem(key, value);
    return true;
  } catch {
    return false;
  }
}

/** Removes the key; a storage error is ignored. */
export function removeStored(key: string): void {
  try {
    store()?.removeItem(key);
  } catch {
    /* ignored: nothing to remove from an unusable storage */
  }
}
