// Where the gifts stand on the game's gift rail: the groups by side, the slots per column
// and the order the game draws them in.
import { deliveredAmount } from './deliveredAmount';
import { effectSide, type EffectSide } from './effects';
import { intensityForCoins } from './scales';
import type { GameTuningTable } from './tuning';
import type { LiveCatalogueEntry, LiveGift } from './types';
import { isFiniteNumber } from './values';

export type RailOrder = 'price' | 'creator';

/** A gift of one group with its position in the whole gift list. */
export interface GiftRow {
  gift: LiveGift;
  index: number;
}

export const RAIL_SLOTS_DEFAULT = 6;
export const GIFT_GROUPS: readonly EffectSide[] = ['help', 'sabotage', 'none'];

/** The entry's giftRailSlots rounded, default 6, at least 1. */
export function railSlots(entry: LiveCatalogueEntry | null | undefined): number {
  const slots = entry?.giftRailSlots;
  return isFiniteNumber(slots) ? Math.max(1, Math.round(slots)) : RAIL_SLOTS_DEFAULT;
}

export function railOrderOf(entry: LiveCatalogueEntry | null | undefined): RailOrder {
  return entry?.giftRailOrder === 'price' ? 'price' : 'creator';
}

/** The gifts whose effect is on that side, in list order. */
export function giftGroup(gifts: readonly LiveGift[], side: EffectSide): GiftRow[] {
  return gifts.map((gift, index) => ({ gift, index })).filter(({ gift }) => effectSide(gift.effect) === side);
}

function weight(gameId: string, gift: LiveGift, table?: GameTuningTable): number {
  if (gift.effect === 'reset') return Number.MAX_VALUE;
  const intensity = isFiniteNumber(gift.intensity) ? gift.intensity : intensityForCoins(gift.coins);
  return deliveredAmount(gameId, { effect: gift.effect, intensity, strength: gift.strength, amount: gift.amount }, table)?.value ?? 0;
}

/**
 * The rail order of one group's rows as positions in the gift list: the enabled, named gifts;
 * by price the heaviest first (a reset above all, ties in list order), by the creator's order
 * the list order with resets moved last.
 */
export function railOrder(gameId: string, rows: readonly GiftRow[], order: RailOrder, table?: GameTuningTable): number[] {
  const candidates = rows.filter(({ gift }) => gift.enabled && typeof gift.giftName === 'string' && gift.giftName !== '');
  if (order === 'price') {
    return candidates
      .map((row) => ({ row, weight: weight(gameId, row.gift, table) }))
      .sort((a, b) => b.weight - a.weight || a.row.index - b.row.index)
      .map(({ row }) => row.index);
  }
  const resets = candidates.filter(({ gift }) => gift.effect === 'reset');
  return [...candidates.filter(({ gift }) => gift.effect !== 'reset'), ...resets].map(({ index }) => index);
}

/** What the number beside a row shows. */
export interface RowSlot {
  /** The number's text: a position from 1, or "–" off the rail order. */
  text: string;
  /** The rail position, or -1. */
  position: number;
  muted: boolean;
  /** Beyond the slots: drawn at half opacity and marked not on the rail. */
  offScreen: boolean;
}

export function rowSlot(side: EffectSide, rowPosition: number, index: number, order: readonly number[], slots: number): RowSlot {
  if (side === 'none') return { text: String(rowPosition + 1), position: -1, muted: false, offScreen: false };
  const position = order.indexOf(index);
  if (position < 0) return { text: '–', position, muted: true, offScreen: false };
  const offScreen = position >= slots;
  return { text: String(position + 1), position, muted: offScreen, offScreen };
}

/** The excess of a column whose rail order is longer than its slots; 0 when it fits. */
export const railOverflow = (order: readonly number[], slots: number) => Math.max(0, order.length - slots);

/** A row as the group shows it: its number, and the list position an arrow swaps it with. */
export interface ShownRow extends GiftRow {
  slot: RowSlot;
  /** The list position the up arrow swaps with; null when that arrow would change no number. */
  up: number | null;
  down: number | null;
}

/** The gifts' names in rail order: what the numbers say. */
const numbered = (rows: readonly GiftRow[], rail: readonly number[]) => rail.map((index) => rows.find((row) => row.index === index)?.gift.giftName);

/**
 * One group's rows as shown: the gifts on the rail in the order of their numbers, then the
 * others in list order. An arrow swaps a row's place in the stored list with its neighbour
 * on screen, and is offered only where the two then trade numbers (a reset in the creator's
 * order stays behind the others, a price order moves only ties).
 */
export function shownGroup(gameId: string, side: EffectSide, rows: readonly GiftRow[], order: RailOrder, slots: number, table?: GameTuningTable): ShownRow[] {
  const rail = side === 'none' ? [] : railOrder(gameId, rows, order, table);
  const onRail = rail.map((index) => rows.find((row) => row.index === index)!);
  const shown = side === 'none' ? [...rows] : [...onRail, ...rows.filter((row) => !rail.includes(row.index))];
  const before = numbered(rows, rail);
  const changesNumbers = (a: GiftRow, b: GiftRow) => {
    if (side === 'none') return true;
    const swapped = rows.map((row) => (row === a ? { ...row, gift: b.gift } : row === b ? { ...row, gift: a.gift } : row));
    const after = numbered(swapped, railOrder(gameId, swapped, order, table));
    const exchanged = before.map((name) => (name === a.gift.giftName ? b.gift.giftName : name === b.gift.giftName ? a.gift.giftName : name));
    return after.length === exchanged.length && after.every((name, i) => name === exchanged[i]) && after.some((name, i) => name !== before[i]);
  };
  const neighbour = (position: number, step: -1 | 1) => {
    const other = shown[position + step];
    return other && changesNumbers(shown[position], other) ? other.index : null;
  };
  return shown.map((row, position) => ({
    ...row,
    slot: rowSlot(side, position, row.index, rail, slots),
    up: neighbour(position, -1),
    down: neighbour(position, 1),
  }));
}
