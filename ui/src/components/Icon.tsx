import { useRef, type CSSProperties } from 'react';
import { useOnScreen } from './useOnScreen';

export interface IconProps {
  /** The icon's ligature name, for example "check_circle". */
  name: string;
  size?: number;
  style?: CSSProperties;
}

// The icon names the start's own font holds, written in by the page build
// (scripts/icon-fonts.mjs). Every other name is drawn from the later screens' font, which the
// browser fetches only when a later screen first shows one of its icons. A ligature font does
// not fall back name by name, so the choice is made here.
const START_ICONS = new Set('__ZL_START_ICON_NAMES__'.split(' '));

const isEndless = (style: CSSProperties | undefined) => typeof style?.animation === 'string' && style.animation.includes('infinite');

/**
 * One glyph of the compiled-in icon fonts; hidden from assistive technology. An endlessly
 * turning or pulsing one (a spinner) stands still while it is out of the window's view, as a
 * running animation costs its steps even where nobody sees them (data-zl-offscreen, styles.css).
 */
export function Icon({ name, size = 18, style }: IconProps) {
  const glyph = useRef<HTMLSpanElement>(null);
  const endless = isEndless(style);
  const onScreen = useOnScreen(glyph, endless);
  return (
    <span ref={glyph} className={START_ICONS.has(name) ? 'zl-icon' : 'zl-icon zl-icon-later'} aria-hidden="true"
      data-zl-offscreen={endless && !onScreen ? '' : undefined} style={{ fontSize: size, ...style }}>
      {name}
    </span>
  );
}
