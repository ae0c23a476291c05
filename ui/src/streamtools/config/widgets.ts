// The nine overlay widget kinds and their settings, every field with its range and default.
import { z } from '../../native/validator';
import { bilingualField } from './bilingual';
import { DEFAULT_TEXTS } from './defaultTexts';
import { colour, flag, ranged, RectSchema, text, type Rect } from './shapes';

const EMPTY_TEXT = { en: '', ar: '' };

export const ALERT_ANIMATIONS = ['slide', 'pop', 'fade', 'drop', 'rise', 'zoom', 'flip', 'swing', 'wipe'] as const;
export const ALERT_THEMES = ['card', 'bar', 'minimal', 'glow', 'outline', 'badge', 'panel', 'spotlight'] as const;
export const GOAL_METRICS = ['follows', 'likes', 'gift_diamonds', 'gift_count', 'shares', 'subscribes', 'comments'] as const;
export const GOAL_STYLES = ['bar', 'ledger', 'segments', 'dial'] as const;
export const LEADERBOARD_METRICS = ['gift_diamonds', 'likes', 'gift_count'] as const;

const AlertsSettings = z.object({
  events: z
    .object({ gift: flag(true), follow: flag(true), like: flag(false), share: flag(true), subscribe: flag(true) })
    .prefault({}),
  minDiamonds: z.int().min(0).default(0),
  minLikes: z.int().min(1).default(50),
  durationMs: ranged(500, 30000, 4500),
  animation: z.enum(ALERT_ANIMATIONS).default('slide'),
  theme: z.enum(ALERT_THEMES).default('card'),
  roundAvatar: flag(true),
  accent: colour('#ff2d55'),
  textColor: colour('#ffffff'),
  fontSize: ranged(10, 120, 34),
  showAvatar: flag(true),
  showGiftImage: flag(true),
  soundId: z.string().nullable().default(null),
  soundVolume: ranged(0, 1, 0.8),
  queueMax: ranged(1, 50, 8),
  templates: z
    .object({
      gift: bilingualField(DEFAULT_TEXTS.alertGift),
      follow: bilingualField(DEFAULT_TEXTS.alertFollow),
      like: bilingualField(DEFAULT_TEXTS.alertLike),
      share: bilingualField(DEFAULT_TEXTS.alertShare),
      subscribe: bilingualField(DEFAULT_TEXTS.alertSubscribe),
    })
    .prefault({}),
});

const GoalSettings = z.object({
  metric: z.enum(GOAL_METRICS).default('follows'),
  target: z.int().min(1).default(100),
  title: bilingualField(DEFAULT_TEXTS.goalTitle),
  celebrate: bilingualField(DEFAULT_TEXTS.goalCelebrate),
  barColor: colour('#ff2d55'),
  trackColor: colour('#241f2b'),
  textColor: colour('#ffffff'),
  fontSize: ranged(10, 80, 26),
  showNumbers: flag(true),
  style: z.enum(GOAL_STYLES).default('ledger'),
  unitLabel: bilingualField(EMPTY_TEXT),
  autoRaise: flag(true),
  celebrateMs: ranged(1000, 60000, 6000),
});

const LeaderboardSettings = z.object({
  metric: z.enum(LEADERBOARD_METRICS).default('gift_diamonds'),
  size: ranged(1, 10, 3),
  title: bilingualField(DEFAULT_TEXTS.leaderboardTitle),
  showAvatar: flag(true),
  showValue: flag(true),
  accent: colour('#ffc84a'),
  textColor: colour('#ffffff'),
  fontSize: ranged(10, 80, 24),
  padRows: flag(true),
});

const StageSettings = z.object({
  fontSize: ranged(10, 160, 48),
  textColor: colour('#ffffff'),
  shadow: flag(true),
});

const SocialSettings = z.object({
  handles: z.array(z.object({ platform: z.string(), handle: z.string() })).default(() => []),
  dwellMs: ranged(1000, 60000, 6000),
  textColor: colour('#ffffff'),
  accent: colour('#ff2d55'),
  fontSize: ranged(10, 80, 26),
});

