// Starting at login is the user's choice: the entry is written only once the onboarding's
// step that shows the switch was passed. An onboarding finished before this mark existed
// counts as passed.
import { readStored, writeStored } from './storage';
import { STORAGE_KEYS } from './storageKeys';

const listeners = new Set<() => void>();

export const startupChosen = (): boolean =>
  readStored(STORAGE_KEYS.startupChosen) === '1' || readStored(STORAGE_KEYS.onboarded) === '1';

/** Stores that the start-up switch was seen and passed; the settings' effects then write it. */
export function markStartupChosen(): void {
  if (readStored(STORAGE_KEYS.startupChosen) === '1') return;
  writeStored(STORAGE_KEYS.startupChosen, '1');
  listeners.forEach((listener) => listener());
}

export function onStartupChosen(listener: () => void): () => void {
  listeners.add(listener);
  return () => void listeners.delete(listener);
}
