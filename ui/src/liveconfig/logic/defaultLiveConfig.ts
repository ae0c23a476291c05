// A game's fresh LIVE configuration, built from its catalogue entry.
import { defaultEffect, gameHasWins, supportedLiveEvents, supportsAutoplay } from './catalogueEntry';
import { LIKE_GOAL_DEFAULT, RAIL_SCALE_DEFAULT, RESET_RESCUE_DEFAULT_SECONDS } from './constants';
import { intensityForCoins } from './scales';
import { defaultDeathBack, gameTuning, GAME_TUNING, type GameTuningTable } from './tuning';
import {
  LIVE_EVENT_KINDS,
  type ChatCommand,
  type LiveCatalogueEntry,
  type LiveConfig,
  type LiveEventKind,
  type LiveEventSetting,
  type LiveGift,
} from './types';
import { isFiniteNumber, isPlainObject, member, textOr, withoutUndefined } from './values';

type Entry = LiveCatalogueEntry | null | undefined;

/** The catalogue's gifts, each enabled unless it says false, with its intensity or one from its price. */
export function catalogueGifts(entry: Entry): LiveGift[] {
  const gifts = Array.isArray(entry?.gifts) ? entry.gifts : [];
  return gifts.filter(isPlainObject).map(
    (gift) =>
      ({
        ...gift,
        enabled: gift.enabled !== false,
        intensity: isFiniteNumber(gift.intensity) ? gift.intensity : intensityForCoins(gift.coins),
      }) as LiveGift,
  );
}

/** A chat word enabled unless it says false; anything but an object is kept as it is. */
export function withCommandEnabled(command: unknown): ChatCommand {
  return (isPlainObject(command) ? { ...command, enabled: command.enabled !== false } : command) as ChatCommand;
}

function defaultEvents(entry: Entry): Record<LiveEventKind, LiveEventSetting> {
  const supported = supportedLiveEvents(entry);
  const events = {} as Record<LiveEventKind, LiveEventSetting>;
  for (const kind of LIVE_EVENT_KINDS) {
    events[kind] = withoutUndefined({
      enabled: supported.includes(kind),
      effect: defaultEffect(entry, kind),
      intensity: kind === 'share' ? 1 : 2,
    });
  }
  return events;
}

/** The entry's reset rescue, or 60 seconds with no gift. */
export function defaultResetRescue(entry: Entry): LiveConfig['resetRescue'] {
  const rescue = entry?.resetRescue;
  const seconds = member(rescue, 'seconds');
  return {
    seconds: isFiniteNumber(seconds) ? seconds : RESET_RESCUE_DEFAULT_SECONDS,
    giftName: textOr(member(rescue, 'giftName'), ''),
    icon: textOr(member(rescue, 'icon'), ''),
  };
}

/** The fresh configuration of a game, in the key order of a newly made file. */
export function defaultLiveConfig(entry: Entry, tuningTable: GameTuningTable = GAME_TUNING): LiveConfig {
  const tuning = gameTuning(entry?.id, tuningTable);
  const wins = gameHasWins(entry);
  const mode = tuning.deathDefault;
  return withoutUndefined({
    version: 1,
    events: defaultEvents(entry),
    gifts: catalogueGifts(entry),
    commands: (Array.isArray(entry?.commands) ? entry.commands : []).map(withCommandEnabled),
    likeGoal: LIKE_GOAL_DEFAULT,
    railScale: RAIL_SCALE_DEFAULT,
    startScore: 0,
    startWins: wins ? 0 : undefined,
    winGoal: wins ? 0 : undefined,
    resetRescue: defaultResetRescue(entry),
    likeReset: { likes: 0 },
    unlistedGifts: { enabled: true },
    autoplay: supportsAutoplay(entry) ? false : undefined,
    neverLose: false,
    death: { mode, back: mode === 'back' ? 0 : defaultDeathBack(tuning), seconds: 0, giftName: '', icon: '' },
  });
}