const ChatSettings = z.object({
  maxRows: ranged(1, 20, 6),
  showAvatar: flag(true),
  fontSize: ranged(10, 60, 22),
  textColor: colour('#ffffff'),
  nameColor: colour('#ffc84a'),
  fadeAfterMs: ranged(0, 300000, 0),
});

const CountdownSettings = z.object({
  startSeconds: ranged(0, 86400, 3600),
  autoStart: flag(true),
  title: bilingualField(DEFAULT_TEXTS.countdownTitle),
  finished: bilingualField(DEFAULT_TEXTS.countdownFinished),
  textColor: colour('#ffffff'),
  accent: colour('#ff2d55'),
  fontSize: ranged(10, 160, 48),
  showTitle: flag(true),
  maxSeconds: ranged(0, 86400, 0),
});

const CounterSettings = z.object({
  start: z.int().default(0),
  title: bilingualField(DEFAULT_TEXTS.counterTitle),
  textColor: colour('#ffffff'),
  accent: colour('#ffc84a'),
  fontSize: ranged(10, 160, 44),
  showTitle: flag(true),
  suffix: text(),
});

const GiftGuideSettings = z.object({
  maxEntries: ranged(1, 20, 8),
  rotate: flag(true),
  rotateMs: ranged(2000, 30000, 5500),
  showDiamonds: flag(true),
  title: bilingualField(DEFAULT_TEXTS.giftGuideTitle),
  emptyText: bilingualField(DEFAULT_TEXTS.giftGuideEmpty),
  showTitle: flag(true),
  textColor: colour('#ffffff'),
  accent: colour('#ffc84a'),
  fontSize: ranged(10, 60, 24),
});

/** Each widget kind's settings record. */
export const WIDGET_SETTINGS = {
  alerts: AlertsSettings,
  goal: GoalSettings,
  leaderboard: LeaderboardSettings,
  stage: StageSettings,
  social: SocialSettings,
  chat: ChatSettings,
  countdown: CountdownSettings,
  counter: CounterSettings,
  giftGuide: GiftGuideSettings,
} as const;

export type WidgetKind = keyof typeof WIDGET_SETTINGS;
export const WIDGET_KINDS = Object.keys(WIDGET_SETTINGS) as WidgetKind[];
export type WidgetSettings<K extends WidgetKind = WidgetKind> = z.output<(typeof WIDGET_SETTINGS)[K]>;

function widgetOf<K extends WidgetKind, S extends z.ZodType>(kind: K, settings: S) {
  return z.object({
    id: z.string().min(1),
    name: text(),
    enabled: flag(true),
    rect: RectSchema,
    kind: z.literal(kind),
    settings,
  });
}

export const WidgetSchema = z.discriminatedUnion('kind', [
  widgetOf('alerts', AlertsSettings.prefault({})),
  widgetOf('goal', GoalSettings.prefault({})),
  widgetOf('leaderboard', LeaderboardSettings.prefault({})),
  widgetOf('stage', StageSettings.prefault({})),
  widgetOf('social', SocialSettings.prefault({})),
  widgetOf('chat', ChatSettings.prefault({})),
  widgetOf('countdown', CountdownSettings.prefault({})),
  widgetOf('counter', CounterSettings.prefault({})),
  widgetOf('giftGuide', GiftGuideSettings.prefault({})),
]);
export type Widget = z.output<typeof WidgetSchema>;

/** The kind's settings with every default; fails for a kind outside the nine. */
export function defaultWidgetSettings<K extends WidgetKind>(kind: K): WidgetSettings<K> {
  if (!Object.hasOwn(WIDGET_SETTINGS, kind)) throw new Error(`unknown widget kind: ${kind}`);
  return WIDGET_SETTINGS[kind].parse({}) as WidgetSettings<K>;
}

/** An enabled widget of the kind with default settings. */
export function newWidget(kind: WidgetKind, id: string, name: string, rect: Rect): Widget {
  return { id, name, enabled: true, rect: { ...rect }, kind, settings: defaultWidgetSettings(kind) } as Widget;
}
