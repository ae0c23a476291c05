// The widget editor's own fields: numbers kept to their range when the field is left, and
// colours stored only once they are a complete #rrggbb.
import { useState, type ReactNode } from 'react';
import { Section as PageSection } from '../../../components/Section';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { THEME } from '../../../theme/theme';
import { Field, inputStyle } from '../../actions/screens/controls';
import { isColour, leftNumber } from '../logic/fields';

export { BilingualLines } from '../../actions/screens/BilingualLines';
export { Button, Choice, Field, hintStyle, Switch, TextField, useArmed } from '../../actions/screens/controls';

/**
 * A number shown in its own unit (seconds, minutes, per cent) and stored times `scale`;
 * what is typed is stored when the field is left or Enter is pressed, kept to min..max.
 */
export function NumberBox(props: { label: string; value: number; min: number; max: number; step?: number; scale?: number; whole?: boolean; hint?: string; onChange(value: number): void }) {
  const scale = props.scale ?? 1;
  const shown = String(Math.round((props.value / scale) * 1000) / 1000);
  const [typed, setTyped] = useState<string | null>(null);
  const leave = () => {
    if (typed === null) return;
    const stored = leftNumber(typed, props.min, props.max, scale, props.whole ?? scale === 1);
    setTyped(null);
    if (stored !== null && stored !== props.value) props.onChange(stored);
  };
  return (
    <Field label={props.label} hint={props.hint}>
      {(id) => (
        <input id={id} type="number" min={props.min} max={props.max} step={props.step ?? 1} value={typed ?? shown}
          onChange={(e) => setTyped(e.target.value)} onBlur={leave} onKeyDown={(e) => e.key === 'Enter' && leave()}
          style={{ ...inputStyle, width: 120 }} />
      )}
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
