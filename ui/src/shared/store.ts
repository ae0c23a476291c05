// The main window's one store: `get` reads the newest state, `update` applies a change at
// once to the newest state, and subscribers hear about every change.
// Components read it through selector hooks (useStoreSelector), each what it shows.
import { useRef, useSyncExternalStore } from 'react';

export interface WindowStore<S> {
  get(): S;
  update(change: (state: S) => S): void;
  subscribe(listener: () => void): () => void;
}

export function createWindowStore<S>(initial: S): WindowStore<S> {
  let state = initial;
  const listeners = new Set<() => void>();
  return {
    get: () => state,
    update(change) {
      const next = change(state);
      if (next === state) return;
      state = next;
      for (const listener of [...listeners]) listener();
    },
    subscribe(listener) {
      listeners.add(listener);
      return () => void listeners.delete(listener);
    },
  };
}

/** A view of one part of the store as a store of its own (for areas that keep their part themselves). */
export function storePart<S, P>(store: WindowStore<S>, read: (state: S) => P, write: (state: S, part: P) => S) {
  return {
    get: () => read(store.get()),
    update: (change: (part: P) => P) => store.update((state) => write(state, change(read(state)))),
  };
}

/** Two values alike at their first level: the same members (or elements), each the same. */
export function shallowEqual<T>(a: T, b: T): boolean {
  if (Object.is(a, b)) return true;
  if (typeof a !== 'object' || typeof b !== 'object' || a === null || b === null) return false;
  const keysA = Object.keys(a);
  if (keysA.length !== Object.keys(b).length) return false;
  return keysA.every((key) => Object.hasOwn(b, key) && Object.is((a as Record<string, unknown>)[key], (b as Record<string, unknown>)[key]));
}

/**
 * What a component shows of a store: the selector's answer, kept while `equal` finds the
 * next answer alike, so the component renders again only when what it shows changes.
 */
export function useStoreSelector<S, T>(
  store: Pick<WindowStore<S>, 'get' | 'subscribe'>,
  select: (state: S) => T,
  equal: (a: T, b: T) => boolean = Object.is,
): T {
  const last = useRef<{ state: S; select: (state: S) => T; value: T } | null>(null);
  const read = () => {
    const state = store.get();
    const previous = last.current;
    if (previous && previous.state === state && previous.select === select) return previous.value;
    const value = select(state);
    const kept = previous && equal(previous.value, value) ? previous.value : value;
    last.current = { state, select, value: kept };
    return kept;
  };
  return useSyncExternalStore(store.subscribe, read, read);
}
