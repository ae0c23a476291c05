import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import { allowedEffects, supportedLiveEvents } from '../logic/catalogueEntry';
import { commentHintWords, editEvent, enabledCount } from '../logic/configEdits';
import { effectSide, effectTakesAmount } from '../logic/effects';
import { effectHint } from '../logic/effectText';
import type { LiveEventKind } from '../logic/types';
import { AmountControl } from './AmountControl';
import { DeliveryBadge } from './DeliveryBadge';
import { EffectChooser } from './EffectChooser';
import type { EditorTabProps } from './editorTabProps';
import { useEditorPrefs } from '../useEditorPrefs';
import { LikeControls } from './LikeControls';
import { captionStyle } from './look';
import { Section } from './Section';
import { Switch } from './Switch';
import '../editorTexts';
import type { TextKey } from '../../i18n/translator';

const EVENT_NAME_KEYS: Record<LiveEventKind, TextKey> = {
  gift: 'lvEventGift', like: 'lvEventLike', comment: 'lvEventComment', follow: 'lvEventFollow', share: 'lvEventShare',
};
const EVENT_HINT_KEYS: Record<LiveEventKind, TextKey> = {
  gift: 'lvHintGift', like: 'lvHintLike', comment: 'lvHintComment', follow: 'lvHintFollow', share: 'lvHintShare',
};

/** "EVENTS": one row per event the game reacts to, in the fixed order. */
export function EventsSection({ gameId, entry, config, edit, label }: EditorTabProps) {
  const t = useTranslator();
  const prefs = useEditorPrefs();
  const supported = supportedLiveEvents(entry);
  return (
    <Section
      title={t('lvEvents')}
      summary={t('lvOnOf', { live: enabledCount(config, supported), total: supported.length })}
      open={prefs.isOpen('events')}
      onToggle={() => prefs.toggleSection('events')}
    >
      {supported.map((kind) => {
        const setting = config.events[kind];
        const options = allowedEffects(entry, kind);
        const active = options.length > 0 && setting.enabled;
        const effect = setting.effect;
        const chosenHint = active && effect ? effectHint(t, entry, effect) : '';
        const words = kind === 'comment' ? commentHintWords(config.commands) : '';
        const hint = chosenHint || (words !== '' ? t('lvHintCommentWords', { words }) : t(EVENT_HINT_KEYS[kind]));
        return (
          <div key={kind} data-event={kind} style={{ borderTop: `1px solid ${THEME.line}`, paddingTop: 10, display: 'flex', flexDirection: 'column', gap: 8 }}>
            <div style={{ display: 'flex', alignItems: 'center', gap: 10 }}>
              <div style={{ flex: 1, minWidth: 0 }}>
                <div style={{ fontSize: 14, fontWeight: 700 }}>{t(EVENT_NAME_KEYS[kind])}</div>
                <div style={captionStyle}>{hint}</div>
              </div>
              {active && <DeliveryBadge gameId={gameId} label={label} effect={effect} intensity={setting.intensity} strength={setting.strength} amount={setting.amount} />}
              <Switch on={setting.enabled} label={t(EVENT_NAME_KEYS[kind])} onChange={(enabled) => edit((c) => editEvent(c, kind, { enabled }))} />
            </div>
            {active && <EffectChooser value={effect} options={options} label={label} onChange={(next) => edit((c) => editEvent(c, kind, { effect: next }))} />}
            {active && effectTakesAmount(effect) && (
              <AmountControl
                gameId={gameId}
                effect={effect}
                side={effectSide(effect)}
                intensity={setting.intensity ?? 2}
                strength={setting.strength}
                amount={setting.amount}
                onChange={(change) => edit((c) => editEvent(c, kind, change))}
              />
            )}
            {kind === 'like' && setting.enabled && <LikeControls config={config} edit={edit} />}
          </div>
        );
      })}
    </Section>
  );
}
