import type { ReactNode } from 'react';
import { THEME } from '../../theme/theme';

/** A titled section of cards: columns of at least 272 px. */
export function GameSection({ title, sub, children }: { title: string; sub: ReactNode; children: ReactNode }) {
  return (
    <section style={{ display: 'flex', flexDirection: 'column', gap: 12 }}>
      <div>
        <h2 style={{ margin: 0, fontSize: 18, fontWeight: 800, color: THEME.text }}>{title}</h2>
        <div style={{ fontSize: 12.5, color: THEME.faint }}>{sub}</div>
      </div>
      <GameGrid>{children}</GameGrid>
    </section>
  );
}

export function GameGrid({ children }: { children: ReactNode }) {
  return <div style={{ display: 'grid', gridTemplateColumns: 'repeat(auto-fill, minmax(272px, 1fr))', gap: 16 }}>{children}</div>;
}
