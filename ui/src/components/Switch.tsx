// The page's on/off switch: a button with the switch role, named by its label, in one of
// the page's looks (a settings row's, the onboarding card's).
import type { CSSProperties } from 'react';
import { THEME } from '../theme/theme';

export type SwitchLook = 'row' | 'card';

const LOOKS: Readonly<Record<SwitchLook, CSSProperties>> = {
  row: { width: 42, height: 24, borderRadius: 12, padding: 3, transition: 'background 160ms' },
  card: { width: 40, height: 22, borderRadius: 11, padding: 2 },
};

export interface SwitchProps {
  label: string;
  on: boolean;
  onChange(on: boolean): void;
  look?: SwitchLook;
}

export function Switch({ label, on, onChange, look = 'row' }: SwitchProps) {
  return (
    <button
      type="button"
      role="switch"
      aria-checked={on}
      aria-label={label}
      onClick={() => onChange(!on)}
      style={{
        ...LOOKS[look], border: 'none', cursor: 'pointer', flex: 'none',
        background: on ? THEME.accent : THEME.lineStrong, display: 'flex', justifyContent: on ? 'flex-end' : 'flex-start',
      }}
    >
      <span aria-hidden="true" style={{ width: 18, height: 18, borderRadius: '50%', background: '#fff' }} />
    </button>
  );
}
