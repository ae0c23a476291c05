// Pieces the voice and moderation screens share: a titled group, a slider with its value and
// the two skip switches of the filtering group.
import { useId, type ReactNode } from 'react';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { THEME } from '../../../theme/theme';
import type { VoiceSettings } from '../../config';
import { Field, hintStyle, inputStyle, Switch } from '../../actions/screens/controls';
import { Card, textStyle, titleStyle } from '../../setup/screens/ScreenBits';
import '../../screenKit/screenTexts';

export function Group({ title, note, children }: { title: string; note?: string; children: ReactNode }) {
  return (
    <Card label={title}>
      <div style={{ display: 'flex', alignItems: 'baseline', gap: 10, flexWrap: 'wrap' }}>
        <h3 style={titleStyle}>{title}</h3>
        {note && <span style={{ fontSize: 12, color: THEME.dim }}>{note}</span>}
      </div>
      {children}
    </Card>
  );
}

/** A labelled on/off row with an optional hint below it. */
export function SwitchRow({ label, hint, checked, onChange }: { label: string; hint?: string; checked: boolean; onChange(on: boolean): void }) {
  return (
    <div style={{ display: 'flex', flexDirection: 'column', gap: 4 }}>
      <Switch visibleLabel={label} label={label} checked={checked} onChange={onChange} />
      {hint && <p style={{ ...hintStyle, paddingInlineStart: 42 }}>{hint}</p>}
    </div>
  );
}

/** A range with its value shown beside it (`shown` formats it, e.g. as a percentage). */
export function Slider(props: { label: string; value: number; min: number; max: number; onChange(value: number): void; shown?: string }) {
  const id = useId();
  return (
    <div style={{ display: 'flex', flexDirection: 'column', gap: 4 }}>
      <label htmlFor={id} style={{ fontSize: 12, fontWeight: 700, color: THEME.text }}>{props.label}</label>
      <div style={{ display: 'flex', alignItems: 'center', gap: 10 }}>
        <input id={id} type="range" min={props.min} max={props.max} step={1} value={props.value}
          onChange={(e) => props.onChange(Number(e.target.value))} style={{ flex: 1, accentColor: THEME.accent }} />
        <span aria-hidden="true" style={{ minWidth: 44, textAlign: 'end', fontSize: 12, color: THEME.dim, fontVariantNumeric: 'tabular-nums' }}>
          {props.shown ?? String(props.value)}
        </span>
      </div>
    </div>
  );
}

/** The two skips the voice and the moderation screens share. */
export function SkipSwitches({ tts, onChange }: { tts: VoiceSettings; onChange(next: VoiceSettings): void }) {
  const t = useTranslator();
  return (
    <>
      <SwitchRow label={t('vcSkipArabizi')} hint={t('vcSkipArabiziHint')} checked={tts.skipArabizi}
        onChange={(skipArabizi) => onChange({ ...tts, skipArabizi })} />
      <SwitchRow label={t('vcSkipNonSpeech')} checked={tts.skipNonSpeech} onChange={(skipNonSpeech) => onChange({ ...tts, skipNonSpeech })} />
    </>
  );
}

/** A key typed in but never shown on screen (it is a password of the user's Azure account). */
export function SecretField({ label, value, onChange }: { label: string; value: string; onChange(value: string): void }) {
  return (
    <Field label={label}>
      {(id) => (
        <input id={id} type="password" autoComplete="off" spellCheck={false} value={value} dir="ltr"
          onChange={(e) => onChange(e.target.value)} style={inputStyle} />
      )}
    </Field>
  );
}

export { textStyle };
