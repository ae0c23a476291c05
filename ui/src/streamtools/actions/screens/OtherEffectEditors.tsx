// The editors of the text, voice, celebration, webhook, countdown and counter effects.
import { useState } from 'react';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { FULL_FRAME_EFFECTS, type EffectRecord } from '../../config';
import { FULL_FRAME_LABELS } from '../logic/tables';
import { BilingualLines } from './BilingualLines';
import { Choice, Field, hintStyle, inputStyle, ListField, NumberField, TextField } from './controls';

const VALID_COLOUR = /^#[0-9a-fA-F]{6}$/;
/** Example values of the webhook fields: a chat service's webhook address and its body form. */
const WEBHOOK_ADDRESS_EXAMPLE = 'https://discord.com/api/webhooks/…';
const WEBHOOK_BODY_EXAMPLE = '{"content": "{name} sent {gift}"}';

type Edit<S extends keyof EffectsEdited> = { value: EffectRecord<S>; onChange(value: EffectRecord<S>): void };
type EffectsEdited = { text: 1; tts: 1; effect: 1; webhook: 1; countdown: 1; counter: 1 };

const notColour = (entry: string) => !VALID_COLOUR.test(entry);

export function TextEffectEditor({ value, onChange }: Edit<'text'>) {
  const t = useTranslator();
  // The colour as typed: passed on only once it is one, else its fault shows under it.
  const [typedColour, setTypedColour] = useState<string | null>(null);
  const shownColour = typedColour ?? value.color;
  const colourRefused = typedColour !== null && notColour(typedColour);
  const typeColour = (text: string) => {
    if (notColour(text)) setTypedColour(text);
    else {
      setTypedColour(null);
      onChange({ ...value, color: text });
    }
  };
  return (
    <div style={{ display: 'flex', flexDirection: 'column', gap: 10 }}>
      <BilingualLines title={t('acAlertSays')} value={value.template} onChange={(template) => onChange({ ...value, template })} />
      <p style={hintStyle}>{t('acPlaceholders')}</p>
      <NumberField label={t('acShowFor')} value={value.durationMs} min={0.5} max={60} scale={1000} onChange={(durationMs) => onChange({ ...value, durationMs })} />
      <Field label={t('acTextColour')} error={colourRefused ? t('acColourInvalid') : null}>
        {(id, errorId) => (
          <div style={{ display: 'flex', gap: 8, alignItems: 'center' }}>
            <input type="color" aria-label={t('acTextColour')} value={VALID_COLOUR.test(value.color) ? value.color : '#ffffff'} onChange={(e) => typeColour(e.target.value)}
              style={{ width: 40, height: 32, padding: 0, border: 'none', background: 'transparent' }} />
            <input id={id} type="text" dir="ltr" value={shownColour} onChange={(e) => typeColour(e.target.value)} aria-invalid={colourRefused || undefined}
              aria-describedby={colourRefused ? errorId : undefined} style={{ ...inputStyle, width: 110 }} />
          </div>
        )}
      </Field>
      <NumberField label={t('acTextSize')} value={value.fontSize} min={10} max={160} onChange={(fontSize) => onChange({ ...value, fontSize })} />
    </div>
  );
}

export function TtsEffectEditor({ value, onChange }: Edit<'tts'>) {
  const t = useTranslator();
  return (
    <div style={{ display: 'flex', flexDirection: 'column', gap: 10 }}>
      <BilingualLines title={t('acFxTts')} value={value.template} onChange={(template) => onChange({ ...value, template })} />
      <p style={hintStyle}>{t('acPlaceholders')}</p>
    </div>
  );
}

export function CelebrationEditor({ value, onChange }: Edit<'effect'>) {
  const t = useTranslator();
  return (
    <div style={{ display: 'flex', flexDirection: 'column', gap: 10 }}>
      <Choice label={t('acFxEffect')} hint={t('acEffectHint')} value={value.kind} options={FULL_FRAME_EFFECTS.map((kind) => ({ value: kind, label: t(FULL_FRAME_LABELS[kind]) }))}
        onChange={(kind) => onChange({ ...value, kind })} />
      <NumberField label={t('acShowFor')} value={value.durationMs} min={0.5} max={30} scale={1000} onChange={(durationMs) => onChange({ ...value, durationMs })} />
      <NumberField label={t('acHowMuch')} value={value.intensity} min={1} max={5} onChange={(intensity) => onChange({ ...value, intensity })} />
      <ListField label={t('acColours')} hint={t('acColoursHint')} value={value.colors} onChange={(colors) => onChange({ ...value, colors })}
        invalid={notColour} invalidText={t('acColourInvalid')} dir="ltr" />
    </div>
  );
}

export function WebhookEditor({ value, onChange }: Edit<'webhook'>) {
  const t = useTranslator();
  return (
    <div style={{ display: 'flex', flexDirection: 'column', gap: 10 }}>
      <TextField label={t('acAddress')} placeholder={WEBHOOK_ADDRESS_EXAMPLE} value={value.url} onChange={(url) => onChange({ ...value, url })} />
      <Field label={t('acWhatToSend')} hint={`${t('acWebhookHint')} ${WEBHOOK_BODY_EXAMPLE}`}>
        {(id) => (
          <textarea id={id} rows={3} placeholder={WEBHOOK_BODY_EXAMPLE} value={value.body} onChange={(e) => onChange({ ...value, body: e.target.value })}
            style={{ ...inputStyle, height: 'auto', padding: 8, fontFamily: 'inherit' }} />
        )}
      </Field>
    </div>
  );
}

export function CountdownEditor({ value, onChange }: Edit<'countdown'>) {
  const t = useTranslator();
  return <NumberField label={t('acSecondsToAdd')} hint={t('acSecondsHint')} value={value.seconds} min={-3600} max={3600} onChange={(seconds) => onChange({ ...value, seconds })} />;
}

export function CounterEditor({ value, onChange }: Edit<'counter'>) {
  const t = useTranslator();
  return <NumberField label={t('acChangeBy')} value={value.by} min={-1000} max={1000} onChange={(by) => onChange({ ...value, by })} />;
}
