// A titled part of a screen: a section named by its heading.
import type { ReactNode } from 'react';
import { THEME } from '../theme/theme';

export interface SectionProps {
  /** The heading's id; the section is named by it. */
  id: string;
  heading: string;
  children: ReactNode;
  /** Marks the section for the screen's own styles and tests (a `data-*` attribute name and value). */
  marker?: readonly [`data-${string}`, string];
}

export function Section({ id, heading, children, marker }: SectionProps) {
  const marked = marker ? { [marker[0]]: marker[1] } : {};
  return (
    <section {...marked} aria-labelledby={id} style={{ display: 'flex', flexDirection: 'column', gap: 12 }}>
      <h2 id={id} style={{ margin: 0, fontSize: 12, fontWeight: 800, letterSpacing: '0.08em', color: THEME.dim }}>{heading}</h2>
      {children}
    </section>
  );
}
