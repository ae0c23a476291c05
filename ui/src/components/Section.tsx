// A titled part of a screen, in one of the page's looks: a page's plain section (a small
// capital heading), a divided one (a line above, a hint under the title: the widget editor),
// a card (an icon and a tone colour: the rehearsal and report screens), or a folding box
// whose title bar opens and closes it (the LIVE editor).
import type { CSSProperties, ReactNode } from 'react';
import { THEME } from '../theme/theme';
import { Icon } from './Icon';

export type SectionLook = 'page' | 'divided' | 'card';

/** A folding section's state: open or not, its toggle, the summary on its title bar, and what is drawn before the title. */
export interface SectionFold {
  open: boolean;
  onToggle(): void;
  summary: string;
  lead?: ReactNode;
}

export interface SectionProps {
  title: string;
  children?: ReactNode;
  look?: SectionLook;
  /** The heading's id; the section is then named by its heading rather than by a label. */
  id?: string;
  /** A line under the title. */
  hint?: string;
  /** Drawn before the title. */
  icon?: string;
  /** The frame's and the title's colour (card look). */
  tone?: string;
  /** Marks the section for the screen's own styles and tests (a `data-*` attribute name and value). */
  mark?: readonly [`data-${string}`, string];
  /** Makes it a folding box instead (the look is then not used). */
  fold?: SectionFold;
}

const HEADINGS = { page: 'h2', divided: 'h4', card: 'h3' } as const;

const frameStyle = (look: SectionLook, tone: string | undefined): CSSProperties => {
  if (look === 'divided') return { display: 'flex', flexDirection: 'column', gap: 10, paddingTop: 12, borderTop: `1px solid ${THEME.line}` };
  if (look === 'card') {
    return { display: 'flex', flexDirection: 'column', gap: 8, padding: 16, borderRadius: THEME.radius, background: THEME.card, border: `1px solid ${tone ?? THEME.line}` };
  }
  return { display: 'flex', flexDirection: 'column', gap: 12 };
};

const headingStyle = (look: SectionLook, tone: string | undefined): CSSProperties => {
  if (look === 'divided') return { margin: 0, fontSize: 13, fontWeight: 800, color: THEME.text };
  if (look === 'card') return { margin: 0, fontSize: 15, fontWeight: 700, display: 'flex', alignItems: 'center', gap: 8, color: tone ?? THEME.text };
  return { margin: 0, fontSize: 12, fontWeight: 800, letterSpacing: '0.08em', color: THEME.dim };
};

const hintStyle: CSSProperties = { margin: 0, fontSize: 12, color: THEME.dim, lineHeight: 1.5 };

export function Section({ title, children, look = 'page', id, hint, icon, tone, mark, fold }: SectionProps) {
  const marked = mark ? { [mark[0]]: mark[1] } : {};
  if (fold) return <FoldingSection title={title} fold={fold} marked={marked}>{children}</FoldingSection>;
  const Heading = HEADINGS[look];
  const named = id ? { 'aria-labelledby': id } : { 'aria-label': title };
  return (
    <section {...marked} {...named} style={frameStyle(look, tone)}>
      <Heading id={id} style={headingStyle(look, tone)}>
        {icon && <Icon name={icon} size={18} />}
        {title}
      </Heading>
      {hint && <p style={hintStyle}>{hint}</p>}
      {children}
    </section>
  );
}

function FoldingSection({ title, fold, marked, children }: { title: string; fold: SectionFold; marked: Record<string, string>; children: ReactNode }) {
  return (
    <section {...marked} style={{ border: `1px solid ${THEME.line}`, borderRadius: 12, background: THEME.card }}>
      <button
        type="button"
        aria-expanded={fold.open}
        onClick={fold.onToggle}
        style={{
          width: '100%', display: 'flex', alignItems: 'center', gap: 10, padding: '12px 14px', background: 'transparent',
          border: 'none', color: THEME.text, textAlign: 'start',
        }}
      >
        <Icon name={fold.open ? 'expand_less' : 'expand_more'} size={18} style={{ color: THEME.dim }} />
        {fold.lead}
        <span style={{ fontSize: 12, fontWeight: 800, letterSpacing: '0.08em' }}>{title}</span>
        <span style={{ marginInlineStart: 'auto', fontSize: 12, color: THEME.dim }}>{fold.summary}</span>
      </button>
      {fold.open && <div style={{ padding: '0 14px 14px', display: 'flex', flexDirection: 'column', gap: 10 }}>{children}</div>}
    </section>
  );
}
