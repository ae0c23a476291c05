// Small pieces the two setup screens share: a card, a switch, a plain button.
import type { CSSProperties, ReactNode } from 'react';
import { Icon } from '../../../components/Icon';
import { Switch as PageSwitch } from '../../../components/Switch';
import { THEME } from '../../../theme/theme';

export function Card({ children, highlighted = false, label }: { children: ReactNode; highlighted?: boolean; label?: string }) {
  return (
    <section aria-label={label} data-highlighted={highlighted || undefined}
      style={{ display: 'flex', flexDirection: 'column', gap: 10, padding: 16, borderRadius: THEME.radius, background: THEME.card,
        border: `1px solid ${highlighted ? THEME.accent : THEME.line}` }}>
      {children}
    </section>
  );
}

/** The setup screens' switch: the page's switch in its state look (green when on). */
export const Switch = ({ on, label, onChange }: { on: boolean; label: string; onChange(on: boolean): void }) => (
  <PageSwitch on={on} label={label} onChange={onChange} look="state" />
);

export const buttonStyle: CSSProperties = {
  height: 34, padding: '0 12px', borderRadius: 9, border: `1px solid ${THEME.lineStrong}`, background: THEME.raised,
  color: THEME.text, fontSize: 13, fontWeight: 700, display: 'inline-flex', alignItems: 'center', gap: 7, cursor: 'pointer', flex: 'none',
};

export function PlainButton({ label, icon, onClick, pressed, expanded }: { label: string; icon?: string; onClick(): void; pressed?: boolean; expanded?: boolean }) {
  return (
    <button type="button" onClick={onClick} aria-pressed={pressed} aria-expanded={expanded} style={buttonStyle}>
      {icon && <Icon name={icon} size={17} style={{ color: THEME.accent2 }} />}
      {label}
    </button>
  );
}

export const titleStyle: CSSProperties = { margin: 0, fontSize: 15, fontWeight: 700, color: THEME.text };
export const textStyle: CSSProperties = { margin: 0, fontSize: 13, color: THEME.dim, lineHeight: 1.5 };
export const linkBoxStyle: CSSProperties = {
  flex: 1, minWidth: 0, padding: '8px 10px', borderRadius: 9, background: THEME.surface, border: `1px solid ${THEME.line}`,
  color: THEME.text, fontSize: 12, fontFamily: "'JetBrains Mono', ui-monospace, monospace", overflowWrap: 'anywhere', direction: 'ltr',
};
