import type { ReactNode } from 'react';
import { Icon } from '../../components/Icon';
import { THEME } from '../../theme/theme';

export interface SectionProps {
  title: string;
  summary: string;
  /** Drawn before the title (a group's colour dot). */
  marker?: ReactNode;
  open: boolean;
  onToggle(): void;
  children: ReactNode;
}

/** A collapsible section: a heading button with its summary, and the body while open. */
export function Section({ title, summary, marker, open, onToggle, children }: SectionProps) {
  return (
    <section style={{ border: `1px solid ${THEME.line}`, borderRadius: 12, background: THEME.card }}>
      <button
        type="button"
        aria-expanded={open}
        onClick={onToggle}
        style={{
          width: '100%', display: 'flex', alignItems: 'center', gap: 10, padding: '12px 14px', background: 'transparent',
          border: 'none', color: THEME.text, textAlign: 'start',
        }}
      >
        <Icon name={open ? 'expand_less' : 'expand_more'} size={18} style={{ color: THEME.dim }} />
        {marker}
        <span style={{ fontSize: 12, fontWeight: 800, letterSpacing: '0.08em' }}>{title}</span>
        <span style={{ marginInlineStart: 'auto', fontSize: 12, color: THEME.dim }}>{summary}</span>
      </button>
      {open && <div style={{ padding: '0 14px 14px', display: 'flex', flexDirection: 'column', gap: 10 }}>{children}</div>}
    </section>
  );
}
