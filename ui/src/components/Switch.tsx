// The page's on/off switch: a button with the switch role, named by its label, in one of
// the page's looks: a settings row's, the onboarding card's, or a state switch (green when
// on) as the LIVE editor's rows and the stream tools' connection screen draw it.
import type { CSSProperties } from 'react';
import { THEME } from '../theme/theme';

export type SwitchLook = 'row' | 'card' | 'state';

interface LookStyle {
  box: CSSProperties;
  on: string;
  off: string;
  knob: string;
}

const LOOKS: Readonly<Record<SwitchLook, LookStyle>> = {
  row: { box: { width: 42, height: 24, borderRadius: 12, padding: 3, transition: 'background 160ms' }, on: THEME.accent, off: THEME.lineStrong, knob: '#fff' },
  card: { box: { width: 40, height: 22, borderRadius: 11, padding: 2 }, on: THEME.accent, off: THEME.lineStrong, knob: '#fff' },
  state: {
    box: { width: 38, height: 22, borderRadius: 11, padding: 2, boxShadow: `inset 0 0 0 1px ${THEME.lineStrong}` },
    on: THEME.good, off: THEME.raised, knob: THEME.text,
  },
};

export interface SwitchProps {
  label: string;
  on: boolean;
  onChange(on: boolean): void;
  look?: SwitchLook;
}

export function Switch({ label, on, onChange, look = 'row' }: SwitchProps) {
  const drawn = LOOKS[look];
  return (
    <button
      type="button"
      role="switch"
      aria-checked={on}
      aria-label={label}
      onClick={() => onChange(!on)}
      style={{
        ...drawn.box, border: 'none', cursor: 'pointer', flex: 'none',
        background: on ? drawn.on : drawn.off, display: 'flex', justifyContent: on ? 'flex-end' : 'flex-start',
      }}
    >
      <span aria-hidden="true" style={{ width: 18, height: 18, borderRadius: '50%', background: drawn.knob }} />
    </button>
  );
}
