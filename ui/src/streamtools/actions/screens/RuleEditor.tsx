// The rule editor: header, name, preview, WHEN, THEN, and in advanced mode timing and filters.
import { useRef, useState } from 'react';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { isolated } from '../../../shared/isolatedText';
import { THEME } from '../../../theme/theme';
import { errorText, sendTestEvent } from '../../bridge';
import type { ActionRule, MediaItem, Scene, TriggerType } from '../../config';
import { switchTrigger, testEventFor, testFires, type TriggerMemory } from '../logic/ruleParts';
import { triggerSummary, type ContentLanguage } from '../logic/summaries';
import { Button, ListField, NumberField, Switch, TextField } from './controls';
import { EffectList } from './EffectList';
import { RulePreview } from './RulePreview';
import { TriggerFields } from './TriggerFields';

export interface RuleEditorProps {
  rule: ActionRule;
  media: readonly MediaItem[];
  scenes: readonly Scene[];
  lang: ContentLanguage;
  advanced: boolean;
  onChange(rule: ActionRule): void;
  close(): void;
  openMedia(): void;
  openWidgets(): void;
  flash(message: string): void;
}

const section = (title: string) => <h3 style={{ margin: '6px 0 0', fontSize: 12, letterSpacing: 1, color: THEME.dim }}>{title}</h3>;

export function RuleEditor({ rule, media, scenes, lang, advanced, onChange, close, openMedia, openWidgets, flash }: RuleEditorProps) {
  const t = useTranslator();
  const memory = useRef<TriggerMemory>({});
  const [, setTyped] = useState(0);
  const changeType = (type: TriggerType) => {
    if (type === rule.trigger.type) return;
    const next = switchTrigger(memory.current, rule.trigger, type);
    memory.current = next.memory;
    setTyped((n) => n + 1);
    onChange({ ...rule, trigger: next.trigger });
  };
  const test = () =>
    sendTestEvent(testEventFor(rule.trigger)).then(
      () => flash(testFires(rule.trigger) ? t('acSent') : t('acSentCannotFire')),
      (failure: unknown) => flash(errorText(t, failure)),
    );
  return (
    <div data-rule-editor={rule.id} style={{ display: 'flex', flexDirection: 'column', gap: 12 }}>
      <header style={{ display: 'flex', alignItems: 'center', gap: 8 }}>
        <Button icon="arrow_back" mirrored={lang === 'ar'} onClick={close}>
          {t('acAllRules')}
        </Button>
        <span style={{ flex: 1 }} />
        <Button icon="science" onClick={() => void test()}>
          {t('acTest')}
        </Button>
        <Button icon="check" tone="accent" onClick={close}>
          {t('acSave')}
        </Button>
      </header>
      <TextField label={t('acName')} value={rule.name} placeholder={triggerSummary(t, rule.trigger, isolated)} onChange={(name) => onChange({ ...rule, name })} />
      <RulePreview rule={rule} lang={lang} />
      {section(t('acWhen'))}
      <TriggerFields trigger={rule.trigger} scenes={scenes} onType={changeType} onChange={(trigger) => onChange({ ...rule, trigger })} />
      {section(t('acThen'))}
      <EffectList rule={rule} media={media} scenes={scenes} lang={lang} onEffects={(effects) => onChange({ ...rule, effects })} openMedia={openMedia} openWidgets={openWidgets} />
      <Switch label={t('acOn')} visibleLabel={t('acOn')} checked={rule.enabled} onChange={(enabled) => onChange({ ...rule, enabled })} />
      {advanced && (
        <>
          <NumberField label={t('acDelay')} value={rule.visualDelayMs} min={0} max={60} scale={1000} onChange={(visualDelayMs) => onChange({ ...rule, visualDelayMs })} />
          <NumberField label={t('acCooldown')} value={rule.cooldownMs} min={0} max={3600} scale={1000} onChange={(cooldownMs) => onChange({ ...rule, cooldownMs })} />
          {section(t('acFilters'))}
          <ListField label={t('acOnlyViewers')} hint={t('acOnlyViewersHint')} value={rule.filters.usernames} onChange={(usernames) => onChange({ ...rule, filters: { ...rule.filters, usernames } })} />
          <ListField label={t('acBlockWords')} value={rule.filters.blockWords} onChange={(blockWords) => onChange({ ...rule, filters: { ...rule.filters, blockWords } })} />
        </>
      )}
    </div>
  );
}
