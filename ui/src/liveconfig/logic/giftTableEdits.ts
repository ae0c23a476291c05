// The gift table's edits of a LIVE configuration: each takes the record and answers a new one.
import { defaultLiveConfig } from './defaultLiveConfig';
import { withGameKeys } from './gameKeys';
import type { LiveCatalogueEntry, LiveGift, LiveConfig } from './types';

const sameName = (a: unknown, b: string) => typeof a === 'string' && a.toLowerCase() === b.toLowerCase();

/** The record with removedGifts set; a record without one gets it right after events, where the file keeps it. */
function withRemovedGifts(config: LiveConfig, removedGifts: string[]): LiveConfig {
  if (config.removedGifts !== undefined) return { ...config, removedGifts };
  const entries = Object.entries(config).flatMap(([key, value]) => (key === 'events' ? [[key, value], ['removedGifts', removedGifts]] : [[key, value]]));
  return Object.fromEntries(entries) as LiveConfig;
}

/** A picked gift appended unless one of that name is there (ignoring case); its name leaves removedGifts. */
export function addPickedGift(config: LiveConfig, gift: LiveGift): LiveConfig {
  if (config.gifts.some((g) => sameName(g.giftName, gift.giftName))) return config;
  const added = { ...config, gifts: [...config.gifts, gift] };
  return config.removedGifts ? withRemovedGifts(added, config.removedGifts.filter((name) => !sameName(name, gift.giftName))) : added;
}

/** The gift dropped from the table, its name remembered in removedGifts. */
export function removeGift(config: LiveConfig, index: number): LiveConfig {
  const gift = config.gifts[index];
  if (!gift) return config;
  const kept = { ...config, gifts: config.gifts.filter((_, i) => i !== index) };
  return withRemovedGifts(kept, [...(config.removedGifts ?? []), gift.giftName]);
}

/** Two gifts exchange their places in the whole list. */
export function swapGifts(config: LiveConfig, a: number, b: number): LiveConfig {
  if (!config.gifts[a] || !config.gifts[b] || a === b) return config;
  const gifts = [...config.gifts];
  [gifts[a], gifts[b]] = [gifts[b], gifts[a]];
  return { ...config, gifts };
}

/** The members of a gift a row edits; a member set to undefined is removed on writing. */
export type GiftChange = Partial<Pick<LiveGift, 'enabled' | 'effect' | 'intensity' | 'amount' | 'strength'>>;

export function editGift(config: LiveConfig, index: number, change: GiftChange): LiveConfig {
  return { ...config, gifts: config.gifts.map((g, i) => (i === index ? { ...g, ...change } : g)) };
}

/** "Reset to default": the game's fresh configuration, with the members the game wrote itself kept. */
export function resetToDefault(config: LiveConfig, entry: LiveCatalogueEntry | null | undefined): LiveConfig {
  return withGameKeys(config, defaultLiveConfig(entry));
}
