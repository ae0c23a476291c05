// One numbered step of the setup guide: a check mark once done, highlighted while current.
import type { ReactNode } from 'react';
import { Icon } from '../../../components/Icon';
import { THEME } from '../../../theme/theme';
import { Card, textStyle, titleStyle } from './ScreenBits';

export interface StepCardProps {
  n: number;
  title: string;
  text: string;
  done: boolean;
  current: boolean;
  children: ReactNode;
}

export function StepCard({ n, title, text, done, current, children }: StepCardProps) {
  return (
    <Card highlighted={current} label={title}>
      <div data-step={n} data-done={done || undefined} data-current={current || undefined} style={{ display: 'flex', gap: 12, alignItems: 'flex-start' }}>
        <span aria-hidden="true"
          style={{ flex: 'none', width: 28, height: 28, borderRadius: 14, display: 'grid', placeItems: 'center', fontSize: 13, fontWeight: 700,
            background: done ? THEME.good : current ? THEME.accent : THEME.raised, color: '#fff' }}>
          {done ? <Icon name="check" size={17} /> : n}
        </span>
        <div style={{ display: 'flex', flexDirection: 'column', gap: 4 }}>
          <h3 style={titleStyle}>{title}</h3>
          <p style={textStyle}>{text}</p>
        </div>
      </div>
      {children}
    </Card>
  );
}
