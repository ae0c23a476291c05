// Identifiers the stream tools make for new scenes, widgets, rules and the public feed key.
import type { WidgetKind } from './widgets';

const base36 = (now: number) => now.toString(36);

export const newSceneId = (now = Date.now()) => `scene_${base36(now)}`;
export const newWidgetId = (kind: WidgetKind, now = Date.now()) => `w_${kind}_${base36(now)}`;
/** A new rule's id: the time and the number of rules before it. */
export const newRuleId = (rulesBefore: number, now = Date.now()) => `a_${base36(now)}${rulesBefore}`;
/** A widget's id in a duplicated scene. */
export const copiedWidgetId = (widgetId: string, sceneId: string, index: number) => `${widgetId}_${sceneId}_${index}`;
export const presetRuleId = (packId: string, slug: string) => `preset_${packId}_${slug}`;
export const presetWidgetId = (packId: string, slug: string) => `preset_${packId}_w_${slug}`;

/** 16 bytes of the cryptographic random source as 32 lower-case hexadecimal digits. */
export function newPublicFeedKey(random: (bytes: Uint8Array) => Uint8Array = (bytes) => crypto.getRandomValues(bytes)): string {
  return Array.from(random(new Uint8Array(16)), (byte) => byte.toString(16).padStart(2, '0')).join('');
}
