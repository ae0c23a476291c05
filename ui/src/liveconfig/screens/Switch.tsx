import { THEME } from '../../theme/theme';

export interface SwitchProps {
  on: boolean;
  label: string;
  onChange(on: boolean): void;
}

/** An on/off switch. */
export function Switch({ on, label, onChange }: SwitchProps) {
  return (
    <button
      type="button"
      role="switch"
      aria-checked={on}
      aria-label={label}
      onClick={() => onChange(!on)}
      style={{
        flex: 'none',
        width: 38,
        height: 22,
        borderRadius: 11,
        border: 'none',
        padding: 2,
        background: on ? THEME.good : THEME.raised,
        display: 'flex',
        justifyContent: on ? 'flex-end' : 'flex-start',
        boxShadow: `inset 0 0 0 1px ${THEME.lineStrong}`,
      }}
    >
      <span aria-hidden="true" style={{ width: 18, height: 18, borderRadius: 9, background: THEME.text }} />
    </button>
  );
}
