// Small pieces of the rehearsal and report screens: a titled section, a bridge text shown
// as it came, chips, the page's locale and its date and time forms.
import type { CSSProperties, ReactNode } from 'react';
import { IsolatedText } from '../../../components/IsolatedText';
import { Section as PageSection } from '../../../components/Section';
import { withoutBidiControls } from '../../../shared/isolatedText';
import { THEME } from '../../../theme/theme';
import type { CodedLine } from '../logic/codes';

export const sectionTitle: CSSProperties = { margin: 0, fontSize: 15, fontWeight: 700, color: THEME.text };
export const subTitle: CSSProperties = { margin: 0, fontSize: 13, fontWeight: 700, color: THEME.text };
export const lineStyle: CSSProperties = { margin: 0, fontSize: 13, color: THEME.dim, lineHeight: 1.5 };

/** A card of the rehearsal and report screens: the page's section in its card look, marked with its name. */
export const Section = ({ title, tone, icon, children, name }: { title: string; tone?: string; icon?: string; children?: ReactNode; name?: string }) => (
  <PageSection look="card" title={title} tone={tone} icon={icon} mark={name === undefined ? undefined : ['data-section', name]}>{children}</PageSection>
);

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
