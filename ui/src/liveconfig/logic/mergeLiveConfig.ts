// Normalises a stored LIVE configuration against the game's catalogue entry.
import { allowedEffects, gameHasWins, supportsAutoplay } from './catalogueEntry';
import { DEATH_HOLD_MAX_SECONDS, LIKE_GOAL_DEFAULT, WINS_MAX } from './constants';
import { defaultLiveConfig, withCommandEnabled } from './defaultLiveConfig';
import { clampRailScale, intensityForCoins } from './scales';
import { gameTuning, GAME_TUNING, type GameTuningTable } from './tuning';
import {
  LIVE_EVENT_KINDS,
  type LiveCatalogueEntry,
  type LiveConfig,
  type LiveEventKind,
  type LiveEventSetting,
  type LiveGift,
} from './types';
import { isFiniteNumber, isPlainObject, member, textOr, withoutUndefined, type PlainObject } from './values';

type Entry = LiveCatalogueEntry | null | undefined;

/** Thrown for a stored gift without a name: the file cannot be normalised. */
export class LiveConfigShapeError extends Error {
  override name = 'LiveConfigShapeError';
}

const isAmount = (value: unknown): value is number => typeof value === 'number' && value >= 0;
const positive = (value: unknown): value is number => isFiniteNumber(value) && value > 0;
const capped = (value: number, max: number) => (max > 0 ? Math.min(max, value) : value);

function mergeEvent(
  kind: LiveEventKind,
  fallback: LiveEventSetting,
  stored: unknown,
  entry: Entry,
): LiveEventSetting {
  if (!fallback.enabled) return { ...fallback, enabled: false };
  if (typeof stored === 'boolean') return { ...fallback, enabled: stored };
  if (!isPlainObject(stored)) return fallback;
  const amount = isAmount(stored.amount) ? stored.amount : fallback.amount;
  let strength = isFiniteNumber(stored.strength) && stored.strength >= 0 ? stored.strength : undefined;
  // A strength of 1..5 is an intensity step saved by mistake unless an exact amount says otherwise.
  if (strength !== undefined && strength >= 1 && strength <= 5 && !isAmount(stored.amount)) strength = undefined;
  return withoutUndefined({
    enabled: stored.enabled !== false,
    effect:
      typeof stored.effect === 'string' && allowedEffects(entry, kind).includes(stored.effect)
        ? stored.effect
        : fallback.effect,
    intensity: isFiniteNumber(stored.intensity) ? stored.intensity : fallback.intensity,
    amount,
    strength,
  });
}

function giftKey(gift: PlainObject): string | null {
  return typeof gift.giftName === 'string' ? gift.giftName.toLowerCase() : null;
}

function storedGiftKey(gift: unknown): string {
  const name = member(gift, 'giftName');
  if (typeof name !== 'string' || name === '') throw new LiveConfigShapeError('a stored gift has no name');
  return name.toLowerCase();
}

const GIFT_OVERRIDES = ['effect', 'intensity', 'amount', 'strength', 'metres'] as const;

function mergeGifts(catalogue: LiveGift[], storedGifts: unknown, removed: Set<string>): LiveGift[] {
  const kept = catalogue.filter((gift) => !removed.has(giftKey(gift) ?? ''));
  const byName = new Map(kept.map((gift) => [giftKey(gift), gift] as const));
  const knownNames = new Set(catalogue.map(giftKey));
  const held = new Set<string>();
  const merged: LiveGift[] = [];
  for (const stored of Array.isArray(storedGifts) ? storedGifts : []) {
    const key = storedGiftKey(stored);
    const gift = stored as PlainObject;
    held.add(key);
    const base = byName.get(key);
    if (base) {
      const overlay: PlainObject = { ...base, enabled: gift.enabled !== false };
      for (const name of GIFT_OVERRIDES) if (gift[name] !== undefined) overlay[name] = gift[name];
      merged.push(overlay as LiveGift);
    } else if (!knownNames.has(key)) {
      merged.push({ ...gift, intensity: isFiniteNumber(gift.intensity) ? gift.intensity : intensityForCoins(gift.coins) } as LiveGift);
    }
  }
  // Catalogue gifts the stored list does not hold yet go at its end, in catalogue order.
  for (const gift of kept) if (!held.has(giftKey(gift) ?? '')) merged.push(gift);
  return merged;
}

