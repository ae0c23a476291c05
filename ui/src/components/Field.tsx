import type { ReactNode } from 'react';
import { THEME } from '../theme/theme';
import { Icon } from './Icon';

export interface FieldProps {
  label: ReactNode;
  hint?: ReactNode;
  error?: ReactNode;
  children: ReactNode;
}

/** A labelled control with either its error or its hint below it. */
export function Field({ label, hint, error, children }: FieldProps) {
  return (
    <div style={{ display: 'flex', flexDirection: 'column', gap: 7, width: '100%' }}>
      <span style={{ fontSize: 12, fontWeight: 600, color: THEME.dim, letterSpacing: 0.2 }}>{label}</span>
      {children}
      {error ? (
        <span role="alert" style={{ display: 'flex', alignItems: 'center', gap: 6, fontSize: 12, color: THEME.bad }}>
          <Icon name="error" size={14} />
          <bdi>{error}</bdi>
        </span>
      ) : hint ? (
        <span style={{ fontSize: 12, color: THEME.faint }}>{hint}</span>
      ) : null}
    </div>
  );
}
