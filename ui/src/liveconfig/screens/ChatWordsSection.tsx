import { useState } from 'react';
import { Icon } from '../../components/Icon';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import { addChatWord, CHAT_WORD_MAX_LENGTH, editChatWord, removeChatWord } from '../logic/configEdits';
import { effectSide, effectTakesAmount, giftEffects, isSetEffect } from '../logic/effects';
import { AmountControl } from './AmountControl';
import { DeliveryBadge } from './DeliveryBadge';
import { EffectChooser } from './EffectChooser';
import type { EditorTabProps } from './editorTabProps';
import { useEditorPrefs } from '../useEditorPrefs';
import { captionStyle, numberBoxStyle, smallButtonStyle } from './look';
import { Section } from './Section';
import { Switch } from './Switch';
import '../editorTexts';

const iconButton = { width: 30, height: 30, borderRadius: 8, border: `1px solid ${THEME.lineStrong}`, background: 'transparent', color: THEME.dim, display: 'inline-flex', alignItems: 'center', justifyContent: 'center' } as const;

/** "CHAT WORDS": the words viewers type and what each does. */
export function ChatWordsSection({ gameId, entry, config, edit, label }: EditorTabProps) {
  const t = useTranslator();
  const prefs = useEditorPrefs();
  const [typed, setTyped] = useState('');
  const effects = giftEffects(entry);
  const wordEffects = effects.filter((effect) => effect !== 'reset');
  const commands = config.commands;
  const live = commands.filter((c) => c.enabled).length;
  const add = () => {
    const result = addChatWord(config, typed, effects);
    if (result.kind === 'ignored') return;
    setTyped('');
    if (result.kind === 'added') edit(() => result.config);
  };
  return (
    <Section
      title={t('lvChatWords')}
      summary={commands.length === 0 ? t('lvNoneYet') : t('lvOnOf', { live, total: commands.length })}
      open={prefs.isOpen('commands')}
      onToggle={() => prefs.toggleSection('commands')}
    >
      <div style={{ display: 'flex', gap: 8 }}>
        <input
          value={typed}
          maxLength={CHAT_WORD_MAX_LENGTH}
          placeholder={t('lvTypeWord')}
          aria-label={t('lvTypeWord')}
          onChange={(event) => setTyped(event.target.value)}
          onKeyDown={(event) => {
            if (event.key === 'Enter') add();
          }}
          style={{ ...numberBoxStyle, flex: 1, width: 'auto' }}
        />
        <button type="button" onClick={add} style={smallButtonStyle(true)}>
          {t('lvAddWord')}
        </button>
      </div>
      {commands.length === 0 && <div style={captionStyle}>{t('lvNoWords')}</div>}
      {commands.map((command, index) => {
        const word = String(command.word ?? '');
        const rowKey = `word:${word}`;
        const open = prefs.isExpanded(rowKey);
        const effect = command.effect;
        return (
          <div key={`${index}:${word}`} data-word={word} style={{ borderTop: `1px solid ${THEME.line}`, paddingTop: 8, display: 'flex', flexDirection: 'column', gap: 8 }}>
            <div style={{ display: 'flex', alignItems: 'center', gap: 8 }}>
              <button type="button" aria-expanded={open} title={open ? t('lvHideWord', { word }) : t('lvEditWord', { word })}
                aria-label={open ? t('lvHideWord', { word }) : t('lvEditWord', { word })} onClick={() => prefs.toggleRow(rowKey)} style={iconButton}>
                <Icon name={open ? 'expand_less' : 'tune'} size={16} />
              </button>
              <div style={{ flex: 1, minWidth: 0 }}>
                <div style={{ fontSize: 13, fontWeight: 800, letterSpacing: '0.04em' }}>{word.toUpperCase()}</div>
                <div style={captionStyle}>{isSetEffect(effect) ? label(effect) : '—'}</div>
              </div>
              <DeliveryBadge gameId={gameId} label={label} effect={effect} intensity={command.intensity} strength={command.strength} amount={command.amount} />
              <Switch on={command.enabled} label={word} onChange={(enabled) => edit((c) => editChatWord(c, index, { enabled }))} />
              <button type="button" title={t('lvRemoveWord', { word })} aria-label={t('lvRemoveWord', { word })}
                onClick={() => edit((c) => removeChatWord(c, index))} style={iconButton}>
                <Icon name="close" size={16} />
              </button>
            </div>
            {open && (
              <>
                <EffectChooser value={effect} options={wordEffects} label={label} onChange={(next) => edit((c) => editChatWord(c, index, { effect: next }))} />
                {effectTakesAmount(effect) && (
                  <AmountControl gameId={gameId} effect={effect} side={effectSide(effect)} intensity={command.intensity ?? 2}
                    strength={command.strength} amount={command.amount} onChange={(change) => edit((c) => editChatWord(c, index, change))} />
                )}
              </>
            )}
          </div>
        );
      })}
      <div style={captionStyle}>{t('lvWordsNote')}</div>
    </Section>
  );
}
