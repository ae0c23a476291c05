// Applying a pack (adding what is not there yet, never changing what is), taking exactly it
// back out, and what the presets screen says about a pack against a configuration.
import {
  ActionRuleSchema,
  newWidget,
  presetRuleId,
  presetWidgetId,
  VoiceSettingsSchema,
  WidgetSchema,
  type ActionRule,
  type OverlayConfig,
} from '../../config';
import type { PresetPack } from './packBuilders';

export interface ApplyResult {
  config: OverlayConfig;
  addedRules: number;
  skippedRules: number;
  addedWidgets: number;
  skippedWidgets: number;
}

export const STAGE_SLUG = 'stage';
const STAGE_RECT = { x: 120, y: 700, w: 800, h: 660 };

const ruleIds = (pack: PresetPack) => new Set(pack.rules.map((r) => presetRuleId(pack.id, r.slug)));
const widgetIds = (pack: PresetPack) => new Set((pack.widgets ?? []).map((w) => presetWidgetId(pack.id, w.slug)));

/** The text the apply fails with when a pack that presses keys has no program named. */
export const needsTargetText = (pack: PresetPack) => `"${pack.name.en}" needs the target program's name before it can be applied.`;

export function applyPack(config: OverlayConfig, pack: PresetPack, options: { targetProcess?: string } = {}): ApplyResult {
  const target = options.targetProcess?.trim() ?? '';
  if (pack.requiresTargetProcess && target === '') throw new Error(needsTargetText(pack));

  const have = new Set(config.actions.map((rule) => rule.id));
  const actions = [...config.actions];
  let skippedRules = 0;
  for (const { slug, rule } of pack.rules) {
    const id = presetRuleId(pack.id, slug);
    if (have.has(id)) {
      skippedRules += 1;
      continue;
    }
    const effects = { ...rule.effects };
    if (target !== '' && effects.keys) effects.keys = { ...effects.keys, targetProcess: target };
    actions.push(ActionRuleSchema.parse({ ...structuredClone(rule), effects: structuredClone(effects), id }));
  }

  let scenes = config.scenes;
  let addedWidgets = 0;
  let skippedWidgets = 0;
  const packWidgets = pack.widgets ?? [];
  const showsPictures = pack.rules.some(({ rule }) => rule.effects.text || rule.effects.image || rule.effects.video);
  if (scenes.length > 0 && (packWidgets.length > 0 || showsPictures)) {
    const index = Math.max(0, scenes.findIndex((scene) => scene.id === config.activeSceneId));
    const scene = scenes[index];
    const widgets = [...scene.widgets];
    const present = new Set(widgets.map((w) => w.id));
    for (const { slug, widget } of packWidgets) {
      const id = presetWidgetId(pack.id, slug);
      if (present.has(id)) {
        skippedWidgets += 1;
        continue;
      }
      widgets.push(WidgetSchema.parse({ ...structuredClone(widget), id }));
      addedWidgets += 1;
    }
    if (showsPictures && !widgets.some((w) => w.kind === 'stage')) {
      widgets.push(newWidget('stage', presetWidgetId(pack.id, STAGE_SLUG), 'Action stage', STAGE_RECT));
      addedWidgets += 1;
    }
    scenes = scenes.map((s, i) => (i === index ? { ...s, widgets } : s));
  }

  const tts = pack.ttsPatch ? VoiceSettingsSchema.parse({ ...config.tts, ...pack.ttsPatch }) : config.tts;
  return {
    config: { ...config, actions, scenes, tts },
    addedRules: actions.length - config.actions.length,
    skippedRules,
    addedWidgets,
    skippedWidgets,
  };
}

export interface RemoveResult {
  config: OverlayConfig;
  removedRules: number;
  removedWidgets: number;
}

/** Drops the pack's rules and widgets; an automatic stage widget and voice changes stay. */
export function removePack(config: OverlayConfig, pack: PresetPack): RemoveResult {
  const rules = ruleIds(pack);
  const widgets = widgetIds(pack);
  const actions = config.actions.filter((rule) => !rules.has(rule.id));
  const scenes = config.scenes.map((scene) => ({ ...scene, widgets: scene.widgets.filter((w) => !widgets.has(w.id)) }));
  const count = (list: OverlayConfig['scenes']) => list.reduce((n, scene) => n + scene.widgets.length, 0);
  return {
    config: { ...config, actions, scenes },
    removedRules: config.actions.length - actions.length,
    removedWidgets: count(config.scenes) - count(scenes),
  };
}

export interface PackProgress {
  appliedRules: number;
  totalRules: number;
  appliedWidgets: number;
  totalWidgets: number;
}

export function packProgress(config: OverlayConfig, pack: PresetPack): PackProgress {
  const rules = ruleIds(pack);
  const widgets = widgetIds(pack);
  return {
    appliedRules: config.actions.filter((rule) => rules.has(rule.id)).length,
    totalRules: pack.rules.length,
    appliedWidgets: config.scenes.reduce((n, scene) => n + scene.widgets.filter((w) => widgets.has(w.id)).length, 0),
    totalWidgets: pack.widgets?.length ?? 0,
  };
}

export const packPressesKeys = (pack: PresetPack) => pack.rules.some(({ rule }) => Boolean(rule.effects.keys));

const keywordsOf = (rule: Pick<ActionRule, 'trigger'>) => (rule.trigger.type === 'comment_keyword' ? rule.trigger.keywords : []);

/**
 * The chat words this pack's chat rules share with other enabled rules, each word once whatever
 * its letter case (as the first such rule spells it), sorted.
 */
export function packClashes(config: OverlayConfig, pack: PresetPack): string[] {
  const own = new Set(pack.rules.flatMap(({ rule }) => keywordsOf(rule)).map((word) => word.toLowerCase()));
  if (own.size === 0) return [];
  const mine = ruleIds(pack);
  const clashing = new Map<string, string>();
  for (const word of config.actions.filter((rule) => rule.enabled && !mine.has(rule.id)).flatMap((rule) => keywordsOf(rule))) {
    const folded = word.toLowerCase();
    if (own.has(folded) && !clashing.has(folded)) clashing.set(folded, word);
  }
  return [...clashing.entries()].sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0)).map(([, word]) => word);
}
