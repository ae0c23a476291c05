// The per-game LIVE configuration file (zolvex-live-config.json) and the
// catalogue fields it is built from.

/** The five audience events a game may react to, in their fixed order. */
export const LIVE_EVENT_KINDS = ['gift', 'like', 'comment', 'follow', 'share'] as const;
export type LiveEventKind = (typeof LIVE_EVENT_KINDS)[number];

/** One event kind's setting. */
export interface LiveEventSetting {
  enabled: boolean;
  /** Effect id; absent when the kind has no event-level effect. */
  effect?: string;
  /** 1 to 5. */
  intensity: number;
  /** The exact amount in the game's unit, ≥ 0. */
  amount?: number;
  /** A coin-like magnitude. */
  strength?: number;
}

/** One row of the gift table; every member the catalogue or gift list brought is kept. */
export interface LiveGift {
  giftName: string;
  coins?: number;
  enabled: boolean;
  effect?: string;
  intensity: number;
  amount?: number;
  strength?: number;
  metres?: number;
  icon?: string;
  [member: string]: unknown;
}

/** One chat word; every member the catalogue gave is kept. */
export interface ChatCommand {
  word?: string;
  effect?: string;
  intensity?: number;
  enabled: boolean;
  amount?: number;
  strength?: number;
  [member: string]: unknown;
}

export interface ResetRescue {
  seconds: number;
  giftName: string;
  icon: string;
}

export interface UnlistedGifts {
  enabled: boolean;
  strength?: number;
  amount?: number;
}

export type DeathMode = 'back' | 'reset';

export interface DeathSetting {
  mode: DeathMode;
  back: number;
  seconds: number;
  giftName: string;
  icon: string;
}

/** The whole file. Members that do not apply to a game are absent. */
export interface LiveConfig {
  version: number;
  events: Record<LiveEventKind, LiveEventSetting>;
  removedGifts?: string[];
  gifts: LiveGift[];
  commands: ChatCommand[];
  resetRescue: ResetRescue;
  likeReset: { likes: number };
  autoplay?: boolean;
  neverLose: boolean;
  likeGoal: number;
  railScale: number;
  startScore: number;
  startWins?: number;
  winGoal?: number;
  unlistedGifts: UnlistedGifts;
  death: DeathSetting;
  language?: string;
}

/**
 * The catalogue entry fields this file reads, as a plain object straight from the
 * catalogue; every field may be missing or of another type. An absent entry is null.
 */
export interface LiveCatalogueEntry {
  id?: unknown;
  events?: unknown;
  eventEffects?: unknown;
  gifts?: unknown;
  commands?: unknown;
  resetRescue?: unknown;
  supportsAutoplay?: unknown;
  hasWins?: unknown;
  giftEffects?: unknown;
  [field: string]: unknown;
}
