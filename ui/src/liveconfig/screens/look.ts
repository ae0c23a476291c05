// Colours and small shared styles of the LIVE settings editor.
import type { CSSProperties } from 'react';
import { THEME } from '../../theme/theme';
import type { EffectSide } from '../logic/effects';

export function sideColour(side: EffectSide): string {
  return side === 'help' ? THEME.good : side === 'sabotage' ? THEME.bad : THEME.faint;
}

export const boxStyle: CSSProperties = {
  background: THEME.card,
  border: `1px solid ${THEME.line}`,
  borderRadius: 12,
  padding: 14,
  display: 'flex',
  flexDirection: 'column',
  gap: 12,
};

export const captionStyle: CSSProperties = { fontSize: 12, color: THEME.dim, lineHeight: 1.45 };

export const headingStyle: CSSProperties = { fontSize: 13, fontWeight: 700, color: THEME.text };

export const smallButtonStyle = (pressed: boolean, colour: string = THEME.accent, pressedText: string = THEME.text): CSSProperties => ({
  minWidth: 44,
  height: 30,
  padding: '0 10px',
  borderRadius: 8,
  border: `1px solid ${pressed ? colour : THEME.lineStrong}`,
  background: pressed ? colour : 'transparent',
  color: pressed ? pressedText : THEME.text,
  fontSize: 12,
  fontWeight: 600,
  fontVariantNumeric: 'tabular-nums',
});

export const numberBoxStyle: CSSProperties = {
  width: 96,
  height: 32,
  padding: '0 10px',
  borderRadius: 8,
  border: `1px solid ${THEME.lineStrong}`,
  background: 'rgba(255,255,255,0.03)',
  color: THEME.text,
  fontSize: 13,
  fontVariantNumeric: 'tabular-nums',
};
