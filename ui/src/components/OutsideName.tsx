import type { CSSProperties } from 'react';
import { withoutBidiControls } from '../shared/isolatedText';

export interface OutsideNameProps {
  /** A name, note or line that came from outside: the catalogue, a server, a viewer. */
  text: string;
  /** At most this many lines, the rest cut with "…" and the whole in the tooltip; none: every line. */
  lines?: number;
  style?: CSSProperties;
}

/**
 * A text from outside, drawn in its own direction without acting on the text around it: its
 * own bidi controls dropped, a word longer than the box broken inside it.
 */
export function OutsideName({ text, lines, style }: OutsideNameProps) {
  const shown = withoutBidiControls(text);
  const clamp: CSSProperties =
    lines === undefined ? {} : { display: '-webkit-box', WebkitBoxOrient: 'vertical', WebkitLineClamp: lines, overflow: 'hidden' };
  return (
    <bdi data-outside-text title={lines === undefined ? undefined : shown} style={{ overflowWrap: 'anywhere', minWidth: 0, ...clamp, ...style }}>
      {shown}
    </bdi>
  );
}
