// The voice screen: the voice's switch and test, the test line, the voices the engine offers,
// how much it talks and, in advanced mode, every setting in five groups.
import { Icon } from '../../../components/Icon';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { THEME } from '../../../theme/theme';
import { Choice } from '../../actions/screens/controls';
import type { VoiceSettings } from '../../config';
import { useToolScreen } from '../../screenKit/useToolScreen';
import { buttonStyle } from '../../setup/screens/ScreenBits';
import { TTS_SETTING_COUNT, voiceChoices } from '../logic/voiceLogic';
import { useTestVoice } from './useTestVoice';
import { useTestLine, useVoiceEngine } from './useVoiceEngine';
import {
  ChattinessPresets,
  EngineGroup,
  FilteringGroup,
  PacingGroup,
  ReadAloudCard,
  ReadsGroup,
  TuningGroup,
  VoiceRows,
  type VoiceChoice,
} from './voiceSections';

export function VoiceScreen() {
  const { config, editConfig, mode, setMode, selectScreen, flash } = useToolScreen('config', 'editConfig', 'mode', 'setMode', 'selectScreen', 'flash');
  const t = useTranslator();
  const tts = config.tts;
  const change = (next: VoiceSettings) => editConfig({ ...config, tts: next });
  const { voices, switchEngine } = useVoiceEngine(tts, change, flash);
  const { line, typeLine } = useTestLine();
  const { playing, testVoice } = useTestVoice(line, tts.volume, flash);
  const advanced = mode === 'advanced';

  const choices = voiceChoices(voices, tts.voice);
  const choiceLabel = (c: VoiceChoice) => (c.unlisted ? t('vcNotAvailable', { name: c.label }) : c.label);

  const voicePicker = (
    <Choice label={t('vcVoice')} value={tts.voice} onChange={(voice) => change({ ...tts, voice })}
      options={choices.map((c) => ({ value: c.id, label: choiceLabel(c) }))} />
  );

  return (
    <div data-screen-voice style={{ display: 'flex', flexDirection: 'column', gap: 14 }}>
      <ReadAloudCard tts={tts} change={change} line={line} typeLine={typeLine} playing={playing} testVoice={testVoice} />
      <VoiceRows tts={tts} change={change} voices={voices} choices={choices} choiceLabel={choiceLabel} picker={voicePicker}
        playing={playing} testVoice={testVoice} />
      <ChattinessPresets tts={tts} change={change} />

      {!advanced && (
        <button type="button" onClick={() => setMode('advanced')} style={{ ...buttonStyle, alignSelf: 'flex-start' }}>
          <Icon name="tune" size={17} style={{ color: THEME.accent2 }} />
          {t('vcShowAll', { n: TTS_SETTING_COUNT })}
        </button>
      )}

      {advanced && (
        <>
          <EngineGroup tts={tts} change={change} switchEngine={switchEngine} />
          <TuningGroup tts={tts} change={change} voices={voices} choiceLabel={choiceLabel} picker={voicePicker} testVoice={testVoice} />
          <ReadsGroup tts={tts} change={change} />
          <PacingGroup tts={tts} change={change} />
          <FilteringGroup tts={tts} change={change} selectScreen={selectScreen} />
        </>
      )}
    </div>
  );
}
