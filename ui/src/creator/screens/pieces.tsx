// The creator panes' building blocks: cards, section heads, banners, badges,
// tiles, meters and text that arrives from the backend.
import { useDirection } from '@radix-ui/react-direction';
import type { CSSProperties, ReactNode } from 'react';
import { Icon } from '../../components/Icon';
import { THEME } from '../../theme/theme';
import type { Tone } from '../logic/format';

export const TONE_COLOUR: Readonly<Record<Tone, string>> = {
  good: THEME.good,
  bad: THEME.bad,
  warn: THEME.warn,
  plain: THEME.dim,
};

export const cardStyle: CSSProperties = {
  background: THEME.card,
  border: `1px solid ${THEME.line}`,
  borderRadius: THEME.radius,
  padding: 20,
  display: 'flex',
  flexDirection: 'column',
  gap: 14,
  boxShadow: 'var(--zl-edge), var(--zl-shadow-1)',
  minWidth: 0,
};

export function Card({ children, label, style }: { children: ReactNode; label?: string; style?: CSSProperties }) {
  return (
    <section aria-label={label} style={{ ...cardStyle, ...style }}>
      {children}
    </section>
  );
}

export function SectionHead({ title, hint, end }: { title: ReactNode; hint?: ReactNode; end?: ReactNode }) {
  return (
    <div style={{ display: 'flex', alignItems: 'flex-start', gap: 12 }}>
      <div style={{ display: 'flex', flexDirection: 'column', gap: 4, flex: 1, minWidth: 0 }}>
        <h3 style={{ margin: 0, fontSize: 15, fontWeight: 700 }}>{title}</h3>
        {hint && <span style={{ fontSize: 12.5, color: THEME.faint }}>{hint}</span>}
      </div>
      {end}
    </div>
  );
}

/** Text from the backend: shown as text, its writing direction taken from its content. */
export function ForeignText({ children, style }: { children: string; style?: CSSProperties }) {
  return (
    // A backend text breaks inside a word when it must, so one long word never runs past its card.
    <bdi dir="auto" style={{ unicodeBidi: 'isolate', overflowWrap: 'anywhere', minWidth: 0, ...style }}>
      {children}
    </bdi>
  );
}

const BANNER_ICON: Readonly<Record<Tone, string>> = { good: 'check_circle', bad: 'error', warn: 'warning', plain: 'info' };

export function Banner({ tone, children, action }: { tone: Tone; children: ReactNode; action?: ReactNode }) {
  const colour = TONE_COLOUR[tone];
  return (
    <div
      role={tone === 'bad' ? 'alert' : 'status'}
      data-tone={tone}
      style={{
        display: 'flex', alignItems: 'center', gap: 12, padding: '12px 14px', borderRadius: 12,
        border: `1px solid ${colour}55`, background: `${colour}1A`, color: THEME.text, fontSize: 13.5, lineHeight: 1.45,
      }}
    >
      <Icon name={BANNER_ICON[tone]} size={19} style={{ color: colour, flexShrink: 0 }} />
      <div style={{ flex: 1, minWidth: 0 }}>{children}</div>
      {action}
    </div>
  );
}

export function Badge({ tone, children }: { tone: Tone; children: ReactNode }) {
  const colour = TONE_COLOUR[tone];
  return (
    <span
      data-tone={tone}
      style={{
        display: 'inline-flex', alignItems: 'center', height: 22, padding: '0 9px', borderRadius: 999, fontSize: 11.5,
        fontWeight: 700, color: colour, background: `${colour}1F`, border: `1px solid ${colour}40`, whiteSpace: 'nowrap', flexShrink: 0,
      }}
    >
      {children}
    </span>
  );
}

/** A small button; a `mirrored` icon turns with the reading direction (an arrow such as Undo). */
export function SmallButton({ label, action, disabled, icon, mirrored }: { label: string; action: () => void; disabled?: boolean; icon?: string; mirrored?: boolean }) {
  const rtl = useDirection() === 'rtl';
  return (
    <button
      type="button"
      onClick={action}
      disabled={disabled}
      style={{
        height: 34, padding: '0 14px', borderRadius: 9, border: `1px solid ${THEME.lineStrong}`, background: THEME.raised,
        color: disabled ? THEME.faint : THEME.text, fontSize: 13, fontWeight: 600, display: 'inline-flex', alignItems: 'center',
        gap: 6, cursor: disabled ? 'default' : 'pointer', whiteSpace: 'nowrap', flexShrink: 0,
      }}
    >
      {icon && <Icon name={icon} size={16} style={mirrored && rtl ? { transform: 'scaleX(-1)' } : undefined} />}
      {label}
    </button>
  );
}

export function Spinner({ label }: { label: string }) {
  return (
    <div role="status" style={{ display: 'flex', alignItems: 'center', gap: 10, padding: '18px 4px', color: THEME.dim, fontSize: 13.5 }}>
      <Icon name="progress_activity" size={20} style={{ animation: 'zl-spin 900ms linear infinite', color: THEME.accent2 }} />
      {label}
    </div>
  );
}

export function Tile({ label, value, note, tone }: { label: string; value: ReactNode; note?: ReactNode; tone?: Tone }) {
  return (
    <div
      style={{
        flex: '1 1 140px', minWidth: 0, padding: '12px 14px', borderRadius: 12, background: THEME.raised,
        border: `1px solid ${THEME.line}`, display: 'flex', flexDirection: 'column', gap: 4,
      }}
    >
      <span style={{ fontSize: 11.5, color: THEME.faint, fontWeight: 600, textTransform: 'uppercase', letterSpacing: 0.4 }}>{label}</span>
      <span style={{ fontSize: 20, fontWeight: 700, color: tone ? TONE_COLOUR[tone] : THEME.text, fontVariantNumeric: 'tabular-nums' }}>
        {value}
      </span>
      {note && <span style={{ fontSize: 12, color: THEME.dim }}>{note}</span>}
    </div>
  );
}

export function MeterBar({ percent, done, label }: { percent: number; done?: boolean; label: string }) {
  return (
    <div
      role="progressbar"
      aria-label={label}
      aria-valuenow={percent}
      aria-valuemin={0}
      aria-valuemax={100}
      style={{ height: 6, borderRadius: 999, background: 'rgba(255,255,255,0.07)', overflow: 'hidden' }}
    >
      <div
        style={{
          width: `${percent}%`, height: '100%', borderRadius: 999,
          background: done ? THEME.good : `linear-gradient(90deg, ${THEME.accent}, ${THEME.accent2})`,
        }}
      />
    </div>
  );
}

export function EmptyNote({ icon, title, body }: { icon: string; title: string; body: string }) {
  return (
    <div style={{ display: 'flex', flexDirection: 'column', alignItems: 'center', gap: 8, padding: '26px 12px', textAlign: 'center' }}>
      <Icon name={icon} size={30} style={{ color: THEME.faint }} />
      <span style={{ fontWeight: 700, fontSize: 14 }}>{title}</span>
      <span style={{ fontSize: 13, color: THEME.dim, maxWidth: 420 }}>{body}</span>
    </div>
  );
}

/** An image address from the backend: any non-empty text, else null. */
export function imageUrl(value: unknown): string | null {
  return typeof value === 'string' && value.trim() !== '' ? value.trim() : null;
}
