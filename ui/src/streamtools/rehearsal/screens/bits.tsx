// Small pieces of the rehearsal and report screens: a titled section, a bridge text shown
// as it came, chips, the page's locale and its date and time forms.
import type { CSSProperties, ReactNode } from 'react';
import { Icon } from '../../../components/Icon';
import { IsolatedText } from '../../../components/IsolatedText';
import { withoutBidiControls } from '../../../shared/isolatedText';
import { THEME } from '../../../theme/theme';
import type { CodedLine } from '../logic/codes';

export const sectionTitle: CSSProperties = { margin: 0, fontSize: 15, fontWeight: 700, color: THEME.text };
export const subTitle: CSSProperties = { margin: 0, fontSize: 13, fontWeight: 700, color: THEME.text };
export const lineStyle: CSSProperties = { margin: 0, fontSize: 13, color: THEME.dim, lineHeight: 1.5 };

export function Section({ title, tone, icon, children, name }: { title: string; tone?: string; icon?: string; children?: ReactNode; name?: string }) {
  return (
    <section aria-label={title} data-section={name}
      style={{ display: 'flex', flexDirection: 'column', gap: 8, padding: 16, borderRadius: THEME.radius, background: THEME.card,
        border: `1px solid ${tone ?? THEME.line}` }}>
      <h3 style={{ ...sectionTitle, display: 'flex', alignItems: 'center', gap: 8, color: tone ?? THEME.text }}>
        {icon && <Icon name={icon} size={18} />}
        {title}
      </h3>
      {children}
    </section>
  );
}

/**
 * A coded line: translated text with each marked name in its own direction, or the bridge's
 * own sentence shown left to right, isolated from the text around it.
 */
export function Coded({ line }: { line: CodedLine }) {
  return line.untranslated
    ? <bdi dir="ltr" data-untranslated>{withoutBidiControls(line.text)}</bdi>
    : <span><IsolatedText text={line.text} /></span>;
}

export function Chip({ children }: { children: ReactNode }) {
  return (
    <span style={{ display: 'inline-flex', alignItems: 'center', gap: 4, padding: '2px 8px', borderRadius: 999, fontSize: 12,
      background: THEME.raised, color: THEME.text, border: `1px solid ${THEME.line}` }}>
      {children}
    </span>
  );
}

/** The page's language as a locale (the document's lang, set by the app). */
export const pageLocale = () => (typeof document !== 'undefined' && document.documentElement.lang) || 'en';

const formatted = (locale: string, at: number, options: Intl.DateTimeFormatOptions) => {
  try {
    return new Intl.DateTimeFormat(locale, options).format(new Date(at));
  } catch {
    return new Date(at).toISOString();
  }
};

/** Day and short month, as "27 Aug". */
export const dayMonth = (locale: string, at: number) => formatted(locale, at, { day: 'numeric', month: 'short' });
/** Hour and minute. */
export const hourMinute = (locale: string, at: number) => formatted(locale, at, { hour: '2-digit', minute: '2-digit' });
