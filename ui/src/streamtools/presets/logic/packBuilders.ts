// The small builders the pack tables are written with: rules with every other slot none,
// the effects in their short forms, and widgets with their settings checked.
import {
  isKnownCombo,
  WIDGET_SETTINGS,
  type ActionRule,
  type BilingualText,
  type EffectRecord,
  type Effects,
  type Trigger,
  type VoiceSettings,
  type Widget,
  type WidgetKind,
} from '../../config';
import type { Rect } from '../../config/shapes';

/** A text shown in the page's direction: Arabic when it runs right to left, else English. */
export type PackText = BilingualText;

export type PackRule = Omit<ActionRule, 'id'>;
export type PackWidget = Omit<Widget, 'id'>;

export interface PresetPack {
  id: string;
  icon: string;
  isGameProfile: boolean;
  name: PackText;
  summary: PackText;
  detail: PackText;
  caveat?: PackText;
  requiresTargetProcess: boolean;
  defaultTargetProcess?: string;
  ttsPatch?: Partial<VoiceSettings>;
  widgets?: { slug: string; widget: PackWidget }[];
  rules: { slug: string; rule: PackRule }[];
}

export const pair = (en: string, ar: string): PackText => ({ en, ar });

/** A pack rule: enabled, no delay, empty filters, the given cooldown (0 when none). */
export function packRule(name: string, trigger: Trigger, effects: Effects, cooldownMs = 0): PackRule {
  return { name, enabled: true, trigger, effects, visualDelayMs: 0, cooldownMs, filters: { usernames: [], blockWords: [] } };
}

export const seconds = (s: number) => Math.round(s * 1000);

export const giftMin = (minDiamonds: number): Trigger => ({ type: 'gift_min', minDiamonds });
export const likeMilestone = (every: number): Trigger => ({ type: 'like_milestone', every });
export const follow: Trigger = { type: 'follow' };
export const subscribe: Trigger = { type: 'subscribe' };
export const share: Trigger = { type: 'share' };
/** A chat command: the comment equals one of the words, in any letter case. */
export const chatCommand = (...keywords: string[]): Trigger => ({ type: 'comment_keyword', keywords, matchMode: 'equals', caseSensitive: false });
export const chatContains = (...keywords: string[]): Trigger => ({ type: 'comment_keyword', keywords, matchMode: 'contains', caseSensitive: false });

export const showText = (template: PackText, s: number, color: string, fontSize: number): EffectRecord<'text'> => ({
  template, durationMs: seconds(s), color, fontSize,
});
export const celebrate = (kind: EffectRecord<'effect'>['kind'], s: number, intensity: number): EffectRecord<'effect'> => ({
  kind, durationMs: seconds(s), intensity, colors: [],
});
export const say = (template: PackText): EffectRecord<'tts'> => ({ template, voice: null });
export const moveCounter = (widgetId: string, by: number): EffectRecord<'counter'> => ({ widgetId, by });

/** A key press; a name outside the known keys fails the pack's building. */
export function pressKeys(combo: string[], holdMs = 60, repeat = 1, gapMs = 80): EffectRecord<'keys'> {
  if (!isKnownCombo(combo)) throw new Error(`preset combo uses an unknown key: ${combo.join('+')}`);
  return { combo, holdMs, repeat, gapMs, targetProcess: '' };
}

/** A pack widget of the kind with its settings over the kind's defaults. */
export function packWidget(kind: WidgetKind, name: string, rect: Rect, settings: Record<string, unknown>): PackWidget {
  return { name, enabled: true, rect, kind, settings: WIDGET_SETTINGS[kind].parse(settings) } as PackWidget;
}
