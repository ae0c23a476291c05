// The stream-tools configuration record the bridge stores, its default and its check and repair.
import { z } from '../../native/validator';
import { MediaItemSchema } from './media';
import { ActionRuleSchema } from './rules';
import { flag, text } from './shapes';
import { VoiceSettingsSchema } from './voice';
import { newWidget, WidgetSchema, type Widget } from './widgets';

export const SceneSchema = z.object({
  id: z.string().min(1),
  name: text('Scene'),
  canvas: z.object({ w: z.int().positive(), h: z.int().positive() }).default(() => ({ w: 1080, h: 1920 })),
  widgets: z.array(WidgetSchema).default(() => []),
});
export type Scene = z.output<typeof SceneSchema>;

export const OverlayConfigSchema = z.object({
  version: z.int().default(1),
  token: z.string().min(8),
  lang: z.enum(['en', 'ar']).default('en'),
  scenes: z.array(SceneSchema).default(() => []),
  activeSceneId: text(),
  actions: z.array(ActionRuleSchema).default(() => []),
  tts: VoiceSettingsSchema.prefault({}),
  media: z.array(MediaItemSchema).default(() => []),
  publicApi: z.object({ enabled: flag(false), key: text() }).prefault({}),
  resetOnGoLive: flag(true),
  lanAccess: flag(false),
});
export type OverlayConfig = z.output<typeof OverlayConfigSchema>;

export const DEFAULT_SCENE_ID = 'scene_main';

/** The scene a fresh record opens with: alerts, a follower goal, top supporters and the action stage. */
export function defaultScene(): Scene {
  const widgets: Widget[] = [
    newWidget('alerts', 'w_alerts', 'Alerts', { x: 60, y: 180, w: 860, h: 260 }),
    newWidget('goal', 'w_goal', 'Follower goal', { x: 60, y: 60, w: 860, h: 100 }),
    newWidget('leaderboard', 'w_top', 'Top supporters', { x: 60, y: 470, w: 520, h: 260 }),
    newWidget('stage', 'w_stage', 'Action stage', { x: 120, y: 700, w: 800, h: 660 }),
  ];
  return { id: DEFAULT_SCENE_ID, name: 'Main', canvas: { w: 1080, h: 1920 }, widgets };
}

/** A fresh record for the token. With a token shorter than 8 characters it does not pass the check itself. */
export function defaultConfig(token: string): OverlayConfig {
  return {
    version: 1,
    token,
    lang: 'en',
    scenes: [defaultScene()],
    activeSceneId: DEFAULT_SCENE_ID,
    actions: [],
    tts: VoiceSettingsSchema.parse({}),
    media: [],
    publicApi: { enabled: false, key: '' },
    resetOnGoLive: true,
    lanAccess: false,
  };
}

export interface CheckedConfig {
  config: OverlayConfig;
  /** True when the received record did not pass and the default took its place. */
  replaced: boolean;
}

/**
 * Checks and repairs a received record: absent fields take their defaults, unknown ones are
 * dropped, the active scene is made one that exists and an empty scene list gets the default
 * scene. A record that does not pass becomes defaultConfig(token), and `replaced` says so.
 */
export function checkConfigReport(record: unknown, token: string): CheckedConfig {
  const parsed = OverlayConfigSchema.safeParse(record);
  if (!parsed.success) return { config: defaultConfig(token), replaced: true };
  const config = parsed.data;
  if (config.scenes.length === 0) {
    config.scenes = [defaultScene()];
    config.activeSceneId = DEFAULT_SCENE_ID;
  } else if (!config.scenes.some((scene) => scene.id === config.activeSceneId)) {
    config.activeSceneId = config.scenes[0].id;
  }
  return { config, replaced: false };
}

/** The checked and repaired record (see checkConfigReport). */
export function checkConfig(record: unknown, token: string): OverlayConfig {
  return checkConfigReport(record, token).config;
}
