// The editor's edits of a LIVE configuration: each takes the record and answers a new one.
import { RESET_RESCUE_DEFAULT_SECONDS } from './constants';
import { clampRailScale } from './scales';
import { defaultDeathBack, type GameTuning } from './tuning';
import type { ChatCommand, DeathSetting, LiveConfig, LiveEventKind, LiveEventSetting } from './types';
import { isFiniteNumber } from './values';

/** The longest chat word the box takes. */
export const CHAT_WORD_MAX_LENGTH = 24;

/** How long a death is held when a rescue gift is picked while no hold is set, in seconds. */
export const DEATH_RESCUE_PICKED_SECONDS = 30;

export function editEvent(config: LiveConfig, kind: LiveEventKind, change: Partial<LiveEventSetting>): LiveConfig {
  return { ...config, events: { ...config.events, [kind]: { ...config.events[kind], ...change } } };
}

export type ChatWordAdd =
  | { kind: 'ignored' } // empty: the box keeps its text
  | { kind: 'duplicate' } // already there, ignoring case: the box is cleared
  | { kind: 'added'; config: LiveConfig };

/** A typed chat word appended with the first gift effect (or none), intensity 2, enabled. */
export function addChatWord(config: LiveConfig, typed: string, effects: readonly string[]): ChatWordAdd {
  const word = typed.trim();
  if (word === '') return { kind: 'ignored' };
  const lower = word.toLowerCase();
  if (config.commands.some((c) => typeof c.word === 'string' && c.word.toLowerCase() === lower)) return { kind: 'duplicate' };
  const command: ChatCommand = { word, effect: effects[0] ?? 'none', intensity: 2, enabled: true };
  return { kind: 'added', config: { ...config, commands: [...config.commands, command] } };
}

/** The members of a chat word the editor changes. */
export type ChatWordChange = Partial<Pick<ChatCommand, 'enabled' | 'effect' | 'intensity' | 'amount' | 'strength'>>;

export function editChatWord(config: LiveConfig, index: number, change: ChatWordChange): LiveConfig {
  return { ...config, commands: config.commands.map((c, i) => (i === index ? { ...c, ...change } : c)) };
}

export function removeChatWord(config: LiveConfig, index: number): LiveConfig {
  return { ...config, commands: config.commands.filter((_, i) => i !== index) };
}

/** The first three enabled chat words in capitals, joined by ", "; empty when there are none. */
export function commentHintWords(commands: readonly ChatCommand[]): string {
  return commands
    .filter((c) => c.enabled && typeof c.word === 'string' && c.word !== '')
    .slice(0, 3)
    .map((c) => String(c.word).toUpperCase())
    .join(', ');
}

/** A like-goal or like-reset step's label: the number below 1000, else thousands and "k" (2500 → "2.5k"). */
export function likeStepLabel(value: number): string {
  return value >= 1000 ? `${value / 1000}k` : String(value);
}

/** A number typed into a box; null when the text is not a finite number. */
function typedNumber(text: string): number | null {
  if (text.trim() === '') return null;
  const value = Number(text);
  return Number.isFinite(value) ? value : null;
}

/** The like goal a typed text sets: finite and above 0, rounded; else none. */
export function likeGoalFromBox(text: string): number | null {
  const value = typedNumber(text);
  return value !== null && value > 0 ? Math.round(value) : null;
}

/** The like reset a typed text sets: finite and at least 0, rounded; else none. */
export function likeResetFromBox(text: string): number | null {
  const value = typedNumber(text);
  return value !== null && value >= 0 ? Math.round(value) : null;
}

/** A start or death field's value: empty → 0, a finite number rounded and limited to 0..max (0 = no cap). */
export function fieldValueFromBox(text: string, max: number): number | null {
  if (text.trim() === '') return 0;
  const value = typedNumber(text);
  if (value === null) return null;
  const rounded = Math.max(0, Math.round(value));
  return max > 0 ? Math.min(max, rounded) : rounded;
}

