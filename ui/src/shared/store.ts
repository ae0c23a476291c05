// The main window's one store: `get` reads the newest state, `update` applies a change at
// once to the newest state, and subscribers hear about every change.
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
