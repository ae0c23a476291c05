import { describe, expect, it } from 'vitest';
import { defaultLiveConfig } from './defaultLiveConfig';
import { addPickedGift, editGift, removeGift, swapGifts } from './giftTableEdits';
import type { LiveConfig, LiveGift } from './types';

const ENTRY = { id: 'g', events: ['Gifts'], gifts: [{ giftName: 'Rose', coins: 1, effect: 'boostUp' }, { giftName: 'Lion', coins: 29999, effect: 'pushDown' }] };
const fresh = (): LiveConfig => defaultLiveConfig(ENTRY);
const picked = (giftName: string): LiveGift => ({ giftName, coins: 1, effect: 'boostUp', intensity: 1, enabled: true });
const names = (c: LiveConfig) => c.gifts.map((g) => g.giftName);

describe('the gift table edits', () => {
  it.each(['Rose', 'ROSE', 'rose'])('adding %s, already there in some case, adds nothing', (name) => {
    const config = fresh();
    expect(addPickedGift(config, picked(name))).toBe(config);
  });

  it('removing Rose remembers it; adding it again (another case) puts it back and forgets it', () => {
    const removed = removeGift(fresh(), 0);
    expect(names(removed)).toEqual(['Lion']);
    expect(removed.removedGifts).toEqual(['Rose']);
    // A file made fresh has no removedGifts: it goes right after events, where the file keeps it.
    expect(Object.keys(removed).slice(0, 3)).toEqual(['version', 'events', 'removedGifts']);
    const back = addPickedGift({ ...removed, removedGifts: ['Rose', 'Star'] }, picked('rose'));
    expect(names(back)).toEqual(['Lion', 'rose']);
    expect(back.removedGifts).toEqual(['Star']);
  });

  it('adds a new gift at the end without touching an absent removedGifts', () => {
    const added = addPickedGift(fresh(), picked('Galaxy'));
    expect(names(added)).toEqual(['Rose', 'Lion', 'Galaxy']);
    expect('removedGifts' in added).toBe(false);
  });

  it('swaps two gifts in the whole list, and overlays a row edit', () => {
    const config = { ...fresh(), gifts: [picked('A'), picked('B'), picked('C')] };
    expect(names(swapGifts(config, 0, 2))).toEqual(['C', 'B', 'A']);
    expect(swapGifts(config, 0, 5)).toBe(config);
    const edited = editGift(config, 1, { effect: 'pushDown', amount: undefined, strength: 500 });
    expect(edited.gifts[1]).toEqual({ giftName: 'B', coins: 1, effect: 'pushDown', intensity: 1, enabled: true, amount: undefined, strength: 500 });
    expect(edited.gifts[0]).toBe(config.gifts[0]);
  });
});
