import type { ReactNode } from 'react';
import { THEME } from '../theme/theme';
import { Icon } from './Icon';

export interface GhostButtonProps {
  label: ReactNode;
  action?: () => void;
  icon?: string;
  disabled?: boolean;
}

/** A secondary action: transparent with a hairline border. */
export function GhostButton({ label, action, icon, disabled = false }: GhostButtonProps) {
  return (
    <button
      type="button"
      className="zl-btn-ghost"
      onClick={action}
      disabled={disabled}
      style={{
        width: '100%',
        height: 44,
        padding: '0 16px',
        borderRadius: 10,
        border: `1px solid ${THEME.lineStrong}`,
        background: 'transparent',
        color: THEME.text,
        fontSize: 14,
        fontWeight: 600,
        display: 'inline-flex',
        alignItems: 'center',
        justifyContent: 'center',
        gap: 9,
        opacity: disabled ? 0.5 : undefined,
        cursor: disabled ? 'default' : undefined,
      }}
    >
      {icon && <Icon name={icon} size={18} />}
      {label}
    </button>
  );
}
