// What the streamer made of an applied pack: its rules that no longer read as the pack wrote
// them, what taking the pack out would cost, and the program its key presses go into.
import { sameJson } from '../../../shared/recordMerge';
import { ActionRuleSchema, EFFECT_SLOTS, presetRuleId, type ActionRule, type OverlayConfig } from '../../config';
import type { PresetPack } from './packBuilders';

/** A rule as plain JSON with its switch left out and empty effect slots dropped. */
function comparable(rule: unknown): unknown {
  const parsed = ActionRuleSchema.safeParse(rule);
  const plain = JSON.parse(JSON.stringify(parsed.success ? parsed.data : rule)) as Record<string, unknown>;
  const effects = { ...(plain.effects as Record<string, unknown> | undefined) };
  for (const slot of EFFECT_SLOTS) if (effects[slot] === null || effects[slot] === undefined) delete effects[slot];
  return { ...plain, enabled: true, effects };
}

/** The pack's rules in the configuration, each with whether the streamer changed it (its switch aside). */
function appliedRules(config: OverlayConfig, pack: PresetPack): { rule: ActionRule; changed: boolean }[] {
  const own = new Map(pack.rules.map(({ slug, rule }) => [presetRuleId(pack.id, slug), rule]));
  return config.actions.flatMap((rule) => {
    const original = own.get(rule.id);
    return original ? [{ rule, changed: !sameJson(comparable(rule), comparable({ ...original, id: rule.id })) }] : [];
  });
}

/**
 * The applied rules of the pack that differ from the pack's own in any field but the switch. A
 * program typed for a pack that names none, or another than the profile's own, counts as a change.
 */
export const changedPackRules = (config: OverlayConfig, pack: PresetPack): ActionRule[] =>
  appliedRules(config, pack).filter((entry) => entry.changed).map((entry) => entry.rule);

export interface PackRemoval {
  pack: PresetPack;
  /** The pack's rules that taking it out removes. */
  rules: number;
  /** How many of them the streamer changed. */
  changed: number;
}

/** What taking the pack out removes, or null when none of its rules is there. */
export function packRemoval(config: OverlayConfig, pack: PresetPack): PackRemoval | null {
  const applied = appliedRules(config, pack);
  if (applied.length === 0) return null;
  return { pack, rules: applied.length, changed: applied.filter((entry) => entry.changed).length };
}

/** The distinct programs the pack's applied key presses go into, in rule order. */
export function packTargets(config: OverlayConfig, pack: PresetPack): string[] {
  const targets = appliedRules(config, pack).flatMap(({ rule }) => {
    const target = rule.effects.keys?.targetProcess.trim() ?? '';
    return target === '' ? [] : [target];
  });
  return [...new Set(targets)];
}

/** Points the pack's applied key presses at another program; every other rule and field stays. */
export function retargetPack(config: OverlayConfig, pack: PresetPack, target: string): OverlayConfig {
  const program = target.trim();
  const own = new Set(pack.rules.map(({ slug }) => presetRuleId(pack.id, slug)));
  const actions = config.actions.map((rule) => {
    const keys = rule.effects.keys;
    if (!own.has(rule.id) || !keys) return rule;
    return { ...rule, effects: { ...rule.effects, keys: { ...keys, targetProcess: program } } };
  });
  return { ...config, actions };
}
