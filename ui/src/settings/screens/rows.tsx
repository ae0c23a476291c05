// The settings screen's building blocks: a card, a labelled row with its control on the end
// side, a row with the page's switch, a menu, a small button and a status text with its tone.
import type { ReactNode } from 'react';
import { Icon } from '../../components/Icon';
import { Switch } from '../../components/Switch';
import { inputStyle } from '../../components/inputStyle';
import { FONT_MONO, THEME } from '../../theme/theme';
import type { Tone } from '../logic/statusLines';

export const TONE_COLOUR: Record<Tone, string> = { good: THEME.good, warn: THEME.warn, bad: THEME.bad };

export function SettingsCard({ title, children, label }: { title?: ReactNode; label?: string; children: ReactNode }) {
  return (
    <section
      aria-label={label}
      style={{
        background: THEME.card, border: `1px solid ${THEME.line}`, borderRadius: THEME.radius, padding: '8px 20px',
        display: 'flex', flexDirection: 'column', boxShadow: 'var(--zl-edge), var(--zl-shadow-1)',
      }}
    >
      {title && <h3 style={{ margin: '12px 0 6px', fontSize: 11, fontWeight: 800, letterSpacing: 1, color: THEME.faint }}>{title}</h3>}
      {children}
    </section>
  );
}

export interface SettingRowProps {
  label: ReactNode;
  hint?: ReactNode;
  /** A line under the hint (a hotkey's refusal). */
  below?: ReactNode;
  children?: ReactNode;
  data?: Record<string, string>;
}

/** A setting: its label and hint on the start side, its control on the end side. */
export function SettingRow({ label, hint, below, children, data }: SettingRowProps) {
  return (
    <div {...data} className="zl-setting-row" style={{ display: 'flex', alignItems: 'center', gap: 16, padding: '14px 0', borderBottom: `1px solid ${THEME.line}` }}>
      <div style={{ flex: 1, minWidth: 0, display: 'flex', flexDirection: 'column', gap: 3 }}>
        <span style={{ fontSize: 14, fontWeight: 600, color: THEME.text }}>{label}</span>
        {hint && <span style={{ fontSize: 12, lineHeight: 1.45, color: THEME.faint }}>{hint}</span>}
        {below}
      </div>
      {children !== undefined && <div style={{ flex: 'none', display: 'flex', alignItems: 'center', gap: 8 }}>{children}</div>}
    </div>
  );
}

export function ToggleRow({ label, hint, checked, onChange }: { label: string; hint?: string; checked: boolean; onChange: (on: boolean) => void }) {
  return (
    <SettingRow label={label} hint={hint}>
      <Switch label={label} on={checked} onChange={onChange} />
    </SettingRow>
  );
}

export interface MenuOption {
  value: string;
  label: string;
}

export function Menu({ label, value, options, onChange }: { label: string; value: string; options: readonly MenuOption[]; onChange: (value: string) => void }) {
  return (
    <select
      aria-label={label}
      value={value}
      onChange={(event) => onChange(event.target.value)}
      style={{ ...inputStyle, width: 190, height: 38, background: THEME.raised }}
    >
      {options.map((option) => (
        <option key={option.value} value={option.value}>
          {option.label}
        </option>
      ))}
    </select>
  );
}

export interface SmallButtonProps {
  label: string;
  icon?: string;
  action: () => void;
  disabled?: boolean;
  spinning?: boolean;
  tone?: 'plain' | 'danger' | 'accent';
  ariaLabel?: string;
  mono?: boolean;
  minWidth?: number;
}

/** The row's own button: a hairline one, the accent one, or the red-toned one. */
export function SmallButton({ label, icon, action, disabled = false, spinning = false, tone = 'plain', ariaLabel, mono = false, minWidth }: SmallButtonProps) {
  const colours = {
    plain: { background: THEME.raised, border: THEME.lineStrong, color: THEME.text },
    accent: { background: THEME.accent, border: THEME.accent, color: '#fff' },
    danger: { background: 'rgba(196,57,47,0.12)', border: 'rgba(196,57,47,0.5)', color: '#F3B9B4' },
  }[tone];
  return (
    <button
      type="button"
      className="zl-btn-ghost"
      onClick={action}
      disabled={disabled}
      aria-label={ariaLabel}
      aria-busy={spinning || undefined}
      style={{
        height: 36, padding: '0 14px', borderRadius: 9, border: `1px solid ${colours.border}`, background: colours.background,
        color: colours.color, fontSize: 13, fontWeight: 600, display: 'inline-flex', alignItems: 'center', justifyContent: 'center',
        gap: 7, whiteSpace: 'nowrap', cursor: disabled ? 'default' : 'pointer', opacity: disabled ? 0.55 : undefined,
        fontFamily: mono ? FONT_MONO : undefined, minWidth,
      }}
    >
      {icon && <Icon name={icon} size={16} style={spinning ? { animation: 'zl-spin 900ms linear infinite' } : undefined} />}
      {label}
    </button>
  );
}

/** A status text with a dot in its tone. */
export function StatusText({ tone, children, dot = true }: { tone?: Tone; children: ReactNode; dot?: boolean }) {
  const colour = tone ? TONE_COLOUR[tone] : THEME.text;
  return (
    <span data-tone={tone} style={{ display: 'inline-flex', alignItems: 'center', gap: 8, fontSize: 13, fontWeight: 600, color: colour, textAlign: 'end' }}>
      {dot && tone && <span aria-hidden="true" style={{ width: 8, height: 8, borderRadius: '50%', background: colour, flex: 'none' }} />}
      <span>{children}</span>
    </span>
  );
}
