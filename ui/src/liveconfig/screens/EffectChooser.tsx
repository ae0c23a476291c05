import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import { chooserForm, effectSide } from '../logic/effects';
import { numberBoxStyle, sideColour, smallButtonStyle } from './look';
import '../editorTexts';

export interface EffectChooserProps {
  value: string | undefined;
  options: readonly string[];
  label(effect: string): string;
  onChange(effect: string): void;
}

/** Two large buttons for a helping/sabotage pair (then RESET and OFF), else a drop-down. */
export function EffectChooser({ value, options, label, onChange }: EffectChooserProps) {
  const t = useTranslator();
  const form = chooserForm(options);
  if (form.kind === 'menu') {
    return (
      <select
        aria-label={t('lvEffect')}
        value={value || 'none'}
        onChange={(event) => onChange(event.target.value)}
        style={{ ...numberBoxStyle, width: 'auto', minWidth: 160 }}
      >
        {options.map((effect) => (
          <option key={effect} value={effect}>
            {label(effect)}
          </option>
        ))}
      </select>
    );
  }
  const big = (effect: string) => {
    const selected = value === effect;
    const colour = sideColour(effectSide(effect));
    return (
      <button
        key={effect}
        type="button"
        aria-pressed={selected}
        onClick={() => onChange(effect)}
        style={{
          flex: 1, minWidth: 110, height: 40, borderRadius: 10, fontSize: 13, fontWeight: 700, color: THEME.text,
          border: `1px solid ${selected ? colour : THEME.lineStrong}`, background: selected ? colour : 'transparent',
        }}
      >
        {label(effect)}
      </button>
    );
  };
  return (
    <div role="group" aria-label={t('lvEffect')} style={{ display: 'flex', gap: 8, alignItems: 'center', flexWrap: 'wrap' }}>
      {big(form.help)}
      {big(form.sabotage)}
      {form.extras.map((extra) => (
        <button key={extra} type="button" aria-pressed={value === extra} onClick={() => onChange(extra)}
          style={smallButtonStyle(value === extra, extra === 'reset' ? THEME.warn : THEME.raised)}>
          {extra === 'reset' ? t('lvResetChoice') : t('lvOffChoice')}
        </button>
      ))}
    </div>
  );
}
