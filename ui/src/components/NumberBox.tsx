// A number field typed freely: any text may stand in it while it has focus. Pressing Enter or
// leaving it commits the text: a number is stored kept to its range; text that is no number
// keeps the stored value, which the field shows again, marked until the next typing.
import { useState, type CSSProperties } from 'react';
import { commitTyped, shownNumber, type NumberRange } from '../shared/committedNumber';
import { THEME } from '../theme/theme';

interface Shared {
  label: string;
  id?: string;
  title?: string;
  placeholder?: string;
  describedBy?: string;
  style?: CSSProperties;
  /** data- attributes for the input itself (how tests and journeys find it). */
  data?: Readonly<Record<`data-${string}`, string | true>>;
}

/** A number kept to a range: `value` and `onCommit` are in the stored unit. */
export interface RangedNumberBoxProps extends Shared, NumberRange {
  value: number;
  onCommit(value: number): void;
  /** Commit an unchanged value too, and Enter with nothing typed: for a second press that confirms. */
  commitUnchanged?: boolean;
}

/** A number read by its owner's own rule: `read` stores what the text means, false when it means nothing. */
export interface ReadNumberBoxProps extends Shared {
  /** The stored value as the field shows it; '' for none (the placeholder shows). */
  shown: string;
  read(typed: string): boolean;
}

export type NumberBoxProps = RangedNumberBoxProps | ReadNumberBoxProps;

/** The look of a one-line input box of the tool screens. */
export const inputBoxStyle: CSSProperties = {
  height: 32,
  padding: '0 10px',
  borderRadius: 8,
  border: `1px solid ${THEME.lineStrong}`,
  background: THEME.surface,
  color: THEME.text,
  fontSize: 13,
  minWidth: 0,
};

export const numberBoxStyle: CSSProperties = { ...inputBoxStyle, width: 120, fontVariantNumeric: 'tabular-nums' };

/** What the field shows at rest and how it commits a typed text (true when the text was taken). */
function ruleOf(props: NumberBoxProps): { shown: string; again: boolean; commit(typed: string): boolean } {
  if ('read' in props) return { shown: props.shown, again: false, commit: props.read };
  const { value, onCommit, min, max, scale, whole, commitUnchanged = false } = props;
  return {
    shown: shownNumber(value, scale),
    again: commitUnchanged,
    commit(typed) {
      const result = commitTyped(typed, value, { min, max, scale, whole });
      if (!result.refused && (commitUnchanged || result.stored !== value)) onCommit(result.stored);
      return !result.refused;
    },
  };
}

export function NumberBox(props: NumberBoxProps) {
  const { label, id, title, placeholder, describedBy, style, data } = props;
  const [typed, setTyped] = useState<string | null>(null);
  const [refused, setRefused] = useState(false);
  const rule = ruleOf(props);
  const commit = (enter: boolean) => {
    if (typed === null && !(enter && rule.again)) return;
    setTyped(null);
    setRefused(!rule.commit(typed ?? rule.shown));
  };
  return (
    <input
      {...data}
      id={id}
      type="text"
      inputMode="decimal"
      dir="ltr"
      autoComplete="off"
      aria-label={label}
      aria-describedby={describedBy}
      aria-invalid={refused || undefined}
      data-number-refused={refused || undefined}
      title={title}
      placeholder={placeholder}
      value={typed ?? rule.shown}
      onChange={(event) => {
        setTyped(event.target.value);
        setRefused(false);
      }}
      onBlur={() => commit(false)}
      onKeyDown={(event) => event.key === 'Enter' && commit(true)}
      style={{ ...numberBoxStyle, ...style, ...(refused ? { borderColor: THEME.bad } : null) }}
    />
  );
}
