// A saved record as React state: the snapshot re-renders the component on every change, and
// the record's pending changes are written when the component goes away.
import { useEffect, useSyncExternalStore } from 'react';
import type { SavedRecord, SavedRecordSnapshot } from './savedRecord';

export function useSavedRecord<T>(record: SavedRecord<T>): SavedRecordSnapshot<T> {
  const snapshot = useSyncExternalStore(
    (listener) => record.subscribe(listener),
    () => record.snapshot(),
  );
  useEffect(() => () => void record.flush(), [record]);
  return snapshot;
}
