import { describe, expect, it } from 'vitest';
import { giftGroup, railOrder, railOrderOf, railOverflow, railSlots, rowSlot, shownGroup } from './railOrder';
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

describe('a group as shown', () => {
  // Rows: name, number, and the names the up and down arrows swap with ('' = no arrow).
  const shown = (list: LiveGift[], side: 'help' | 'sabotage' | 'none', order: 'price' | 'creator') =>
    shownGroup('any', side, giftGroup(list, side), order, 6).map((row) => [
      row.gift.giftName, row.slot.text, row.up === null ? '' : list[row.up].giftName, row.down === null ? '' : list[row.down].giftName,
    ]);
  const star = gift('Star', 'pushDown', { intensity: 3 });
  const crown = gift('Crown', 'pushDown', { intensity: 4 });
  it.each([
    { name: 'a reset listed first, creator order: numbered after the others, no arrow past them', order: 'creator', list: [gift('Rose', 'reset'), star, crown],
      want: [['Star', '1', '', 'Crown'], ['Crown', '2', 'Star', ''], ['Rose', '3', '', '']] },
    { name: 'a reset listed last, creator order', order: 'creator', list: [star, crown, gift('Rose', 'reset')],
      want: [['Star', '1', '', 'Crown'], ['Crown', '2', 'Star', ''], ['Rose', '3', '', '']] },
    { name: 'two resets, creator order: the arrows order them among themselves', order: 'creator', list: [gift('Rose', 'reset'), star, gift('Bomb', 'reset')],
      want: [['Star', '1', '', ''], ['Rose', '2', '', 'Bomb'], ['Bomb', '3', 'Rose', '']] },
    { name: 'a reset listed last, price order: the reset first, no arrow changes a number', order: 'price', list: [star, crown, gift('Rose', 'reset')],
      want: [['Rose', '1', '', ''], ['Crown', '2', '', ''], ['Star', '3', '', '']] },
    { name: 'a reset listed first, price order', order: 'price', list: [gift('Rose', 'reset'), star, crown],
      want: [['Rose', '1', '', ''], ['Crown', '2', '', ''], ['Star', '3', '', '']] },
    { name: 'price order with a tie: the tied pair can swap', order: 'price', list: [star, gift('Cap', 'pushDown', { intensity: 3 }), crown],
      want: [['Crown', '1', '', ''], ['Star', '2', '', 'Cap'], ['Cap', '3', 'Star', '']] },
    { name: 'a gift off the rail comes after the numbered ones, without arrows', order: 'creator', list: [star, gift('Off', 'pushDown', { enabled: false }), crown],
      want: [['Star', '1', '', 'Crown'], ['Crown', '2', 'Star', ''], ['Off', '–', '', '']] },
  ] as const)('$name', ({ list, order, want }) => {
    expect(shown([...list], 'sabotage', order)).toEqual(want);
  });

  it('the none group keeps list order, numbered by place, an arrow between each two', () => {
    const list = [gift('A', 'none'), gift('B', 'none', { enabled: false }), gift('C', 'none')];
    expect(shown(list, 'none', 'creator')).toEqual([['A', '1', '', 'B'], ['B', '2', 'A', 'C'], ['C', '3', 'B', '']]);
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
