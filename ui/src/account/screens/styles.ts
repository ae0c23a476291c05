import type { CSSProperties } from 'react';
import { FONT_MONO, THEME } from '../../theme/theme';

/** A text button that reads as a link. */
export const linkButton: CSSProperties = {
  border: 'none',
  background: 'none',
  padding: 0,
  color: THEME.accent2,
  fontSize: 13,
  fontWeight: 600,
  cursor: 'pointer',
};

export const formColumn: CSSProperties = { display: 'flex', flexDirection: 'column', gap: 14 };

export const hintText: CSSProperties = { margin: 0, fontSize: 13, lineHeight: 1.5, color: THEME.dim };

export const errorText: CSSProperties = { margin: 0, fontSize: 13, lineHeight: 1.5, color: THEME.bad };

/** Numbers, codes, addresses and handles: left to right in every language. */
export const ltrValue: CSSProperties = { fontFamily: FONT_MONO, direction: 'ltr', unicodeBidi: 'isolate' };
