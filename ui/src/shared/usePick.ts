// What a component shows of one named part of the window store. `usePart` reads it through
// a selector and keeps the answer while `equal` finds the next one alike; `usePick` is the
// short form that picks named keys and compares them shallowly. A component renders again
// only when what it picked changes.
import { useCallback, useContext } from 'react';
import { shallowEqual, useStoreSelector } from './store';
import { WindowStoreContext } from './windowContext';
import type { PartName, WindowParts } from './windowParts';

const NO_STORE = { get: () => null, subscribe: () => () => {} };

/** The selector's answer on part `name`. */
export function usePart<K extends PartName, T>(name: K, select: (part: WindowParts[K]) => T, equal?: (a: T, b: T) => boolean): T {
  const store = useContext(WindowStoreContext);
  if (!store) throw new Error('usePart outside the window store');
  return useStoreSelector(store, (state) => select(state[name]), equal);
}

/** The selector's answer on part `name`, or `fallback` outside the window (a screen shown on its own). */
export function usePartOutside<K extends PartName, T>(name: K, select: (part: WindowParts[K]) => T, fallback: T): T {
  const store = useContext(WindowStoreContext);
  return useStoreSelector<WindowParts | null, T>(store ?? NO_STORE, (state) => (state ? select(state[name]) : fallback));
}

/** The named keys of part `name`, compared one by one. */
export function usePick<K extends PartName, Key extends keyof WindowParts[K]>(name: K, ...keys: Key[]): Pick<WindowParts[K], Key> {
  const joined = keys.join('\u0000');
  const select = useCallback(
    (part: WindowParts[K]) => {
      const picked = {} as Pick<WindowParts[K], Key>;
      for (const key of joined.split('\u0000') as Key[]) picked[key] = part[key];
      return picked;
    },
    [joined],
  );
  return usePart(name, select, shallowEqual);
}
