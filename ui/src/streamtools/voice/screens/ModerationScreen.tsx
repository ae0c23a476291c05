// The moderation screen: the blocked words the voice and the chat feed share (hidden behind a
// press, merged with Zolvex's list, cleared with a second press), the blocked speakers and
// the two skips.
import { useState } from 'react';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { THEME } from '../../../theme/theme';
import { Button, ListField, useArmed } from '../../actions/screens/controls';
import { DEFAULT_BLOCK_WORDS, type VoiceSettings } from '../../config';
import { useToolScreen } from '../../screenKit/useToolScreen';
import { mergeBlockWords } from '../logic/voiceLogic';
import { BlockWordsField } from './BlockWordsField';
import { Group, SkipSwitches, textStyle } from './voiceBits';

export function ModerationScreen() {
  const { config, editConfig, flash } = useToolScreen('config', 'editConfig', 'flash');
  const t = useTranslator();
  const tts = config.tts;
  const change = (next: VoiceSettings) => editConfig({ ...config, tts: next });
  // An empty list has nothing to hide: its field stays open to type the first words.
  const [wordsShown, setWordsShown] = useState(() => config.tts.blockWords.length === 0);
  const [armed, press] = useArmed();
  const words = tts.blockWords;

  const addList = () => {
    const merged = mergeBlockWords(words, DEFAULT_BLOCK_WORDS);
    change({ ...tts, blockWords: merged });
    flash(t('mdWordsAdded', { n: merged.length }));
  };
  const clear = () =>
    press('clear', () => {
      const old = words.length;
      change({ ...tts, blockWords: [] });
      setWordsShown(true);
      flash(t('mdCleared', { n: old }));
    });

  return (
    <div data-screen-moderation style={{ display: 'flex', flexDirection: 'column', gap: 14 }}>
      <Group title={t('mdBlockedWords')}>
        <p style={textStyle}>{t('mdBlockedWordsText')}</p>
        <p data-block-count style={{ ...textStyle, color: THEME.text }}>{t('vcWordsBlocked', { n: words.length })}</p>
        {wordsShown ? (
          <BlockWordsField words={words} onChange={(blockWords) => change({ ...tts, blockWords })} />
        ) : (
          <div>
            <Button icon="visibility" onClick={() => setWordsShown(true)}>{t('mdShowWords', { n: words.length })}</Button>
          </div>
        )}
        <div style={{ display: 'flex', gap: 8, flexWrap: 'wrap' }}>
          <Button icon="add" tone="accent" onClick={addList}>{t('mdAddList')}</Button>
          <ClearButton disabled={words.length === 0} armed={armed === 'clear'} label={armed === 'clear' ? t('mdClearAgain') : t('mdClear')} onClick={clear} />
        </div>
      </Group>

      <Group title={t('mdSpeakers')} note={t('mdSpeakersCount', { n: tts.blockedUserIds.length })}>
        <p style={textStyle}>{t('mdSpeakersText')}</p>
        <ListField label={t('mdSpeakers')} value={tts.blockedUserIds} onChange={(blockedUserIds) => change({ ...tts, blockedUserIds })} />
      </Group>

      <Group title={t('vcGroupFiltering')}>
        <SkipSwitches tts={tts} onChange={change} />
      </Group>

      <p style={{ ...textStyle, fontSize: 12 }}>{t('mdRuleNote')}</p>
    </div>
  );
}

function ClearButton({ disabled, armed, label, onClick }: { disabled: boolean; armed: boolean; label: string; onClick(): void }) {
  return (
    <button type="button" disabled={disabled} onClick={onClick}
      style={{ display: 'inline-flex', alignItems: 'center', height: 30, padding: '0 12px', borderRadius: 8, fontSize: 12, fontWeight: 700,
        border: `1px solid ${armed ? THEME.bad : THEME.lineStrong}`, background: 'transparent', color: armed ? '#ff8a80' : THEME.text,
        opacity: disabled ? 0.5 : 1, cursor: disabled ? 'default' : 'pointer' }}>
      {label}
    </button>
  );
}
