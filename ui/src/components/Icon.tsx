import type { CSSProperties } from 'react';

export interface IconProps {
  /** The icon's ligature name, for example "check_circle". */
  name: string;
  size?: number;
  style?: CSSProperties;
}

/** One glyph of the compiled-in icon font; hidden from assistive technology. */
export function Icon({ name, size = 18, style }: IconProps) {
  return (
    <span className="zl-icon" aria-hidden="true" style={{ fontSize: size, ...style }}>
      {name}
    </span>
  );
}
