// What the main window hands to every component below it: the one store of named parts,
// the toast's flash and the settings. Each area reads its part with the picking hooks of
// shared/usePick.ts.
import { createContext, useContext, useMemo } from 'react';
import type { Flash } from './flash';
import type { Settings } from './settings';
import type { WindowStore } from './store';
import { partStore, type PartName, type PartStore, type WindowParts } from './windowParts';

export const WindowStoreContext = createContext<WindowStore<WindowParts> | null>(null);

/** The window's store of named parts. */
export function useWindowStore(): WindowStore<WindowParts> {
  const store = useContext(WindowStoreContext);
  if (!store) throw new Error('useWindowStore outside the window store');
  return store;
}

/** One named part of the window's store, as a store of its own (for an area's actions). */
export function usePartStore<K extends PartName>(name: K): PartStore<WindowParts[K]> {
  const store = useWindowStore();
  return useMemo(() => partStore(store, name), [store, name]);
}

const noFlash: Flash = () => {};
export const FlashContext = createContext<Flash>(noFlash);

/** Shows a toast. */
export const useFlash = (): Flash => useContext(FlashContext);

export interface SettingsAccess {
  settings: Settings;
  setSettings: (change: Settings | ((settings: Settings) => Settings)) => void;
}

export const SettingsContext = createContext<SettingsAccess | null>(null);

/** The settings and their change. */
export function useSettings(): SettingsAccess {
  const access = useContext(SettingsContext);
  if (!access) throw new Error('useSettings outside the window');
  return access;
}
