// The widget editor's own fields: numbers in the shared number field, and colours stored only
// once they are a complete #rrggbb.
import { useState, type ReactNode } from 'react';
import { Section as PageSection } from '../../../components/Section';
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

export { Toggle } from '../../../components/Toggle';

/** The widget editor's parts: the page's section with a line above and a hint under the title. */
export const Section = ({ title, hint, children }: { title: string; hint?: string; children: ReactNode }) => (
  <PageSection look="divided" title={title} hint={hint}>{children}</PageSection>
);

export const Row = ({ children }: { children: ReactNode }) => <div style={{ display: 'flex', flexWrap: 'wrap', gap: 12, alignItems: 'flex-end' }}>{children}</div>;
