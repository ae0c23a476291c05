// Action rules: a trigger, the effects in their ten slots, delays and filters.
import { z } from '../../native/validator';
import { BilingualTextSchema } from './bilingual';
import { ColourSchema, colour, flag, ranged, text, textList } from './shapes';

const EMPTY_TEXT = () => ({ en: '', ar: '' });

export const TRIGGER_TYPES = [
  'gift_min',
  'gift_named',
  'like_milestone',
  'follow',
  'share',
  'subscribe',
  'comment_keyword',
  'user_join',
  'emoji',
  'goal_complete',
  'team_level',
] as const;
export type TriggerType = (typeof TRIGGER_TYPES)[number];

export const MATCH_MODES = ['contains', 'equals', 'startsWith'] as const;

export const TriggerSchema = z.discriminatedUnion('type', [
  z.object({ type: z.literal('gift_min'), minDiamonds: z.int().min(1).default(100) }),
  z.object({ type: z.literal('gift_named'), giftIds: textList() }),
  z.object({ type: z.literal('like_milestone'), every: z.int().min(1).default(1000) }),
  z.object({ type: z.literal('follow') }),
  z.object({ type: z.literal('share') }),
  z.object({ type: z.literal('subscribe') }),
  z.object({
    type: z.literal('comment_keyword'),
    keywords: textList(),
    matchMode: z.enum(MATCH_MODES).default('contains'),
    caseSensitive: flag(false),
  }),
  z.object({ type: z.literal('user_join'), usernames: textList() }),
  z.object({ type: z.literal('emoji'), emojis: textList() }),
  z.object({ type: z.literal('goal_complete'), goalId: text() }),
  z.object({ type: z.literal('team_level'), min: ranged(1, 50, 1) }),
]);
export type Trigger = z.output<typeof TriggerSchema>;

/** The sixteen full-frame effects. */
export const FULL_FRAME_EFFECTS = [
  'fireworks',
  'fireworks_willow',
  'fireworks_crackle',
  'fireworks_aperture',
  'hearts',
  'hearts_geyser',
  'hearts_impact',
  'hearts_downpour',
  'confetti',
  'confetti_cannon',
  'confetti_streamers',
  'confetti_poppers',
  'coins',
  'coins_spout',
  'coins_converge',
  'coins_hero',
] as const;

const EFFECT_RECORDS = {
  text: z.object({
    template: BilingualTextSchema.default(EMPTY_TEXT),
    durationMs: ranged(500, 60000, 5000),
    color: colour('#ffffff'),
    fontSize: ranged(10, 160, 48),
  }),
  sound: z.object({ mediaId: z.string(), volume: ranged(0, 1, 0.9) }),
  video: z.object({
    mediaId: z.string(),
    volume: ranged(0, 1, 0.9),
    durationMs: z.number().min(500).max(120000).nullable().default(null),
  }),
  image: z.object({ mediaId: z.string(), durationMs: ranged(500, 60000, 5000) }),
  effect: z.object({
    kind: z.enum(FULL_FRAME_EFFECTS).default('fireworks'),
    durationMs: ranged(500, 30000, 5000),
    intensity: ranged(1, 5, 3),
    colors: z.array(ColourSchema).default(() => []),
  }),
  keys: z.object({
    combo: textList(),
    holdMs: ranged(10, 5000, 60),
    repeat: ranged(1, 20, 1),
    gapMs: ranged(10, 2000, 80),
    targetProcess: text(),
  }),
  webhook: z.object({
    url: text(),
    method: z.enum(['POST', 'GET']).default('POST'),
    body: text(),
    contentType: text('application/json'),
  }),
  countdown: z.object({ widgetId: text(), seconds: ranged(-3600, 3600, 30) }),
  counter: z.object({ widgetId: text(), by: ranged(-1000, 1000, 1) }),
  tts: z.object({ template: BilingualTextSchema.default(EMPTY_TEXT), voice: z.string().nullable().default(null) }),
} as const;

/** The effect slots in the order they are listed everywhere. */
export const EFFECT_SLOTS = ['text', 'sound', 'video', 'image', 'effect', 'keys', 'webhook', 'countdown', 'counter', 'tts'] as const;
export type EffectSlot = (typeof EFFECT_SLOTS)[number];

/** Each slot is none (absent or null) or its record. */
export const EffectsSchema = z.object({
  text: EFFECT_RECORDS.text.nullish(),
  sound: EFFECT_RECORDS.sound.nullish(),
  video: EFFECT_RECORDS.video.nullish(),
  image: EFFECT_RECORDS.image.nullish(),
  effect: EFFECT_RECORDS.effect.nullish(),
  keys: EFFECT_RECORDS.keys.nullish(),
  webhook: EFFECT_RECORDS.webhook.nullish(),
  countdown: EFFECT_RECORDS.countdown.nullish(),
  counter: EFFECT_RECORDS.counter.nullish(),
  tts: EFFECT_RECORDS.tts.nullish(),
});
export type Effects = z.output<typeof EffectsSchema>;
export type EffectRecord<S extends EffectSlot> = z.output<(typeof EFFECT_RECORDS)[S]>;

export const ActionRuleSchema = z.object({
  id: z.string().min(1),
  name: text(),
  enabled: flag(true),
  trigger: TriggerSchema,
  effects: EffectsSchema.prefault({}),
  visualDelayMs: ranged(0, 60000, 0),
  cooldownMs: ranged(0, 3_600_000, 0),
  filters: z.object({ usernames: textList(), blockWords: textList() }).prefault({}),
});
export type ActionRule = z.output<typeof ActionRuleSchema>;
