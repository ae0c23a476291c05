// The LIVE editor's groups are the page's section as a folding box: a title bar with its
// summary, and the body while open.
import type { ReactNode } from 'react';
import { Section as PageSection } from '../../components/Section';

export interface SectionProps {
  title: string;
  summary: string;
  /** Drawn before the title (a group's colour dot). */
  marker?: ReactNode;
  open: boolean;
  onToggle(): void;
  children: ReactNode;
}

export function Section({ title, summary, marker, open, onToggle, children }: SectionProps) {
  return <PageSection title={title} fold={{ open, onToggle, summary, lead: marker }}>{children}</PageSection>;
}
