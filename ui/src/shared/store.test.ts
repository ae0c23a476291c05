import { describe, expect, it } from 'vitest';
import { createWindowStore, storePart } from './store';

describe('the window store', () => {
  it('applies each change at once to the newest state and tells subscribers once per real change', () => {
    const store = createWindowStore({ n: 0, games: { count: 0 } });
    let heard = 0;
    const stop = store.subscribe(() => (heard += 1));
    store.update((s) => ({ ...s, n: s.n + 1 }));
    store.update((s) => ({ ...s, n: s.n + 1 }));
    store.update((s) => s);
    expect({ state: store.get().n, heard }).toEqual({ state: 2, heard: 2 });
    stop();
    store.update((s) => ({ ...s, n: 3 }));
    expect(heard).toBe(2);
  });

  it('a part of it reads and changes only that part, on the newest whole state', () => {
    const store = createWindowStore({ n: 1, games: { count: 0 } });
    const games = storePart(store, (s) => s.games, (s, part) => ({ ...s, games: part }));
    store.update((s) => ({ ...s, n: 5 }));
    games.update((g) => ({ count: g.count + 1 }));
    expect(store.get()).toEqual({ n: 5, games: { count: 1 } });
    expect(games.get()).toEqual({ count: 1 });
  });
});
