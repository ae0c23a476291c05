// The features the setup guide can switch on, what each one brings, the wants of each
// streamer path and the wants a configuration already shows.
import type { TextKey } from '../../../i18n/translator';
import { presetRuleId, type OverlayConfig } from '../../config';
import type { StreamerPath } from '../../presets';
import type { ToolScreenId } from '../../workspace/logic/toolScreens';

export type WantId =
  | 'alerts' | 'voice' | 'goal' | 'board' | 'war' | 'pkkit' | 'songs'
  | 'boss' | 'chatplays' | 'sounds' | 'clean' | 'practice' | 'after' | 'layout';

/** The widget kinds the guide switches on and off in the active scene. */
export type SetupWidgetKind = 'alerts' | 'goal' | 'leaderboard';

export interface SetupWant {
  id: WantId;
  icon: string;
  title: TextKey;
  text: TextKey;
  packs: readonly string[];
  widgetKind?: SetupWidgetKind;
  voice?: true;
  screen?: ToolScreenId;
}

export const SETUP_WANTS: readonly SetupWant[] = [
  { id: 'alerts', icon: 'campaign', title: 'suWantAlerts', text: 'suWantAlertsText', packs: ['first_stream'], widgetKind: 'alerts' },
  { id: 'voice', icon: 'record_voice_over', title: 'suWantVoice', text: 'suWantVoiceText', packs: [], voice: true },
  { id: 'goal', icon: 'flag', title: 'suWantGoal', text: 'suWantGoalText', packs: [], widgetKind: 'goal' },
  { id: 'board', icon: 'leaderboard', title: 'suWantBoard', text: 'suWantBoardText', packs: [], widgetKind: 'leaderboard' },
  { id: 'war', icon: 'local_fire_department', title: 'suWantWar', text: 'suWantWarText', packs: ['gift_war'] },
  { id: 'pkkit', icon: 'timer', title: 'suWantPkkit', text: 'suWantPkkitText', packs: ['pk_battle'] },
  { id: 'songs', icon: 'queue_music', title: 'suWantSongs', text: 'suWantSongsText', packs: ['singing'] },
  { id: 'boss', icon: 'local_police', title: 'suWantBoss', text: 'suWantBossText', packs: ['boss_fight'] },
  { id: 'chatplays', icon: 'keyboard', title: 'suWantChatplays', text: 'suWantChatplaysText', packs: ['chat_controls_me'] },
  { id: 'sounds', icon: 'graphic_eq', title: 'suWantSounds', text: 'suWantSoundsText', packs: [], screen: 'media' },
  { id: 'clean', icon: 'shield', title: 'suWantClean', text: 'suWantCleanText', packs: [], screen: 'moderation' },
  { id: 'practice', icon: 'fact_check', title: 'suWantPractice', text: 'suWantPracticeText', packs: [], screen: 'rehearsal' },
  { id: 'after', icon: 'auto_stories', title: 'suWantAfter', text: 'suWantAfterText', packs: [], screen: 'recap' },
  { id: 'layout', icon: 'dashboard', title: 'suWantLayout', text: 'suWantLayoutText', packs: [], screen: 'scenes' },
];

export type Wants = ReadonlySet<WantId>;

export const PATH_WANTS: Readonly<Record<StreamerPath['id'], readonly WantId[]>> = {
  zolvex: ['alerts', 'board', 'goal'],
  pc: ['war', 'alerts', 'sounds'],
  pk: ['pkkit', 'alerts', 'war'],
  talk: ['voice', 'alerts', 'clean'],
  sing: ['songs', 'clean', 'after'],
};

/** The scene the guide works on: the active one, else the first. */
export function activeSceneIndex(config: OverlayConfig): number {
  return Math.max(0, config.scenes.findIndex((scene) => scene.id === config.activeSceneId));
}

/** What the configuration and the pins already show, as the wants the screen opens with. */
export function initialWants(config: OverlayConfig, pins: readonly ToolScreenId[]): Set<WantId> {
  const scene = config.scenes[activeSceneIndex(config)];
  const enabledKinds = new Set((scene?.widgets ?? []).filter((w) => w.enabled).map((w) => w.kind as string));
  const on = (want: SetupWant): boolean => {
    if (want.widgetKind) return enabledKinds.has(want.widgetKind);
    if (want.voice) return config.tts.enabled;
    if (want.screen) return pins.includes(want.screen);
    return want.packs.some((pack) => config.actions.some((rule) => rule.id.startsWith(presetRuleId(pack, ''))));
  };
  return new Set(SETUP_WANTS.filter(on).map((want) => want.id));
}
