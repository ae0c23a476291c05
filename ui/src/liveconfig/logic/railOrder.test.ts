import { describe, expect, it } from 'vitest';
import { giftGroup, railOrder, railOrderOf, railOverflow, railSlots, rowSlot } from './railOrder';
import type { LiveGift } from './types';

const gift = (giftName: string, effect: string, extra: Partial<LiveGift> = {}): LiveGift => ({ giftName, effect, enabled: true, intensity: 2, ...extra });

describe('railOrder', () => {
  // Without a tuning row a gift weighs its strength: intensity 2 → 100, 4 → 1000; an amount counts as it is.
  const gifts = [
    gift('Rose', 'boostUp', { intensity: 2 }),
    gift('Crown', 'reset'),
    gift('Lion', 'boostUp', { intensity: 4 }),
    gift('Heart', 'boostUp', { amount: 1000 }),
    gift('Cap', 'boostUp', { intensity: undefined as unknown as number, coins: 20_000 }),
    gift('Off', 'boostUp', { enabled: false, intensity: 5 }),
    gift('', 'boostUp', { intensity: 5 }),
    gift('Ghost', 'boostUp', { effect: 'boostUp', intensity: 1, amount: -3 }),
  ];
  const rows = gifts.map((g, index) => ({ gift: g, index }));

  it.each([
    { order: 'price', want: [1, 4, 2, 3, 0, 7], why: 'reset first, then by weight (the price-less intensity from the coins), ties in list order' },
    { order: 'creator', want: [0, 2, 3, 4, 7, 1], why: 'list order with the reset moved last' },
  ] as const)('$order: $why; disabled and unnamed gifts take no place', ({ order, want }) => {
    expect(railOrder('any', rows, order)).toEqual(want);
  });

  it('gives the numbers: "–" for a gift off the order, muted and off screen at or beyond the slots', () => {
    const eight = Array.from({ length: 8 }, (_, i) => gift(`G${i + 1}`, 'boostUp'));
    const list = [...eight.slice(0, 3), gift('Off', 'speedUp', { enabled: false }), ...eight.slice(3)];
    const group = giftGroup(list, 'help');
    const order = railOrder('any', group, 'creator');
    const slots = group.map((row, position) => rowSlot('help', position, row.index, order, 6));
    expect(slots.map((s) => [s.text, s.muted, s.offScreen])).toEqual([
      ['1', false, false], ['2', false, false], ['3', false, false], ['–', true, false],
      ['4', false, false], ['5', false, false], ['6', false, false], ['7', true, true], ['8', true, true],
    ]);
    expect(railOverflow(order, 6)).toBe(2);
    expect(railOverflow(order, 8)).toBe(0);
  });

  it('numbers the none group by position, never muted', () => {
    expect(rowSlot('none', 2, 9, [], 6)).toEqual({ text: '3', position: -1, muted: false, offScreen: false });
  });

  it('groups by side in list order', () => {
    const list = [gift('A', 'pushDown'), gift('B', 'boostUp'), gift('C', 'none'), gift('D', 'reset'), gift('E', 'jump'), gift('F', 'mystery')];
    expect(giftGroup(list, 'help').map((r) => r.index)).toEqual([1, 4]);
    expect(giftGroup(list, 'sabotage').map((r) => r.index)).toEqual([0, 3]);
    expect(giftGroup(list, 'none').map((r) => r.index)).toEqual([2, 5]);
  });
});

describe('the rail layout from the catalogue entry', () => {
  it.each([
    [undefined, 6], [{}, 6], [{ giftRailSlots: 4.4 }, 4], [{ giftRailSlots: 4.5 }, 5], [{ giftRailSlots: 0 }, 1], [{ giftRailSlots: -3 }, 1], [{ giftRailSlots: '8' }, 6],
  ])('slots of %j → %d', (entry, slots) => {
    expect(railSlots(entry)).toBe(slots);
  });
  it.each([
    [{ giftRailOrder: 'price' }, 'price'], [{ giftRailOrder: 'Price' }, 'creator'], [{}, 'creator'], [null, 'creator'],
  ])('order of %j → %s', (entry, order) => {
    expect(railOrderOf(entry)).toBe(order);
  });
});
