// "THEN": the rule's effects, one editor open at a time, remove with a second press, add the absent ones.
import { useState } from 'react';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { withoutBidiControls } from '../../../shared/isolatedText';
import { THEME } from '../../../theme/theme';
import { EFFECT_SLOTS, type ActionRule, type EffectRecord, type EffectSlot, type Effects, type MediaItem, type Scene } from '../../config';
import { newEffect } from '../logic/ruleParts';
import { effectLabel, effectSummary, type ContentLanguage } from '../logic/summaries';
import { EFFECT_TABLE } from '../logic/tables';
import { Button, useArmed } from './controls';
import { KeysEffectEditor } from './KeysEffectEditor';
import { MediaEffectEditor } from './MediaEffectEditor';
import { CelebrationEditor, CounterEditor, CountdownEditor, TextEffectEditor, TtsEffectEditor, WebhookEditor } from './OtherEffectEditors';
import { WidgetPicker } from './WidgetPicker';

export interface EffectListProps {
  rule: ActionRule;
  media: readonly MediaItem[];
  scenes: readonly Scene[];
  lang: ContentLanguage;
  onEffects(effects: Effects): void;
  openMedia(): void;
  openWidgets(): void;
}

type EffectEditorProps = Omit<EffectListProps, 'rule' | 'lang'> & { slot: EffectSlot; effects: Effects };

function EffectEditor({ slot, effects, media, scenes, onEffects, openMedia, openWidgets }: EffectEditorProps) {
  const t = useTranslator();
  const set = <S extends EffectSlot>(s: S) => (value: EffectRecord<S>) => onEffects({ ...effects, [s]: value });
  switch (slot) {
    case 'text':
      return effects.text ? <TextEffectEditor value={effects.text} onChange={set('text')} /> : null;
    case 'tts':
      return effects.tts ? <TtsEffectEditor value={effects.tts} onChange={set('tts')} /> : null;
    case 'sound':
      return effects.sound ? <MediaEffectEditor slot="sound" value={effects.sound} media={media} onChange={set('sound')} openMedia={openMedia} /> : null;
    case 'video':
      return effects.video ? <MediaEffectEditor slot="video" value={effects.video} media={media} onChange={set('video')} openMedia={openMedia} /> : null;
    case 'image':
      return effects.image ? <MediaEffectEditor slot="image" value={effects.image} media={media} onChange={set('image')} openMedia={openMedia} /> : null;
    case 'effect':
      return effects.effect ? <CelebrationEditor value={effects.effect} onChange={set('effect')} /> : null;
    case 'keys':
      return effects.keys ? <KeysEffectEditor value={effects.keys} onChange={set('keys')} /> : null;
    case 'webhook':
      return effects.webhook ? <WebhookEditor value={effects.webhook} onChange={set('webhook')} /> : null;
    case 'countdown': {
      const countdown = effects.countdown;
      if (!countdown) return null;
      return (
        <>
          <WidgetPicker label={t('acWhichCountdown')} kind="countdown" value={countdown.widgetId} scenes={scenes} missingText="acWidgetMissing" noneYetText="acNoCountdowns"
            openWidgets={openWidgets} onChange={(widgetId) => set('countdown')({ ...countdown, widgetId })} />
          <CountdownEditor value={countdown} onChange={set('countdown')} />
        </>
      );
    }
    case 'counter': {
      const counter = effects.counter;
      if (!counter) return null;
      return (
        <>
          <WidgetPicker label={t('acWhichCounter')} kind="counter" value={counter.widgetId} scenes={scenes} missingText="acWidgetMissing" noneYetText="acNoCounters"
            openWidgets={openWidgets} onChange={(widgetId) => set('counter')({ ...counter, widgetId })} />
          <CounterEditor value={counter} onChange={set('counter')} />
        </>
      );
    }
  }
}

export function EffectList({ rule, media, scenes, lang, onEffects, openMedia, openWidgets }: EffectListProps) {
  const t = useTranslator();
  const [open, setOpen] = useState<EffectSlot | null>(null);
  const [armed, press] = useArmed();
  const present = EFFECT_SLOTS.filter((slot) => rule.effects[slot]);
  const absent = EFFECT_SLOTS.filter((slot) => !rule.effects[slot]);
  return (
    <div style={{ display: 'flex', flexDirection: 'column', gap: 8 }}>
      <ol style={{ margin: 0, padding: 0, display: 'flex', flexDirection: 'column', gap: 8 }}>
        {present.map((slot, index) => (
          <li key={slot} data-effect={slot} style={{ listStyle: 'none', borderRadius: 10, border: `1px solid ${THEME.line}`, background: THEME.surface }}>
            <div style={{ display: 'flex', alignItems: 'center', gap: 8, padding: '8px 10px' }}>
              <button type="button" aria-expanded={open === slot} onClick={() => setOpen(open === slot ? null : slot)}
                style={{ flex: 1, display: 'flex', alignItems: 'center', gap: 10, background: 'transparent', border: 'none', color: THEME.text, cursor: 'pointer', textAlign: 'start', padding: 0, minWidth: 0 }}>
                <span style={{ width: 22, height: 22, borderRadius: 11, background: THEME.raised, display: 'inline-flex', alignItems: 'center', justifyContent: 'center', fontSize: 11, flex: 'none' }}>{index + 1}</span>
                <strong style={{ fontSize: 13 }}>{effectLabel(t, slot)}</strong>
                <span style={{ fontSize: 12, color: THEME.dim, overflow: 'hidden', textOverflow: 'ellipsis', whiteSpace: 'nowrap' }}>
                  <bdi>{withoutBidiControls(effectSummary(t, rule, slot, media, lang))}</bdi>
                </span>
              </button>
              <Button tone={armed === slot ? 'bad' : 'plain'} label={armed === slot ? undefined : `${t('acRemove')} ${effectLabel(t, slot)}`}
                onClick={() => press(slot, () => {
                  onEffects({ ...rule.effects, [slot]: null });
                  if (open === slot) setOpen(null);
                })}>
                {armed === slot ? t('acRemoveAgain') : '×'}
              </Button>
            </div>
            {open === slot && (
              <div style={{ padding: '4px 12px 12px' }}>
                <EffectEditor slot={slot} effects={rule.effects} media={media} scenes={scenes} onEffects={onEffects} openMedia={openMedia} openWidgets={openWidgets} />
              </div>
            )}
          </li>
        ))}
      </ol>
      <div style={{ display: 'flex', flexWrap: 'wrap', gap: 8 }}>
        {absent.map((slot) => (
          <Button key={slot} dashed icon={EFFECT_TABLE[slot].icon}
            onClick={() => {
              onEffects({ ...rule.effects, [slot]: newEffect(slot, media) });
              setOpen(slot);
            }}>
            {effectLabel(t, slot)}
          </Button>
        ))}
      </div>
    </div>
  );
}
