// The voice screen: the voice's switch and test, the test line, the voices the engine offers,
// how much it talks and, in advanced mode, every setting in five groups.
import { useDirection } from '@radix-ui/react-direction';
import { useEffect, useRef, useState } from 'react';
import { Icon } from '../../../components/Icon';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { OutsideName } from '../../../components/OutsideName';
import { isolated } from '../../../shared/isolatedText';
import { readStored, removeStored, writeStored } from '../../../shared/storage';
import { STORAGE_KEYS } from '../../../shared/storageKeys';
import { THEME } from '../../../theme/theme';
import { Button, Choice, NumberField, Switch, TextField } from '../../actions/screens/controls';
import { listVoices, type VoiceOption } from '../../bridge';
import type { VoiceSettings } from '../../config';
import { useToolScreen } from '../../screenKit/useToolScreen';
import { buttonStyle, Card, textStyle, titleStyle } from '../../setup/screens/ScreenBits';
import {
  CHATTINESS,
  DEFAULT_TEST_LINE,
  ENGINES,
  initialOf,
  markedPreset,
  offersDefault,
  storedTestLine,
  TTS_SETTING_COUNT,
  voiceAfterSwitch,
  voiceChoices,
  voiceLanguage,
  voiceListKey,
  VOICE_ROWS,
  volumeOfPercent,
  volumePercent,
  type VoiceEngine,
} from '../logic/voiceLogic';
import { Group, SecretField, SkipSwitches, Slider, SwitchRow } from './voiceBits';
import { useTestVoice } from './useTestVoice';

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

