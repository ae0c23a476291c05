import { describe, expect, it } from 'vitest';
import { createWindowStore } from './store';
import { partStore, type WindowParts } from './windowParts';

// Two parts of any shape stand in for the areas' parts.
const twoParts = () => createWindowStore({ frame: { page: 'home' }, games: { count: 0 } } as unknown as WindowParts);

describe('a named part of the window store', () => {
  it('changes only its own member, on the newest state, and the other part stays the same object', () => {
    const store = twoParts();
    const frameBefore = store.get().frame;
    const games = partStore(store, 'games');
    games.update((g) => ({ ...g, count: (g as unknown as { count: number }).count + 1 }) as typeof g);
    expect(store.get()).toEqual({ frame: { page: 'home' }, games: { count: 1 } });
    expect(store.get().frame).toBe(frameBefore);
  });

  it('an answer that is the same part tells no subscriber', () => {
    const store = twoParts();
    let heard = 0;
    store.subscribe(() => (heard += 1));
    partStore(store, 'games').update((g) => g);
    expect(heard).toBe(0);
  });
});
