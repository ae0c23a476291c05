import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import type { TagChip } from '../logic/browse';
import { gamesCount } from '../logic/format';

export interface TagChipsProps {
  chips: readonly TagChip[];
  /** The tag shown now (a chip's tag, or "All"). */
  selected: string;
  /** Number of games the filters leave. */
  shownCount: number;
  onSelect(tag: string): void;
}

/** The games screen's tag filter: one chip per tag with its count, then the number shown. */
export function TagChips({ chips, selected, shownCount, onSelect }: TagChipsProps) {
  const t = useTranslator();
  if (chips.length === 0) return null;
  return (
    <div style={{ display: 'flex', flexWrap: 'wrap', alignItems: 'center', gap: 8 }}>
      {chips.map((chip) => {
        const on = chip.tag === selected;
        return (
          <button
            key={chip.tag}
            type="button"
            aria-pressed={on}
            onClick={() => onSelect(chip.tag)}
            style={{
              height: 30,
              padding: '0 12px',
              borderRadius: 15,
              display: 'inline-flex',
              alignItems: 'center',
              gap: 6,
              fontSize: 12.5,
              fontWeight: 600,
              cursor: 'pointer',
              border: `1px solid ${on ? THEME.accent : THEME.line}`,
              background: on ? 'rgba(91,127,224,0.16)' : THEME.surface,
              color: on ? THEME.text : THEME.dim,
            }}
          >
            <span className="zl-clip" style={{ maxWidth: 200 }}>
              {chip.label}
            </span>
            <span style={{ fontSize: 11, color: THEME.faint }}>{chip.count}</span>
          </button>
        );
      })}
      <span style={{ marginInlineStart: 'auto', fontSize: 12, color: THEME.faint }}>
        {gamesCount(shownCount, t)}
      </span>
    </div>
  );
}
