import type { CSSProperties } from 'react';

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

/** One glyph of the compiled-in icon fonts; hidden from assistive technology. */
export function Icon({ name, size = 18, style }: IconProps) {
  return (
    <span className={START_ICONS.has(name) ? 'zl-icon' : 'zl-icon zl-icon-later'} aria-hidden="true" style={{ fontSize: size, ...style }}>
      {name}
    </span>
  );
}
