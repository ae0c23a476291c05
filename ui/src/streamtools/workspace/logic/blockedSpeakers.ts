// The blocked speakers a save writes: a whole-record save must never undo a block (or an
// unblock) made elsewhere (the mini panel, the bridge) after this copy was loaded.

/**
 * Every id the stored record holds that this copy did not remove itself, plus the ids this
 * copy added since it was loaded; no id twice.
 */
export function blockedToSave(stored: readonly string[], loaded: readonly string[], own: readonly string[]): string[] {
  const ownSet = new Set(own);
  const loadedSet = new Set(loaded);
  const kept = stored.filter((id) => ownSet.has(id) || !loadedSet.has(id));
  const added = own.filter((id) => !loadedSet.has(id));
  return [...new Set([...kept, ...added])];
}
