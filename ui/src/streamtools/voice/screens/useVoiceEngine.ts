// The voice screen's state: the engine's voices, the voices kept across an engine switch, and
// the test line the page remembers.
import { useEffect, useRef, useState } from 'react';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { isolated } from '../../../shared/isolatedText';
import { readStored, removeStored, writeStored } from '../../../shared/storage';
import { STORAGE_KEYS } from '../../../shared/storageKeys';
import { listVoices, type VoiceOption } from '../../bridge';
import type { VoiceSettings } from '../../config';
import { storedTestLine, voiceAfterSwitch, voiceLanguage, voiceListKey, type VoiceEngine } from '../logic/voiceLogic';

/**
 * The engine's voices, read again whenever a setting that changes them changes; a failure
 * empties the list. `onListed` hears each list that arrives with the engine it is for.
 */
function useVoiceList(tts: VoiceSettings, onListed: (engine: string, voices: VoiceOption[]) => void): VoiceOption[] {
  const [voices, setVoices] = useState<VoiceOption[]>([]);
  const key = voiceListKey(tts);
  const engine = tts.engine;
  const listed = useRef(onListed);
  useEffect(() => {
    listed.current = onListed;
  });
  useEffect(() => {
    let live = true;
    const arrived = (list: VoiceOption[]) => {
      if (!live) return;
      setVoices(list);
      listed.current(engine, list);
    };
    listVoices(engine).then(
      (answer) => arrived(Array.isArray(answer?.voices) ? answer.voices : []),
      () => arrived([]),
    );
    return () => {
      live = false;
    };
  }, [engine, key]);
  return voices;
}

/** The voices and languages chosen when the engine changed, until the new engine's list arrives. */
interface EngineSwitch {
  engine: string;
  voice: { id: string; lang: string };
  alt: { id: string; lang: string } | null;
}

/**
 * The engine's voices and how to switch the engine. After a switch, a chosen voice the new engine
 * lacks gives way to its first voice of the same language (the second voice likewise), and a toast names it.
 */
export function useVoiceEngine(tts: VoiceSettings, change: (next: VoiceSettings) => void, flash: (message: string) => void) {
  const t = useTranslator();
  const switching = useRef<EngineSwitch | null>(null);
  const afterSwitch = (engine: string, list: VoiceOption[]) => {
    const pending = switching.current;
    if (!pending || pending.engine !== engine) return;
    switching.current = null;
    const voice = voiceAfterSwitch(pending.voice.id, pending.voice.lang, list);
    const alt = pending.alt ? voiceAfterSwitch(pending.alt.id, pending.alt.lang, list) : null;
    if (!voice && !alt) return;
    change({ ...tts, ...(voice ? { voice: voice.id } : {}), ...(alt ? { altVoice: alt.id } : {}) });
    flash([voice && t('vcVoiceSwitched', { name: isolated(voice.label) }), alt && t('vcAltSwitched', { name: isolated(alt.label) })].filter(Boolean).join(' '));
  };
  const voices = useVoiceList(tts, afterSwitch);
  const switchEngine = (engine: VoiceEngine) => {
    switching.current = {
      engine,
      voice: { id: tts.voice, lang: voiceLanguage(tts.voice, voices) },
      alt: tts.altVoice === null ? null : { id: tts.altVoice, lang: voiceLanguage(tts.altVoice, voices) },
    };
    change({ ...tts, engine });
  };
  return { voices, switchEngine };
}

/** The line a test speaks, kept in storage unless it is empty or the default. */
export function useTestLine() {
  const [line, setLine] = useState(() => readStored(STORAGE_KEYS.ttsTestLine) ?? '');
  const typeLine = (next: string) => {
    setLine(next);
    const stored = storedTestLine(next);
    if (stored === null) removeStored(STORAGE_KEYS.ttsTestLine);
    else writeStored(STORAGE_KEYS.ttsTestLine, stored);
  };
  return { line, typeLine };
}
