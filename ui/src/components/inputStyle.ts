import type { CSSProperties } from 'react';
import { THEME } from '../theme/theme';

/** The shared look of text inputs and selects. */
export const inputStyle: CSSProperties = {
  width: '100%',
  height: 44,
  padding: '0 14px',
  borderRadius: 10,
  border: `1px solid ${THEME.lineStrong}`,
  background: 'rgba(255,255,255,0.03)',
  color: THEME.text,
  fontSize: 14,
  outline: 'none',
};
