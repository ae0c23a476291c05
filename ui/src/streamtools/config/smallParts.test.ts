import { describe, expect, it } from 'vitest';
import { DEFAULT_BLOCK_WORDS } from './defaultBlockWords';
import { copiedWidgetId, newPublicFeedKey, newRuleId, newSceneId, newWidgetId, presetRuleId, presetWidgetId } from './identifiers';
import { isKnownCombo, KNOWN_KEYS } from './knownKeys';
import { MEDIA_UPLOAD_LIMIT_BYTES } from './media';
import { EFFECT_SLOTS, FULL_FRAME_EFFECTS, TRIGGER_TYPES } from './rules';

describe('isKnownCombo', () => {
  it.each<[string, string[], boolean]>([
    ['Ctrl and F5', ['Ctrl', 'F5'], true],
    ['ctrl and f5', ['ctrl', 'f5'], true],
    ['CTRL, SHIFT and A', ['CTRL', 'SHIFT', 'A'], true],
    ['a combo holding numpad1', ['ctrl', 'numpad1'], false],
    ['an empty combo', [], false],
    ['f13', ['f13'], false],
  ])('%s → %s', (_name, combo, known) => {
    expect(isKnownCombo(combo)).toBe(known);
  });

  it('knows 3 modifiers, 26 letters, 10 digits, 12 function keys and 14 others', () => {
    expect(KNOWN_KEYS).toHaveLength(65);
    expect(new Set(KNOWN_KEYS).size).toBe(65);
  });
});

describe('the built-in block list', () => {
  it('holds 188 distinct lower-case entries, 35 of them several words long', () => {
    expect(DEFAULT_BLOCK_WORDS).toHaveLength(188);
    expect(new Set(DEFAULT_BLOCK_WORDS).size).toBe(188);
    expect(DEFAULT_BLOCK_WORDS.filter((entry) => entry !== entry.toLowerCase() || entry !== entry.trim() || entry === '')).toEqual([]);
    expect(DEFAULT_BLOCK_WORDS.filter((entry) => /\s/.test(entry))).toHaveLength(35);
    expect(Object.isFrozen(DEFAULT_BLOCK_WORDS)).toBe(true);
  });
});

describe('identifiers', () => {
  const now = 36 ** 3 + 35; // "100z" in base 36
  it.each<[string, string, string]>([
    ['new scene', newSceneId(now), 'scene_100z'],
    ['new widget', newWidgetId('goal', now), 'w_goal_100z'],
    ['new rule after three', newRuleId(3, now), 'a_100z3'],
    ['copied widget', copiedWidgetId('w_goal', 'scene_x', 2), 'w_goal_scene_x_2'],
    ['preset rule', presetRuleId('starter', 'thanks'), 'preset_starter_thanks'],
    ['preset widget', presetWidgetId('starter', 'goal'), 'preset_starter_w_goal'],
  ])('%s', (_name, made, expected) => {
    expect(made).toBe(expected);
  });

  it('makes the public feed key from 16 random bytes as 32 lower-case hex digits', () => {
    expect(newPublicFeedKey((bytes) => bytes.map((_, i) => i * 17))).toBe('00112233445566778899aabbccddeeff');
    expect(newPublicFeedKey()).toMatch(/^[0-9a-f]{32}$/);
    expect(newPublicFeedKey()).not.toBe(newPublicFeedKey());
  });
});

describe('lists of the record', () => {
  it('keeps the slot order and the sizes of the lists', () => {
    expect(EFFECT_SLOTS).toEqual(['text', 'sound', 'video', 'image', 'effect', 'keys', 'webhook', 'countdown', 'counter', 'tts']);
    expect([TRIGGER_TYPES.length, FULL_FRAME_EFFECTS.length, MEDIA_UPLOAD_LIMIT_BYTES]).toEqual([11, 16, 52_428_800]);
  });
});