export function VoiceScreen() {
  const { config, editConfig, mode, setMode, selectScreen, flash } = useToolScreen('config', 'editConfig', 'mode', 'setMode', 'selectScreen', 'flash');
  const t = useTranslator();
  const rtl = useDirection() === 'rtl';
  const tts = config.tts;
  const change = (next: VoiceSettings) => editConfig({ ...config, tts: next });
  // After an engine switch, a chosen voice the new engine lacks gives way to its first voice
  // of the same language (the second voice likewise), and a toast names it.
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
  const [line, setLine] = useState(() => readStored(STORAGE_KEYS.ttsTestLine) ?? '');
  const { playing, testVoice } = useTestVoice(line, tts.volume, flash);
  const advanced = mode === 'advanced';

  const typeLine = (next: string) => {
    setLine(next);
    const stored = storedTestLine(next);
    if (stored === null) removeStored(STORAGE_KEYS.ttsTestLine);
    else writeStored(STORAGE_KEYS.ttsTestLine, stored);
  };
  const choices = voiceChoices(voices, tts.voice);
  const choiceLabel = (c: { id: string; label: string; unlisted: boolean }) => (c.unlisted ? t('vcNotAvailable', { name: c.label }) : c.label);
  const altChoices = tts.altVoice === null ? voiceChoices(voices, '') : voiceChoices(voices, tts.altVoice);
  const marked = markedPreset(tts);
  const engine = ENGINES.find((e) => e.value === tts.engine) ?? ENGINES[0];

  const voicePicker = (
    <Choice label={t('vcVoice')} value={tts.voice} onChange={(voice) => change({ ...tts, voice })}
      options={choices.map((c) => ({ value: c.id, label: choiceLabel(c) }))} />
  );

  return (
    <div data-screen-voice style={{ display: 'flex', flexDirection: 'column', gap: 14 }}>
      <Card label={t('vcReadAloud')} highlighted={tts.enabled}>
        <div style={{ display: 'flex', alignItems: 'center', gap: 12, flexWrap: 'wrap' }}>
          <span data-voice-dot={tts.enabled || undefined} aria-hidden="true" className={tts.enabled ? 'zl-live-pulse' : undefined}
            style={{ width: 10, height: 10, borderRadius: 5, flex: 'none', background: tts.enabled ? THEME.good : THEME.faint }} />
          <div style={{ flex: 1, minWidth: 180, display: 'flex', flexDirection: 'column', gap: 4 }}>
            <h2 style={{ ...titleStyle, fontSize: 17 }}>{t('vcReadAloud')}</h2>
            <p style={textStyle}>{t('vcReadAloudHint')}</p>
          </div>
          <Switch label={t('vcReadAloud')} checked={tts.enabled} onChange={(enabled) => change({ ...tts, enabled })} />
          <button type="button" onClick={() => void testVoice(tts.voice)} style={buttonStyle}>
            <Icon name={playing === tts.voice ? 'graphic_eq' : 'play_arrow'} size={17} style={{ color: THEME.accent2 }} />
            {t('vcTestVoice')}
          </button>
        </div>
        <div style={{ display: 'flex', gap: 8, alignItems: 'flex-end' }}>
          <div style={{ flex: 1 }}>
            <TextField label={t('vcTestLine')} hint={t('vcTestLineHint')} value={line} placeholder={DEFAULT_TEST_LINE}
              dir={rtl ? 'rtl' : 'ltr'} onChange={typeLine} />
          </div>
          {offersDefault(line) && (
            <div style={{ marginBottom: 26 }}>
              <Button icon="restart_alt" onClick={() => typeLine(DEFAULT_TEST_LINE)}>{t('vcDefault')}</Button>
            </div>
          )}
        </div>
      </Card>

      <Group title={t('vcVoice')}>
        {voices.length === 0 ? voicePicker : (
          <div role="radiogroup" aria-label={t('vcVoice')} style={{ display: 'flex', flexDirection: 'column', gap: 6 }}>
            {choices.filter((c, i) => i < VOICE_ROWS || c.id === tts.voice).map((c) => {
              const chosen = c.id === tts.voice;
              const lang = voices.find((v) => v.id === c.id)?.lang ?? '';
              return (
                <div key={c.id} data-voice-row={c.id} style={{ display: 'flex', alignItems: 'center', gap: 8, padding: 6, borderRadius: 10,
                  border: `1px solid ${chosen ? THEME.accent : THEME.line}`, background: chosen ? THEME.raised : 'transparent' }}>
                  <button type="button" role="radio" aria-checked={chosen} onClick={() => change({ ...tts, voice: c.id })}
                    style={{ flex: 1, minWidth: 0, display: 'flex', alignItems: 'center', gap: 10, background: 'transparent', border: 'none', color: THEME.text, cursor: 'pointer', textAlign: 'start', padding: 0 }}>
                    <span aria-hidden="true" style={{ width: 30, height: 30, borderRadius: 15, flex: 'none', display: 'grid', placeItems: 'center',
                      background: chosen ? THEME.accent : THEME.surface, fontWeight: 800, fontSize: 13 }}>
                      {initialOf(c.label)}
                    </span>
                    <span style={{ display: 'flex', flexDirection: 'column', minWidth: 0 }}>
                      <span style={{ fontSize: 13, fontWeight: 700, overflowWrap: 'anywhere' }}>
                        {c.unlisted ? choiceLabel(c) : <OutsideName text={c.label} />}
                      </span>
                      {lang && <span style={{ fontSize: 11, color: THEME.dim }} dir="ltr">{lang}</span>}
                    </span>
                  </button>
                  <Button icon={playing === c.id ? 'graphic_eq' : 'volume_up'} label={t('vcHear', { name: c.label })} onClick={() => void testVoice(c.id)} />
                </div>
              );
            })}
          </div>
        )}
      </Group>

      <Group title={t('vcHowMuch')}>
        <div role="radiogroup" aria-label={t('vcHowMuch')} style={{ display: 'grid', gridTemplateColumns: 'repeat(auto-fill, minmax(180px, 1fr))', gap: 8 }}>
          {CHATTINESS.map((preset) => {
            const on = marked?.id === preset.id;
            return (
              <button key={preset.id} type="button" role="radio" aria-checked={on} onClick={() => change({ ...tts, ...preset.applies })}
                style={{ display: 'flex', flexDirection: 'column', gap: 4, padding: 12, borderRadius: 10, textAlign: 'start', cursor: 'pointer',
                  border: `1px solid ${on ? THEME.accent : THEME.lineStrong}`, background: on ? THEME.raised : THEME.surface, color: THEME.text }}>
                <span style={{ fontSize: 13, fontWeight: 700 }}>{t(preset.name)}</span>
                <span style={{ fontSize: 12, color: THEME.dim }}>{t(preset.description)}</span>
              </button>
            );
          })}
        </div>
      </Group>

      {!advanced && (
        <button type="button" onClick={() => setMode('advanced')} style={{ ...buttonStyle, alignSelf: 'flex-start' }}>
          <Icon name="tune" size={17} style={{ color: THEME.accent2 }} />
          {t('vcShowAll', { n: TTS_SETTING_COUNT })}
        </button>
      )}

      {advanced && (
        <>
          <Group title={t('vcGroupEngine')}>
            <Choice<VoiceEngine> label={t('vcEngine')} hint={t(engine.hint)} value={tts.engine} onChange={switchEngine}
              options={ENGINES.map((e) => ({ value: e.value, label: t(e.label) }))} />
            {tts.engine === 'azure' && (
              <>
                <SecretField label={t('vcAzureKey')} value={tts.azureKey} onChange={(azureKey) => change({ ...tts, azureKey })} />
                <TextField label={t('vcAzureRegion')} value={tts.azureRegion} placeholder="westeurope" onChange={(azureRegion) => change({ ...tts, azureRegion })} />
              </>
            )}
            {tts.engine === 'piper' && (
              <>
                <TextField label={t('vcPiperPath')} value={tts.piperPath} dir="ltr" onChange={(piperPath) => change({ ...tts, piperPath })} />
                <TextField label={t('vcPiperModel')} value={tts.piperModel} dir="ltr" onChange={(piperModel) => change({ ...tts, piperModel })} />
              </>
            )}
          </Group>

          <Group title={t('vcVoice')}>
            <div style={{ display: 'flex', gap: 8, alignItems: 'flex-end' }}>
              <div style={{ flex: 1 }}>{voicePicker}</div>
              <Button icon="volume_up" onClick={() => void testVoice(tts.voice)}>{t('vcHearIt')}</Button>
            </div>
            <div style={{ display: 'flex', gap: 8, alignItems: 'flex-end' }}>
              <div style={{ flex: 1 }}>
                <Choice label={t('vcAltVoice')} hint={t('vcAltHint')} value={tts.altVoice ?? ''}
                  onChange={(id) => change({ ...tts, altVoice: id === '' ? null : id })}
                  options={[{ value: '', label: t('vcAltOff') }, ...altChoices.map((c) => ({ value: c.id, label: choiceLabel(c) }))]} />
              </div>
              <div style={{ marginBottom: 42 }}>
                <DisabledAware disabled={tts.altVoice === null} label={t('vcHearIt')} onClick={() => void testVoice(tts.altVoice)} />
              </div>
            </div>
            <Slider label={t('vcSpeed')} min={-50} max={100} value={tts.rate} onChange={(rate) => change({ ...tts, rate })} />
            <Slider label={t('vcPitch')} min={-50} max={50} value={tts.pitch} onChange={(pitch) => change({ ...tts, pitch })} />
            <Slider label={t('vcVolume')} min={0} max={100} value={volumePercent(tts.volume)} shown={`${volumePercent(tts.volume)} %`}
              onChange={(percent) => change({ ...tts, volume: volumeOfPercent(percent) })} />
          </Group>

          <Group title={t('vcGroupReads')}>
            {!tts.enabled && <p data-reads-off style={{ ...textStyle, color: THEME.warn }}>{t('vcReadsOff')}</p>}
            <SwitchRow label={t('vcReadComments')} checked={tts.readComments} onChange={(readComments) => change({ ...tts, readComments })} />
            <SwitchRow label={t('vcSayName')} checked={tts.sayName} onChange={(sayName) => change({ ...tts, sayName })} />
            <SwitchRow label={t('vcAnnounceGifts')} checked={tts.readGifts} onChange={(readGifts) => change({ ...tts, readGifts })} />
            <NumberField label={t('vcMinCoins')} min={0} max={Number.MAX_SAFE_INTEGER} value={tts.minDiamondsToRead}
              onChange={(minDiamondsToRead) => change({ ...tts, minDiamondsToRead })} />
            <SwitchRow label={t('vcGifterOnly')} checked={tts.gifterOnly} onChange={(gifterOnly) => change({ ...tts, gifterOnly })} />
          </Group>

          <Group title={t('vcGroupPacing')}>
            <NumberField label={t('vcMaxChars')} min={20} max={1000} value={tts.maxChars} onChange={(maxChars) => change({ ...tts, maxChars })} />
            <NumberField label={t('vcQueueMax')} min={1} max={50} value={tts.queueMax} onChange={(queueMax) => change({ ...tts, queueMax })} />
            <NumberField label={t('vcGap')} min={0} max={60} scale={1000} value={tts.cooldownMs} onChange={(cooldownMs) => change({ ...tts, cooldownMs })} />
            <NumberField label={t('vcSameViewer')} min={0} max={600} scale={1000} value={tts.perUserCooldownMs}
              onChange={(perUserCooldownMs) => change({ ...tts, perUserCooldownMs })} />
          </Group>

          <Group title={t('vcGroupFiltering')} note={t('vcShared')}>
            <SkipSwitches tts={tts} onChange={change} />
            <div style={{ display: 'flex', flexDirection: 'column', gap: 6 }}>
              <span style={{ fontSize: 12, fontWeight: 700, color: THEME.text }}>{t('vcNeverRead')}</span>
              <p data-block-count style={textStyle}>{t('vcWordsBlocked', { n: tts.blockWords.length })}</p>
              <div>
                <Button icon="shield" onClick={() => selectScreen('moderation')}>{t('vcEditModeration')}</Button>
              </div>
            </div>
          </Group>
        </>
      )}
    </div>
  );
}

/** "Hear it" of the second voice: disabled while the second voice is off. */
function DisabledAware({ disabled, label, onClick }: { disabled: boolean; label: string; onClick(): void }) {
  return (
    <button type="button" disabled={disabled} onClick={onClick}
      style={{ ...buttonStyle, height: 30, opacity: disabled ? 0.5 : 1, cursor: disabled ? 'default' : 'pointer' }}>
      <Icon name="volume_up" size={16} />
      {label}
    </button>
  );
}