/** What the like-reset note says. */
export type LikeResetNote =
  | { kind: 'never' }
  | { kind: 'rescued'; likes: number; seconds: number; gift: string }
  | { kind: 'immediate'; likes: number };

export function likeResetNote(config: Pick<LiveConfig, 'likeReset' | 'resetRescue'>): LikeResetNote {
  const likes = config.likeReset.likes;
  if (!(likes > 0)) return { kind: 'never' };
  const { giftName, seconds } = config.resetRescue;
  if (giftName !== '' && seconds > 0) return { kind: 'rescued', likes, seconds, gift: giftName };
  return { kind: 'immediate', likes };
}

/** The death box's mode and penalty as shown. */
export function deathView(death: Partial<DeathSetting>, tuning: GameTuning) {
  return {
    mode: death.mode === 'back' ? ('back' as const) : ('reset' as const),
    back: isFiniteNumber(death.back) ? death.back : defaultDeathBack(tuning),
    seconds: isFiniteNumber(death.seconds) ? death.seconds : 0,
  };
}

/** The whole death object with the edited members laid over the current ones. */
export function editDeath(config: LiveConfig, tuning: GameTuning, change: Partial<DeathSetting>): LiveConfig {
  const d: Partial<DeathSetting> = config.death ?? {};
  const death: DeathSetting = {
    mode: d.mode ?? 'reset',
    back: d.back ?? defaultDeathBack(tuning),
    seconds: d.seconds ?? 0,
    giftName: d.giftName ?? '',
    icon: d.icon ?? '',
    ...change,
  };
  return { ...config, death };
}

export interface PickedGift {
  giftName: string;
  icon?: string;
}

/** A gift picked for the death rescue; a hold of 0 seconds becomes 30 so the gift has time to land. */
export function pickDeathRescue(config: LiveConfig, tuning: GameTuning, gift: PickedGift): LiveConfig {
  const seconds = config.death?.seconds ? config.death.seconds : DEATH_RESCUE_PICKED_SECONDS;
  return editDeath(config, tuning, { giftName: gift.giftName, icon: gift.icon ?? '', seconds });
}

export function clearDeathRescue(config: LiveConfig, tuning: GameTuning): LiveConfig {
  return editDeath(config, tuning, { giftName: '', icon: '' });
}

const rescueSeconds = (config: LiveConfig) => config.resetRescue?.seconds || RESET_RESCUE_DEFAULT_SECONDS;

export function pickResetRescue(config: LiveConfig, gift: PickedGift): LiveConfig {
  return { ...config, resetRescue: { seconds: rescueSeconds(config), giftName: gift.giftName, icon: gift.icon ?? '' } };
}

export function clearResetRescue(config: LiveConfig): LiveConfig {
  return { ...config, resetRescue: { seconds: rescueSeconds(config), giftName: '', icon: '' } };
}

export function setRailScale(config: LiveConfig, value: number): LiveConfig {
  return { ...config, railScale: clampRailScale(value) };
}

/** The rail size as a whole percentage. */
export const railPercent = (scale: number) => Math.round(scale * 100);

/** Whether the rail is at its default size (within 0.005 of 1). */
export const railAtDefault = (scale: number) => Math.abs(scale - 1) < 0.005;

/** The icon of the first enabled gift that has one: the rail preview's picture. */
export function firstRailIcon(config: Pick<LiveConfig, 'gifts'>): string | null {
  const gift = config.gifts.find((g) => g.enabled && typeof g.icon === 'string' && g.icon !== '');
  return gift ? (gift.icon as string) : null;
}

/** Enabled events among the supported ones. */
export function enabledCount(config: Pick<LiveConfig, 'events'>, supported: readonly LiveEventKind[]): number {
  return supported.filter((kind) => config.events[kind]?.enabled).length;
}