function mergeResetRescue(stored: unknown, fallback: LiveConfig['resetRescue'], entry: Entry): LiveConfig['resetRescue'] {
  const seconds = member(stored, 'seconds');
  const giftName = textOr(member(stored, 'giftName'), '');
  const storedIcon = textOr(member(stored, 'icon'), '');
  const rescueName = textOr(member(entry?.resetRescue, 'giftName'), '');
  const sameGift = giftName !== '' && giftName.toLowerCase() === rescueName.toLowerCase();
  return {
    seconds: isFiniteNumber(seconds) ? seconds : fallback.seconds,
    giftName,
    icon: storedIcon !== '' ? storedIcon : sameGift ? textOr(member(entry?.resetRescue, 'icon'), '') : '',
  };
}

function wholeAtLeastZero(value: unknown): number {
  return isFiniteNumber(value) ? Math.max(0, Math.round(value)) : 0;
}

/**
 * The stored file normalised against the entry, in the key order of a normalised file.
 * null, false, 0 or "" give the defaults. Throws LiveConfigShapeError for a gift without a name.
 */
export function mergeLiveConfig(stored: unknown, entry: Entry, tuningTable: GameTuningTable = GAME_TUNING): LiveConfig {
  const d = defaultLiveConfig(entry, tuningTable);
  if (stored === null || stored === false || stored === 0 || stored === '') return d;
  const s: PlainObject = isPlainObject(stored) ? stored : {};
  const tuning = gameTuning(entry?.id, tuningTable);
  const wins = gameHasWins(entry);

  const events = {} as Record<LiveEventKind, LiveEventSetting>;
  for (const kind of LIVE_EVENT_KINDS) events[kind] = mergeEvent(kind, d.events[kind], member(s.events, kind), entry);

  const removedGifts: unknown[] = Array.isArray(s.removedGifts) ? [...s.removedGifts] : [];
  const removed = new Set(removedGifts.filter((name) => typeof name === 'string').map((name) => name.toLowerCase()));

  const death = s.death;
  const storedMode = member(death, 'mode');
  const storedBack = member(death, 'back');
  const seconds = member(death, 'seconds');
  const unlisted = s.unlistedGifts;
  const unlistedStrength = member(unlisted, 'strength');
  const unlistedAmount = member(unlisted, 'amount');
  const winCount = (value: unknown) => (positive(value) ? Math.min(WINS_MAX, Math.round(value)) : 0);

  return withoutUndefined({
    version: 1,
    events,
    removedGifts: removedGifts as string[],
    gifts: mergeGifts(d.gifts, s.gifts, removed),
    commands: 'commands' in s && Array.isArray(s.commands) ? s.commands.map(withCommandEnabled) : d.commands,
    resetRescue: mergeResetRescue(s.resetRescue, d.resetRescue, entry),
    likeReset: { likes: wholeAtLeastZero(member(s.likeReset, 'likes')) },
    autoplay: supportsAutoplay(entry) ? (typeof s.autoplay === 'boolean' ? s.autoplay : false) : undefined,
    neverLose: s.neverLose === true,
    likeGoal: positive(s.likeGoal) ? Math.round(s.likeGoal) : LIKE_GOAL_DEFAULT,
    railScale: clampRailScale(s.railScale),
    startScore: positive(s.startScore) ? capped(Math.round(s.startScore), tuning.startScoreMax) : 0,
    startWins: wins ? winCount(s.startWins) : undefined,
    winGoal: wins ? winCount(s.winGoal) : undefined,
    unlistedGifts: withoutUndefined({
      enabled: member(unlisted, 'enabled') !== false,
      strength: positive(unlistedStrength) ? Math.round(unlistedStrength) : undefined,
      amount: positive(unlistedAmount) ? unlistedAmount : undefined,
    }),
    death: {
      mode: storedMode === 'back' || storedMode === 'reset' ? storedMode : tuning.deathDefault,
      back:
        storedBack === undefined ? d.death.back : positive(storedBack) ? capped(Math.round(storedBack), tuning.startScoreMax) : 0,
      seconds: positive(seconds) ? Math.min(DEATH_HOLD_MAX_SECONDS, Math.round(seconds)) : 0,
      giftName: textOr(member(death, 'giftName'), ''),
      icon: textOr(member(death, 'icon'), ''),
    },
  });
}
