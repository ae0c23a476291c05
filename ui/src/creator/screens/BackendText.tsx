// Text from the backend shown as text only: its line breaks kept, its writing
// direction taken from its content, never read as markup.
import type { CSSProperties } from 'react';

export interface BackendTextProps {
  text: string;
  /** A paragraph of its own rather than a run inside a line. */
  block?: boolean;
  style?: CSSProperties;
  'data-clamped'?: boolean;
}

export function BackendText({ text, block = false, style, ...rest }: BackendTextProps) {
  const Tag = block ? 'div' : 'bdi';
  return (
    <Tag dir="auto" {...rest} style={{ whiteSpace: 'pre-line', overflowWrap: 'anywhere', unicodeBidi: 'isolate', ...style }}>
      {text}
    </Tag>
  );
}
