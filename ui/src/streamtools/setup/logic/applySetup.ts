// "Set up my stream": the wants turned into packs, widgets, the voice and pinned screens in
// one new configuration, and the parts of the message that reports it.
import type { TextKey, TranslateVars } from '../../../i18n/translator';
import { VoiceSettingsSchema, type OverlayConfig } from '../../config';
import { applyPack, PRESET_PACKS, removePack } from '../../presets';
import { isAdvancedScreen, MAX_PINS, type ToolScreenId } from '../../workspace/logic/toolScreens';
import { activeSceneIndex, SETUP_WANTS, type SetupWant, type Wants } from './setupWants';

export interface SetupResult {
  config: OverlayConfig;
  added: number;
  needsProgram: boolean;
  /** The pins to store. */
  kept: ToolScreenId[];
  /** Chosen screens that did not fit in the pins. */
  capped: ToolScreenId[];
}

const packById = (id: string) => PRESET_PACKS.find((pack) => pack.id === id);

export function applySetup(start: OverlayConfig, wants: Wants): SetupResult {
  let config = start;
  let added = 0;
  let needsProgram = false;
  const isOn = (want: SetupWant) => wants.has(want.id);

  for (const want of SETUP_WANTS.filter((w) => !isOn(w))) {
    for (const id of want.packs) {
      const pack = packById(id);
      if (pack) config = removePack(config, pack).config;
    }
  }
  for (const want of SETUP_WANTS.filter(isOn)) {
    for (const id of want.packs) {
      const pack = packById(id);
      if (!pack) continue;
      if (pack.requiresTargetProcess) {
        needsProgram = true;
        continue;
      }
      const applied = applyPack(config, pack);
      config = applied.config;
      added += applied.addedRules;
    }
  }

  const kindOn = new Map<string, boolean>();
  for (const want of SETUP_WANTS) if (want.widgetKind) kindOn.set(want.widgetKind, isOn(want));
  const enabledFor = (kind: string, was: boolean) => kindOn.get(kind) ?? was;
  const index = activeSceneIndex(config);
  config = {
    ...config,
    scenes: config.scenes.map((scene, i) =>
      i !== index
        ? scene
        : { ...scene, widgets: scene.widgets.map((w) => ({ ...w, enabled: enabledFor(w.kind, w.enabled) })) },
    ),
  };

  const voiceOn = SETUP_WANTS.some((want) => want.voice && isOn(want));
  const tts = voiceOn
    ? { ...config.tts, enabled: true, readComments: true, readGifts: false, gifterOnly: false }
    : { ...config.tts, enabled: false };
  config = { ...config, tts: VoiceSettingsSchema.parse(tts) };

  const chosen = [...new Set(SETUP_WANTS.filter(isOn).flatMap((want) => (want.screen ? [want.screen] : [])))].filter(isAdvancedScreen);
  const kept = chosen.slice(0, MAX_PINS);
  const capped = chosen.slice(MAX_PINS);
  return { config, added, needsProgram, kept, capped };
}

export interface MessagePart {
  key: TextKey;
  vars?: TranslateVars;
}

/** The message's sentences in order; {names} holds the screens' titles, already joined. */
export function setupMessageParts(result: SetupResult, titles: (screens: ToolScreenId[]) => string): MessagePart[] {
  const parts: MessagePart[] = [result.added > 0 ? { key: 'suDoneRules', vars: { n: result.added } } : { key: 'suDoneSetUp' }];
  if (result.kept.length > 0) parts.push({ key: 'suAddedBasic', vars: { names: titles(result.kept) } });
  if (result.capped.length > 0) parts.push({ key: 'suCapped', vars: { names: titles(result.capped) } });
  if (result.needsProgram) parts.push({ key: 'suNeedsProgram' });
  return parts;
}
