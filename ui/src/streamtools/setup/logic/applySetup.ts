// "Set up my stream": the wants turned into packs, widgets, the voice and pinned screens in
// one new configuration, and the parts of the message that reports it.
import type { TextKey, TranslateVars } from '../../../i18n/translator';
import { presetWidgetId, VoiceSettingsSchema, type OverlayConfig } from '../../config';
import { applyPack, packRemoval, packTargets, PRESET_PACKS, removePack, type PackRemoval } from '../../presets';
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
const packsOf = (wants: readonly SetupWant[]) => wants.flatMap((want) => want.packs.flatMap((id) => packById(id) ?? []));

/** What "Set up my stream" takes out: the applied packs of the wants that are off. */
export function setupRemovals(config: OverlayConfig, wants: Wants): PackRemoval[] {
  return packsOf(SETUP_WANTS.filter((want) => !wants.has(want.id))).flatMap((pack) => packRemoval(config, pack) ?? []);
}

/** The guide asks before going ahead when it would take out a rule the streamer changed. */
export const asksBeforeRemoving = (removals: readonly PackRemoval[]) => removals.some((removal) => removal.changed > 0);

export function applySetup(start: OverlayConfig, wants: Wants): SetupResult {
  let config = start;
  let added = 0;
  let needsProgram = false;
  const isOn = (want: SetupWant) => wants.has(want.id);

  for (const pack of packsOf(SETUP_WANTS.filter((w) => !isOn(w)))) config = removePack(config, pack).config;
  const packsOn = packsOf(SETUP_WANTS.filter(isOn));
  for (const pack of packsOn) {
    if (pack.requiresTargetProcess) {
      // Applied with a program already: nothing is left to ask for.
      if (packTargets(config, pack).length === 0) needsProgram = true;
      continue;
    }
    const applied = applyPack(config, pack);
    config = applied.config;
    added += applied.addedRules;
  }

  const kindOn = new Map<string, boolean>();
  for (const want of SETUP_WANTS) if (want.widgetKind) kindOn.set(want.widgetKind, isOn(want));
  // The pieces of packs that are on (PK Battle's own board) keep their switch.
  const spared = new Set(packsOn.flatMap((pack) => (pack.widgets ?? []).map((w) => presetWidgetId(pack.id, w.slug))));
  const enabledFor = (id: string, kind: string, was: boolean) => (spared.has(id) ? was : (kindOn.get(kind) ?? was));
  const index = activeSceneIndex(config);
  config = {
    ...config,
    scenes: config.scenes.map((scene, i) =>
      i !== index
        ? scene
        : { ...scene, widgets: scene.widgets.map((w) => ({ ...w, enabled: enabledFor(w.id, w.kind, w.enabled) })) },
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

/** What the guide says before it takes out rules the streamer changed: each pack that goes, then how to go ahead. */
export function removalWarningParts(removals: readonly PackRemoval[], nameOf: (removal: PackRemoval) => string): MessagePart[] {
  const parts = removals.map((removal): MessagePart =>
    removal.changed > 0
      ? { key: 'suAlsoTakesOutChanged', vars: { pack: nameOf(removal), n: removal.rules, c: removal.changed } }
      : { key: 'suAlsoTakesOut', vars: { pack: nameOf(removal), n: removal.rules } },
  );
  return [...parts, { key: 'suPressAgain' }];
}
