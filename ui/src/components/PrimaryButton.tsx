import type { ReactNode } from 'react';
import { THEME } from '../theme/theme';
import { Icon } from './Icon';

export interface PrimaryButtonProps {
  label: ReactNode;
  action?: () => void;
  disabled?: boolean;
  busy?: boolean;
  full?: boolean;
}

/** The main action of a screen; grey and inert while disabled or busy (still focusable), with a spinner while busy. */
export function PrimaryButton({ label, action, disabled = false, busy = false, full = true }: PrimaryButtonProps) {
  const inert = disabled || busy;
  return (
    <button
      type="button"
      className="zl-btn-primary"
      // Busy is inert but stays focusable (aria-disabled, not disabled): a native disabled
      // button drops keyboard focus to the page, and the answer would leave the user lost.
      disabled={disabled}
      aria-disabled={inert || undefined}
      aria-busy={busy || undefined}
      onClick={inert ? undefined : action}
      style={{
        width: full ? '100%' : undefined,
        height: 44,
        padding: '0 20px',
        border: 'none',
        borderRadius: 10,
        background: inert ? '#39404F' : `linear-gradient(180deg, ${THEME.accent}, #4A6BC8)`,
        color: '#fff',
        fontSize: 14,
        fontWeight: 700,
        display: 'inline-flex',
        alignItems: 'center',
        justifyContent: 'center',
        gap: 8,
        cursor: inert ? 'default' : 'pointer',
        pointerEvents: inert ? 'none' : undefined,
      }}
    >
      {busy && <Icon name="progress_activity" size={17} style={{ animation: 'zl-spin 900ms linear infinite' }} />}
      {label}
    </button>
  );
}
