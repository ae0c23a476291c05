// The voice screen's sections: the read-aloud card with its test line, the voice rows, how much
// it talks and, in advanced mode, the five groups of settings.
import { useDirection } from '@radix-ui/react-direction';
import type { ReactNode } from 'react';
import { Icon } from '../../../components/Icon';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { OutsideName } from '../../../components/OutsideName';
import { THEME } from '../../../theme/theme';
import { Button, Choice, NumberField, Switch, TextField } from '../../actions/screens/controls';
import type { VoiceOption } from '../../bridge';
import type { VoiceSettings } from '../../config';
import type { ToolScreenId } from '../../workspace/logic/toolScreens';
import { buttonStyle, Card, textStyle, titleStyle } from '../../setup/screens/ScreenBits';
import {
  CHATTINESS,
  DEFAULT_TEST_LINE,
  ENGINES,
  initialOf,
  markedPreset,
  offersDefault,
  voiceChoices,
  VOICE_ROWS,
  volumeOfPercent,
  volumePercent,
  type VoiceEngine,
} from '../logic/voiceLogic';
import { Group, SecretField, SkipSwitches, Slider, SwitchRow } from './voiceBits';

/** One voice as offered for choosing: a voice the engine lacks is marked unlisted. */
export type VoiceChoice = ReturnType<typeof voiceChoices>[number];

/** What every section edits: the voice settings and how to change them. */
interface VoiceEdit {
  tts: VoiceSettings;
  change(next: VoiceSettings): void;
}

/** Hearing a voice and which one is playing now. */
interface Hearing {
  playing: string | null;
  testVoice(voice: string | null): Promise<void>;
}

/** The voice's switch and test, and the line a test speaks. */
export function ReadAloudCard({ tts, change, line, typeLine, playing, testVoice }: VoiceEdit & Hearing & { line: string; typeLine(next: string): void }) {
  const t = useTranslator();
  const rtl = useDirection() === 'rtl';
  return (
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
  );
}

/** The voices the engine offers, one row each with its own "Hear"; the plain picker while none are listed. */
export function VoiceRows({ tts, change, voices, choices, choiceLabel, picker, playing, testVoice }: VoiceEdit & Hearing & {
  voices: VoiceOption[];
  choices: VoiceChoice[];
  choiceLabel(c: VoiceChoice): string;
  picker: ReactNode;
}) {
  const t = useTranslator();
  return (
    <Group title={t('vcVoice')}>
      {voices.length === 0 ? picker : (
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
  );
}

/** How much it talks: the presets, the one the settings match marked. */
export function ChattinessPresets({ tts, change }: VoiceEdit) {
  const t = useTranslator();
  const marked = markedPreset(tts);
  return (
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
  );
}

/** The engine and what it needs to run. */
export function EngineGroup({ tts, change, switchEngine }: VoiceEdit & { switchEngine(engine: VoiceEngine): void }) {
  const t = useTranslator();
  const engine = ENGINES.find((e) => e.value === tts.engine) ?? ENGINES[0];
  return (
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
  );
}

/** The voice, the second voice, speed, pitch and volume. */
export function TuningGroup({ tts, change, voices, choiceLabel, picker, testVoice }: VoiceEdit & Pick<Hearing, 'testVoice'> & {
  voices: VoiceOption[];
  choiceLabel(c: VoiceChoice): string;
  picker: ReactNode;
}) {
  const t = useTranslator();
  const altChoices = tts.altVoice === null ? voiceChoices(voices, '') : voiceChoices(voices, tts.altVoice);
  return (
    <Group title={t('vcVoice')}>
      <div style={{ display: 'flex', gap: 8, alignItems: 'flex-end' }}>
        <div style={{ flex: 1 }}>{picker}</div>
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
  );
}

/** What it reads aloud. */
export function ReadsGroup({ tts, change }: VoiceEdit) {
  const t = useTranslator();
  return (
    <Group title={t('vcGroupReads')}>
      {!tts.enabled && <p data-reads-off style={{ ...textStyle, color: THEME.warn }}>{t('vcReadsOff')}</p>}
      <SwitchRow label={t('vcReadComments')} checked={tts.readComments} onChange={(readComments) => change({ ...tts, readComments })} />
      <SwitchRow label={t('vcSayName')} checked={tts.sayName} onChange={(sayName) => change({ ...tts, sayName })} />
      <SwitchRow label={t('vcAnnounceGifts')} checked={tts.readGifts} onChange={(readGifts) => change({ ...tts, readGifts })} />
      <NumberField label={t('vcMinCoins')} min={0} max={Number.MAX_SAFE_INTEGER} value={tts.minDiamondsToRead}
        onChange={(minDiamondsToRead) => change({ ...tts, minDiamondsToRead })} />
      <SwitchRow label={t('vcGifterOnly')} checked={tts.gifterOnly} onChange={(gifterOnly) => change({ ...tts, gifterOnly })} />
    </Group>
  );
}

/** How long and how often it talks. */
export function PacingGroup({ tts, change }: VoiceEdit) {
  const t = useTranslator();
  return (
    <Group title={t('vcGroupPacing')}>
      <NumberField label={t('vcMaxChars')} min={20} max={1000} value={tts.maxChars} onChange={(maxChars) => change({ ...tts, maxChars })} />
      <NumberField label={t('vcQueueMax')} min={1} max={50} value={tts.queueMax} onChange={(queueMax) => change({ ...tts, queueMax })} />
      <NumberField label={t('vcGap')} min={0} max={60} scale={1000} value={tts.cooldownMs} onChange={(cooldownMs) => change({ ...tts, cooldownMs })} />
      <NumberField label={t('vcSameViewer')} min={0} max={600} scale={1000} value={tts.perUserCooldownMs}
        onChange={(perUserCooldownMs) => change({ ...tts, perUserCooldownMs })} />
    </Group>
  );
}

/** What it skips, and the words it never reads (kept with moderation). */
export function FilteringGroup({ tts, change, selectScreen }: VoiceEdit & { selectScreen(id: ToolScreenId): void }) {
  const t = useTranslator();
  return (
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
