// The main window's store is a record of named parts, one per area that has state. Each
// area declares its own member of `WindowParts` beside its part's initial state and its
// actions (`declare module '../shared/windowParts'`); the frame's part list creates them
// all once. A part is read and changed only under its own name, so no two areas' members
// meet in one type.
import { storePart, type WindowStore } from './store';

// Filled by the areas' declarations; empty here on purpose.
// eslint-disable-next-line @typescript-eslint/no-empty-object-type
export interface WindowParts {}

export type PartName = keyof WindowParts;

/** One named part of the window store, seen as a store of its own. */
export interface PartStore<P> {
  get(): P;
  update(change: (part: P) => P): void;
  subscribe(listener: () => void): () => void;
}

export function partStore<K extends PartName>(store: WindowStore<WindowParts>, name: K): PartStore<WindowParts[K]> {
  const part = storePart(
    store,
    (state) => state[name],
    (state, next) => (Object.is(state[name], next) ? state : { ...state, [name]: next }),
  );
  return { ...part, subscribe: store.subscribe };
}
