// The small form pieces of the actions screen: labelled fields, lists, numbers, switches, buttons.
import { useEffect, useId, useState, type CSSProperties, type ReactNode } from 'react';
import { Icon } from '../../../components/Icon';
import { Toggle } from '../../../components/Toggle';
import { inputBoxStyle, NumberBox } from '../../../components/NumberBox';
import { THEME } from '../../../theme/theme';
import { parseList } from '../logic/ruleParts';

export const inputStyle: CSSProperties = inputBoxStyle;

export const hintStyle: CSSProperties = { margin: 0, fontSize: 12, color: THEME.dim, lineHeight: 1.5 };

export function Field({ label, hint, error, children }: { label: string; hint?: string; error?: string | null; children: (id: string, errorId: string) => ReactNode }) {
  const id = useId();
  const errorId = `${id}-error`;
  return (
    <div style={{ display: 'flex', flexDirection: 'column', gap: 4 }}>
      <label htmlFor={id} style={{ fontSize: 12, fontWeight: 700, color: THEME.text }}>
        {label}
      </label>
      {children(id, errorId)}
      {error && <p id={errorId} role="alert" data-field-error style={{ ...hintStyle, color: THEME.warn }}>{error}</p>}
      {hint && <p style={hintStyle}>{hint}</p>}
    </div>
  );
}

export function TextField(props: { label: string; value: string; onChange(value: string): void; hint?: string; placeholder?: string; readOnly?: boolean; dir?: 'ltr' | 'rtl' }) {
  return (
    <Field label={props.label} hint={props.hint}>
      {(id) => (
        <input id={id} type="text" value={props.value} placeholder={props.placeholder} readOnly={props.readOnly} dir={props.dir}
          onChange={(e) => props.onChange(e.target.value)} style={inputStyle} />
      )}
    </Field>
  );
}

/**
 * A list typed comma-separated; the typed text stays as typed while it means the same list.
 * With `invalid`, a list holding an entry it refuses is not passed on: `invalidText` shows
 * under the field until the text is right.
 */
export function ListField(props: {
  label: string; value: readonly string[]; onChange(value: string[]): void; hint?: string; placeholder?: string;
  invalid?: (entry: string) => boolean; invalidText?: string; dir?: 'ltr' | 'rtl';
}) {
  const [typed, setTyped] = useState(props.value.join(', '));
  const [refused, setRefused] = useState(false);
  const joined = props.value.join('\u0000');
  useEffect(() => {
    setTyped((now) => (parseList(now).join('\u0000') === joined ? now : joined.split('\u0000').filter(Boolean).join(', ')));
  }, [joined]);
  return (
    <Field label={props.label} hint={props.hint} error={refused ? props.invalidText : null}>
      {(id, errorId) => (
        <input id={id} type="text" value={typed} placeholder={props.placeholder} dir={props.dir} aria-invalid={refused || undefined} aria-describedby={refused ? errorId : undefined}
          onChange={(e) => {
            const text = e.target.value;
            const list = parseList(text);
            const bad = props.invalid ? list.some(props.invalid) : false;
            setTyped(text);
            setRefused(bad);
            if (!bad) props.onChange(list);
          }}
          style={inputStyle} />
      )}
    </Field>
  );
}

/**
 * A number within its range, typed freely and kept to the range when Enter is pressed or the
 * field is left; the stored value is `value × scale` (seconds shown, milliseconds kept).
 */
export function NumberField(props: { label: string; value: number; min: number; max: number; scale?: number; whole?: boolean; hint?: string; onChange(value: number): void }) {
  return (
    <Field label={props.label} hint={props.hint}>
      {(id) => (
        <NumberBox id={id} label={props.label} value={props.value} min={props.min} max={props.max} scale={props.scale} whole={props.whole ?? true} onCommit={props.onChange} />
      )}
    </Field>
  );
}

export function Choice<V extends string>(props: { label: string; value: V; options: readonly { value: V; label: string }[]; onChange(value: V): void; hint?: string }) {
  return (
    <Field label={props.label} hint={props.hint}>
      {(id) => (
        <select id={id} value={props.value} onChange={(e) => props.onChange(e.target.value as V)} style={inputStyle}>
          {props.options.map((o) => (
            <option key={o.value} value={o.value}>
              {o.label}
            </option>
          ))}
        </select>
      )}
    </Field>
  );
}

/** The rule screens' switch: the page's toggle, with its label shown beside it when `visibleLabel` is given. */
export const Switch = ({ label, checked, onChange, visibleLabel }: { label: string; checked: boolean; onChange(on: boolean): void; visibleLabel?: string }) => (
  <Toggle label={visibleLabel ?? label} checked={checked} onChange={onChange} labelHidden={visibleLabel === undefined} />
);

export function Button({ children, icon, onClick, tone = 'plain', dashed, label, mirrored }: { children?: ReactNode; icon?: string; onClick(): void; tone?: 'plain' | 'accent' | 'bad'; dashed?: boolean; label?: string; mirrored?: boolean }) {
  const colour = tone === 'accent' ? THEME.accent : tone === 'bad' ? THEME.bad : THEME.lineStrong;
  return (
    <button type="button" onClick={onClick} aria-label={label}
      style={{ display: 'inline-flex', alignItems: 'center', gap: 6, height: 30, padding: '0 12px', borderRadius: 8, border: `1px ${dashed ? 'dashed' : 'solid'} ${colour}`,
        background: tone === 'accent' ? THEME.accent : 'transparent', color: tone === 'bad' ? '#ff8a80' : THEME.text, fontSize: 12, fontWeight: 700, cursor: 'pointer' }}>
      {icon && <Icon name={icon} size={16} style={{ transform: mirrored ? 'scaleX(-1)' : undefined }} />}
      {children}
    </button>
  );
}

export function Chip({ icon, children }: { icon?: string; children: ReactNode }) {
  return (
    <span style={{ display: 'inline-flex', alignItems: 'center', gap: 4, padding: '2px 8px', borderRadius: 999, background: THEME.raised, color: THEME.dim, fontSize: 11 }}>
      {icon && <Icon name={icon} size={13} />}
      {children}
    </span>
  );
}

/** A press that asks once more: the first press arms it for 6 s, the second one acts. */
export function useArmed(): [string | null, (key: string, act: () => void) => void] {
  const [armed, setArmed] = useState<string | null>(null);
  useEffect(() => {
    if (armed === null) return;
    const timer = setTimeout(() => setArmed(null), 6000);
    return () => clearTimeout(timer);
  }, [armed]);
  const press = (key: string, act: () => void) => {
    if (armed === key) {
      setArmed(null);
      act();
    } else setArmed(key);
  };
  return [armed, press];
}
