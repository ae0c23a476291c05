// What the main window hands to every component below it: the one store, the toast's
// flash and the settings. Each area reads its own slice of the store with its hooks.
import { createContext, useContext } from 'react';
import type { Flash } from './flash';
import type { Settings } from './settings';
import { useStoreSelector, type WindowStore } from './store';

export const WindowStoreContext = createContext<WindowStore<unknown> | null>(null);

/** The window's store, seen as a store of the slice `S` the caller reads. */
export function useWindowStore<S>(): WindowStore<S> {
  const store = useContext(WindowStoreContext);
  if (!store) throw new Error('useWindowStore outside the window store');
  return store as WindowStore<S>;
}

/** What a component shows of the window's store; see useStoreSelector. */
export function useWindowSelector<S, T>(select: (state: S) => T, equal?: (a: T, b: T) => boolean): T {
  return useStoreSelector(useWindowStore<S>(), select, equal);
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
