// The voice screen's tables and rules: the engines, the "how much it talks" presets, which
// settings make the voice list be read again, the voice choice, the test line and the
// built-in block list merge.
import type { TextKey } from '../../../i18n/translator';
import { withoutBidiControls } from '../../../shared/isolatedText';
import type { VoiceOption } from '../../bridge';
import { VOICE_ENGINES, type VoiceSettings } from '../../config';

export type VoiceEngine = (typeof VOICE_ENGINES)[number];

export interface EngineEntry {
  value: VoiceEngine;
  label: TextKey;
  hint: TextKey;
}

export const ENGINES: readonly EngineEntry[] = [
  { value: 'edge', label: 'vcEngineEdge', hint: 'vcEngineEdgeHint' },
  { value: 'azure', label: 'vcEngineAzure', hint: 'vcEngineAzureHint' },
  { value: 'piper', label: 'vcEnginePiper', hint: 'vcEnginePiperHint' },
  { value: 'sapi', label: 'vcEngineSapi', hint: 'vcEngineSapiHint' },
];

type Reading = Pick<VoiceSettings, 'readGifts' | 'readComments' | 'gifterOnly'>;

export interface ChattinessPreset {
  id: 'gifts' | 'chat' | 'balanced' | 'everything';
  name: TextKey;
  description: TextKey;
  matches(settings: Reading): boolean;
  applies: Reading;
}

/** In order: the first whose test matches the settings is the marked one. */
export const CHATTINESS: readonly ChattinessPreset[] = [
  {
    id: 'gifts', name: 'vcGiftsOnly', description: 'vcGiftsOnlyText',
    matches: (s) => s.readGifts && !s.readComments,
    applies: { readGifts: true, readComments: false, gifterOnly: false },
  },
  {
    id: 'chat', name: 'vcChatOnly', description: 'vcChatOnlyText',
    matches: (s) => s.readComments && !s.readGifts,
    applies: { readGifts: false, readComments: true, gifterOnly: false },
  },
  {
    id: 'balanced', name: 'vcBalanced', description: 'vcBalancedText',
    matches: (s) => s.readGifts && s.readComments && s.gifterOnly,
    applies: { readGifts: true, readComments: true, gifterOnly: true },
  },
  {
    id: 'everything', name: 'vcEverything', description: 'vcEverythingText',
    matches: (s) => s.readGifts && s.readComments && !s.gifterOnly,
    applies: { readGifts: true, readComments: true, gifterOnly: false },
  },
];

/** The preset the settings match first, or none. */
export const markedPreset = (settings: Reading) => CHATTINESS.find((preset) => preset.matches(settings)) ?? null;

/** What the voice list depends on: it is read again whenever this text changes. */
export const voiceListKey = (s: Pick<VoiceSettings, 'engine' | 'azureKey' | 'azureRegion' | 'piperModel'>) =>
  JSON.stringify([s.engine, s.azureKey, s.azureRegion, s.piperModel]);

export interface VoiceChoice {
  id: string;
  label: string;
  /** The chosen voice, which the engine does not list. */
  unlisted: boolean;
}

/** The listed voices by label, plus the chosen one when the list does not hold it. */
export function voiceChoices(voices: readonly VoiceOption[], chosen: string): VoiceChoice[] {
  const listed = voices.map((v) => ({ id: v.id, label: v.label, unlisted: false }));
  if (chosen === '' || voices.some((v) => v.id === chosen)) return listed;
  return [...listed, { id: chosen, label: chosen, unlisted: true }];
}

/** The line a test speaks when the field is blank. */
export const DEFAULT_TEST_LINE = 'Zolvex Kelvara is working.';
/** The voice rows the basic screen shows at most. */
export const VOICE_ROWS = 8;
/** The number of settings "Show all …" promises. */
export const TTS_SETTING_COUNT = 20;

/** The text a test sends: the trimmed line, or the default one when blank. */
export const testLineText = (line: string) => line.trim() || DEFAULT_TEST_LINE;

/** Whether "Default" is offered: the field holds something other than the default line. */
export const offersDefault = (line: string) => line.trim() !== '' && line !== DEFAULT_TEST_LINE;

/** The stored test line: none (removed) when blank. */
export const storedTestLine = (line: string): string | null => (line.trim() === '' ? null : line);

/** The test audio's volume: the configured one held within 0..1 (0 for a value that is no number). */
export const playbackVolume = (volume: number) => (Number.isFinite(volume) ? Math.min(1, Math.max(0, volume)) : 0);

/** The built-in list merged in: existing entries first, in order, then the new ones; none twice. */
export function mergeBlockWords(existing: readonly string[], builtIn: readonly string[]): string[] {
  return [...new Set([...existing, ...builtIn])];
}

/** The volume slider's percentage of a stored 0..1 value, and back. */
export const volumePercent = (volume: number) => Math.round(playbackVolume(volume) * 100);
export const volumeOfPercent = (percent: number) => Math.min(100, Math.max(0, Math.round(percent))) / 100;

/** The language of a voice: its listed one, else the start of its id ("ar-SA-HamedNeural", "ar_JO-kareem"); "" when unknown. */
export function voiceLanguage(id: string, voices: readonly VoiceOption[]): string {
  const listed = voices.find((v) => v.id === id)?.lang;
  if (listed) return listed;
  return /^([a-z]{2,3})(?:[-_][A-Za-z]{2}\b)?/.exec(id)?.[0].replace('_', '-') ?? '';
}

const primary = (lang: string) => lang.toLowerCase().split(/[-_]/)[0];

/**
 * The voice to take after an engine switch when the new list lacks the chosen one: the first
 * listed voice of the same locale, else of the same language; none when the list holds the
 * voice, has none of its language, or the voice or its language is unknown.
 */
export function voiceAfterSwitch(chosen: string | null, lang: string, voices: readonly VoiceOption[]): VoiceOption | null {
  if (!chosen || !lang || voices.some((v) => v.id === chosen)) return null;
  const exact = voices.find((v) => v.lang.toLowerCase() === lang.toLowerCase());
  return exact ?? voices.find((v) => primary(v.lang) === primary(lang)) ?? null;
}

/** The first whole character of a label (an emoji, a letter with its marks), as the row's initial; bidi controls do not count. */
export function initialOf(label: string): string {
  const trimmed = withoutBidiControls(label).trim();
  if (trimmed === '') return '';
  const Segmenter = (Intl as { Segmenter?: typeof Intl.Segmenter }).Segmenter;
  const first = Segmenter ? new Segmenter(undefined, { granularity: 'grapheme' }).segment(trimmed)[Symbol.iterator]().next().value?.segment : undefined;
  return (first ?? Array.from(trimmed)[0]).toLocaleUpperCase();
}
