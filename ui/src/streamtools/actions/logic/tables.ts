// The display tables of the actions screen: trigger labels, icons and groups, effect labels.
import type { TextKey } from '../../../i18n/translator';
import type { EffectSlot, TriggerType } from '../../config';
import { FULL_FRAME_EFFECTS } from '../../config';

export type TriggerGroup = 'gifts' | 'likes' | 'chat' | 'other';

export const TRIGGER_TABLE: Record<TriggerType, { label: TextKey; icon: string; group: TriggerGroup }> = {
  gift_min: { label: 'acTrigGiftMin', icon: 'card_giftcard', group: 'gifts' },
  gift_named: { label: 'acTrigGiftNamed', icon: 'card_giftcard', group: 'gifts' },
  like_milestone: { label: 'acTrigLikes', icon: 'favorite', group: 'likes' },
  follow: { label: 'acTrigFollow', icon: 'person_add', group: 'other' },
  share: { label: 'acTrigShare', icon: 'share', group: 'other' },
  subscribe: { label: 'acTrigSubscribe', icon: 'workspace_premium', group: 'other' },
  comment_keyword: { label: 'acTrigKeyword', icon: 'chat', group: 'chat' },
  user_join: { label: 'acTrigUserJoin', icon: 'login', group: 'chat' },
  emoji: { label: 'acTrigEmoji', icon: 'mood', group: 'chat' },
  goal_complete: { label: 'acTrigGoal', icon: 'flag', group: 'other' },
  team_level: { label: 'acTrigTeam', icon: 'military_tech', group: 'other' },
};

export const EFFECT_TABLE: Record<EffectSlot, { label: TextKey; icon: string }> = {
  text: { label: 'acFxText', icon: 'text_fields' },
  sound: { label: 'acFxSound', icon: 'volume_up' },
  video: { label: 'acFxVideo', icon: 'movie' },
  image: { label: 'acFxImage', icon: 'image' },
  effect: { label: 'acFxEffect', icon: 'auto_awesome' },
  keys: { label: 'acFxKeys', icon: 'keyboard' },
  webhook: { label: 'acFxWebhook', icon: 'webhook' },
  countdown: { label: 'acFxCountdown', icon: 'timer' },
  counter: { label: 'acFxCounter', icon: 'pin' },
  tts: { label: 'acFxTts', icon: 'record_voice_over' },
};

export type FullFrameEffect = (typeof FULL_FRAME_EFFECTS)[number];

export const FULL_FRAME_LABELS: Record<FullFrameEffect, TextKey> = {
  fireworks: 'acFfFireworks',
  fireworks_willow: 'acFfFireworksWillow',
  fireworks_crackle: 'acFfFireworksCrackle',
  fireworks_aperture: 'acFfFireworksAperture',
  hearts: 'acFfHearts',
  hearts_geyser: 'acFfHeartsGeyser',
  hearts_impact: 'acFfHeartsImpact',
  hearts_downpour: 'acFfHeartsDownpour',
  confetti: 'acFfConfetti',
  confetti_cannon: 'acFfConfettiCannon',
  confetti_streamers: 'acFfConfettiStreamers',
  confetti_poppers: 'acFfConfettiPoppers',
  coins: 'acFfCoins',
  coins_spout: 'acFfCoinsSpout',
  coins_converge: 'acFfCoinsConverge',
  coins_hero: 'acFfCoinsHero',
};
