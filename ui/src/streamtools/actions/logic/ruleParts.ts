// New rules, their names, the defaults of added effects, the filter groups and the test event.
import type { TestEvent } from '../../bridge';
import {
  newRuleId,
  TriggerSchema,
  type ActionRule,
  type EffectRecord,
  type EffectSlot,
  type MediaItem,
  type Trigger,
  type TriggerType,
} from '../../config';
import { TRIGGER_TABLE, type TriggerGroup } from './tables';

/** "My rule", or "My rule N" with the first N from 2 that no rule has. */
export function newRuleName(rules: readonly ActionRule[]): string {
  const taken = new Set(rules.map((rule) => rule.name));
  if (!taken.has('My rule')) return 'My rule';
  let n = 2;
  while (taken.has(`My rule ${n}`)) n += 1;
  return `My rule ${n}`;
}

export const newTextEffect = (): EffectRecord<'text'> => ({
  template: { en: 'Thank you {name}!', ar: 'شكراً {name}!' },
  durationMs: 5000,
  color: '#ffffff',
  fontSize: 48,
});

export function newRule(rules: readonly ActionRule[], now = Date.now()): ActionRule {
  return {
    id: newRuleId(rules.length, now),
    name: newRuleName(rules),
    enabled: true,
    trigger: { type: 'gift_min', minDiamonds: 100 },
    effects: { text: newTextEffect() },
    visualDelayMs: 0,
    cooldownMs: 0,
    filters: { usernames: [], blockWords: [] },
  };
}

const firstOf = (media: readonly MediaItem[], kind: MediaItem['kind']) => media.find((item) => item.kind === kind)?.id ?? '';

/** The values an effect starts with when it is added to a rule. */
export function newEffect<S extends EffectSlot>(slot: S, media: readonly MediaItem[]): EffectRecord<S> {
  const values: { [K in EffectSlot]: () => EffectRecord<K> } = {
    text: newTextEffect,
    sound: () => ({ mediaId: firstOf(media, 'audio'), volume: 0.9 }),
    video: () => ({ mediaId: firstOf(media, 'video'), volume: 0.9, durationMs: null }),
    image: () => ({ mediaId: firstOf(media, 'image'), durationMs: 5000 }),
    effect: () => ({ kind: 'fireworks', durationMs: 5000, intensity: 3, colors: [] }),
    keys: () => ({ combo: [], holdMs: 60, repeat: 1, gapMs: 80, targetProcess: '' }),
    webhook: () => ({ url: '', method: 'POST', body: '', contentType: 'application/json' }),
    countdown: () => ({ widgetId: '', seconds: 30 }),
    counter: () => ({ widgetId: '', by: 1 }),
    tts: () => ({ template: { en: '', ar: '' }, voice: null }),
  };
  return values[slot]() as EffectRecord<S>;
}

/** A comma-separated list as typed: trimmed, empty entries dropped. */
export const parseList = (typed: string) =>
  typed
    .split(',')
    .map((entry) => entry.trim())
    .filter((entry) => entry !== '');

export type RuleFilter = 'all' | TriggerGroup;
export const RULE_FILTERS: readonly RuleFilter[] = ['all', 'gifts', 'likes', 'chat', 'other'];

/** The filter chips show only from six rules on. */
export const showsFilterChips = (rules: readonly ActionRule[]) => rules.length >= 6;

export const rulesInFilter = (rules: readonly ActionRule[], filter: RuleFilter) =>
  filter === 'all' ? rules : rules.filter((rule) => TRIGGER_TABLE[rule.trigger.type].group === filter);

/** The event a rule's "Test" sends, built from its trigger. */
export function testEventFor(trigger: Trigger): TestEvent {
  switch (trigger.type) {
    case 'gift_min':
      return { kind: 'gift', giftName: 'Lion', diamonds: trigger.minDiamonds };
    case 'gift_named':
      return { kind: 'gift', giftName: trigger.giftIds[0] ?? 'Rose', diamonds: 1 };
    case 'like_milestone':
      return { kind: 'like' };
    case 'follow':
    case 'share':
    case 'subscribe':
      return { kind: trigger.type };
    case 'comment_keyword':
      return { kind: 'comment', text: trigger.keywords[0] ?? 'hello' };
    case 'emoji':
      return { kind: 'comment', text: trigger.emojis[0] ?? '🔥' };
    default:
      return { kind: 'comment', text: 'test' };
  }
}

/** Whether the test event can fire the rule: a named viewer, a goal and a fan-club level cannot be faked. */
export const testFires = (trigger: Trigger) => !['user_join', 'goal_complete', 'team_level'].includes(trigger.type);

export type TriggerMemory = Partial<Record<TriggerType, Trigger>>;

/**
 * Changing the trigger type: the old trigger is remembered under its type, and the new type
 * gets the trigger remembered for it, else its defaults.
 */
export function switchTrigger(memory: TriggerMemory, current: Trigger, type: TriggerType): { trigger: Trigger; memory: TriggerMemory } {
  const next = { ...memory, [current.type]: current };
  return { trigger: next[type] ?? TriggerSchema.parse({ type }), memory: next };
}

/** The overlay link's port, 21211 when it has none. */
export function overlayPort(sceneUrl: string): number {
  try {
    const port = new URL(sceneUrl).port;
    return port === '' ? 21211 : Number(port);
  } catch {
    return 21211;
  }
}

/** The feed's address; the key goes in URL-encoded, as typed keys may hold blanks and & or #. */
export const publicFeedAddress = (sceneUrl: string, key: string) =>
  `http://127.0.0.1:${overlayPort(sceneUrl)}/overlay/api/events?key=${encodeURIComponent(key)}`;

/** True when the feed reported this rule's firing less than 1,400 ms ago. */
export const firedRecently = (ruleId: string, firedRuleId: string | null, firedAt: number, now: number) =>
  firedRuleId === ruleId && now - firedAt < 1400;

/** The rehearsal reminder for a rehearsal state: none, never rehearsed, or changed since. */
export function rehearsalReminder(state: Record<string, unknown> | null): 'never' | 'changed' | null {
  if (!state) return null;
  const verdict = state.verdict;
  if (verdict === null || verdict === undefined) return 'never';
  const changed = (state.rulesChanged as { changed?: unknown } | null | undefined)?.changed;
  return changed === true ? 'changed' : null;
}
