import { useState, type CSSProperties } from 'react';
import { numberBoxStyle } from './look';

export interface NumberBoxProps {
  /** The value the record holds; null shows an empty box. */
  value: number | null;
  /** Every change of the typed text; the owner decides what it sets. */
  onText(text: string): void;
  label: string;
  title?: string;
  placeholder?: string;
  /** "number" for plain boxes with limits, "text" where any text may be typed. */
  type?: 'number' | 'text';
  min?: number;
  max?: number;
  step?: number;
  style?: CSSProperties;
}

/** A box that keeps the typed text while it has focus and shows the record's value again on leaving. */
export function NumberBox({ value, onText, label, title, placeholder, type = 'number', min, max, step, style }: NumberBoxProps) {
  const [typing, setTyping] = useState<string | null>(null);
  const shown = typing ?? (value === null ? '' : String(value));
  return (
    <input
      type={type}
      inputMode={type === 'text' ? 'decimal' : undefined}
      aria-label={label}
      title={title}
      placeholder={placeholder}
      min={min}
      max={max}
      step={step}
      value={shown}
      onFocus={() => setTyping(shown)}
      onChange={(event) => {
        setTyping(event.target.value);
        onText(event.target.value);
      }}
      onBlur={() => setTyping(null)}
      style={{ ...numberBoxStyle, ...style }}
    />
  );
}
