// A number field typed freely: any text may stand in it while it has focus; leaving it or
// pressing Enter stores the typed number kept to its range, and text that is no number
// gives the stored value back.
import { useState, type CSSProperties } from 'react';
import { committedNumber, shownNumber, type NumberRange } from '../shared/committedNumber';
import { inputStyle } from './inputStyle';

export interface NumberBoxProps extends NumberRange {
  label: string;
  /** The stored value, in the stored unit. */
  value: number;
  /** A changed value committed, in the stored unit. */
  onCommit(value: number): void;
  id?: string;
  style?: CSSProperties;
}

export function NumberBox({ label, value, onCommit, id, style, ...range }: NumberBoxProps) {
  const [typed, setTyped] = useState<string | null>(null);
  const unusable = typed !== null && typed.trim() !== '' && committedNumber(typed, range) === null;
  const commit = () => {
    if (typed === null) return;
    const stored = committedNumber(typed, range);
    setTyped(null);
    if (stored !== null && stored !== value) onCommit(stored);
  };
  return (
    <input
      id={id}
      type="text"
      inputMode="decimal"
      aria-label={label}
      aria-invalid={unusable || undefined}
      value={typed ?? shownNumber(value, range.scale)}
      onChange={(event) => setTyped(event.target.value)}
      onBlur={commit}
      onKeyDown={(event) => event.key === 'Enter' && commit()}
      style={{ ...inputStyle, width: 120, ...style }}
    />
  );
}
