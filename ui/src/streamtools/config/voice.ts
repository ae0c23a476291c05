// The voice that reads the chat aloud.
import { z } from '../../native/validator';
import { DEFAULT_BLOCK_WORDS } from './defaultBlockWords';
import { flag, ranged, text, textList, wholeRanged } from './shapes';

export const VOICE_ENGINES = ['edge', 'azure', 'piper', 'sapi'] as const;

export const VoiceSettingsSchema = z.object({
  enabled: flag(false),
  engine: z.enum(VOICE_ENGINES).default('edge'),
  voice: text('ar-SA-HamedNeural'),
  altVoice: z.string().nullable().default('en-US-AriaNeural'),
  rate: wholeRanged(-50, 100, 0),
  pitch: wholeRanged(-50, 50, 0),
  volume: ranged(0, 1, 0.9),
  readComments: flag(true),
  readGifts: flag(false),
  sayName: flag(true),
  minDiamondsToRead: z.int().min(0).default(0),
  gifterOnly: flag(false),
  maxChars: wholeRanged(20, 1000, 200),
  queueMax: wholeRanged(1, 50, 6),
  cooldownMs: wholeRanged(0, 60000, 300),
  perUserCooldownMs: wholeRanged(0, 600000, 8000),
  // Each record gets a list of its own, so editing one never changes another.
  blockWords: z.array(z.string()).default(() => [...DEFAULT_BLOCK_WORDS]),
  blockedUserIds: textList(),
  skipArabizi: flag(true),
  skipNonSpeech: flag(true),
  piperPath: text(),
  piperModel: text(),
  azureKey: text(),
  azureRegion: text(),
});
export type VoiceSettings = z.output<typeof VoiceSettingsSchema>;
