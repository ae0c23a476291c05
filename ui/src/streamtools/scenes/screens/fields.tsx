// The widget editor's own fields: numbers in the shared number field, and colours stored only
// once they are a complete #rrggbb.
import { useState, type ReactNode } from 'react';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { THEME } from '../../../theme/theme';
import { NumberBox as SharedNumberBox } from '../../../components/NumberBox';
import { Field, inputStyle } from '../../actions/screens/controls';
import { isColour } from '../logic/fields';

export { BilingualLines } from '../../actions/screens/BilingualLines';
export { Button, Choice, Field, hintStyle, Switch, TextField, useArmed } from '../../actions/screens/controls';

/**
 * A number shown in its own unit (seconds, minutes, per cent) and stored times `scale`;
 * what is typed is stored when the field is left or Enter is pressed, kept to min..max.
 */
export function NumberBox(props: { label: string; value: number; min: number; max: number; scale?: number; whole?: boolean; hint?: string; onChange(value: number): void }) {
  return (
    <Field label={props.label} hint={props.hint}>
      {(id) => <SharedNumberBox id={id} label={props.label} value={props.value} min={props.min} max={props.max} scale={props.scale} whole={props.whole} onCommit={props.onChange} />}
    </Field>
  );
}

/** A colour picker and its text; text that is not a complete colour is marked and not stored. */
export function ColourField({ label, value, onChange }: { label: string; value: string; onChange(value: string): void }) {
  const t = useTranslator();
  const [typed, setTyped] = useState<string | null>(null);
  const invalid = typed !== null && !isColour(typed);
  return (
    <Field label={label}>
      {(id) => (
        <div style={{ display: 'flex', gap: 6, alignItems: 'center' }}>
          <input type="color" aria-label={t('scPickColour', { label })} value={value} onChange={(e) => onChange(e.target.value)}
            style={{ width: 34, height: 32, padding: 2, borderRadius: 8, border: `1px solid ${THEME.lineStrong}`, background: THEME.surface, cursor: 'pointer' }} />
          <input id={id} type="text" value={typed ?? value} aria-invalid={invalid || undefined} spellCheck={false} dir="ltr"
            onChange={(e) => {
              setTyped(e.target.value);
              if (isColour(e.target.value)) onChange(e.target.value.toLowerCase());
            }}
            onBlur={() => setTyped(null)}
            style={{ ...inputStyle, width: 110, fontFamily: "'JetBrains Mono', ui-monospace, monospace", borderColor: invalid ? THEME.bad : THEME.lineStrong }} />
        </div>
      )}
    </Field>
  );
}

/** A switch with its label beside it. */
export function Toggle({ label, checked, onChange }: { label: string; checked: boolean; onChange(on: boolean): void }) {
  return (
    <button type="button" role="switch" aria-checked={checked} onClick={() => onChange(!checked)}
      style={{ display: 'inline-flex', alignItems: 'center', gap: 8, background: 'transparent', border: 'none', color: THEME.text, cursor: 'pointer', padding: 0, fontSize: 13, textAlign: 'start' }}>
      <span aria-hidden="true" style={{ width: 34, height: 20, borderRadius: 10, background: checked ? THEME.accent : THEME.lineStrong, position: 'relative', flex: 'none' }}>
        <span style={{ position: 'absolute', top: 3, insetInlineStart: checked ? 17 : 3, width: 14, height: 14, borderRadius: 7, background: '#fff' }} />
      </span>
      {label}
    </button>
  );
}

export function Section({ title, hint, children }: { title: string; hint?: string; children: ReactNode }) {
  return (
    <section aria-label={title} style={{ display: 'flex', flexDirection: 'column', gap: 10, paddingTop: 12, borderTop: `1px solid ${THEME.line}` }}>
      <h4 style={{ margin: 0, fontSize: 13, fontWeight: 800, color: THEME.text }}>{title}</h4>
      {hint && <p style={{ margin: 0, fontSize: 12, color: THEME.dim, lineHeight: 1.5 }}>{hint}</p>}
      {children}
    </section>
  );
}

export const Row = ({ children }: { children: ReactNode }) => <div style={{ display: 'flex', flexWrap: 'wrap', gap: 12, alignItems: 'flex-end' }}>{children}</div>;
