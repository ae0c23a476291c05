import type { MouseEvent } from 'react';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import { PRIMARY_LABEL_KEYS, type PrimaryAction } from '../logic/catalogue';

export interface PrimaryGameButtonProps {
  action: PrimaryAction;
  /** Runs the action; the click does not reach the row or card around the button. */
  onPress(): void;
}

/** Play (filled), Update or Install. */
export function PrimaryGameButton({ action, onPress }: PrimaryGameButtonProps) {
  const t = useTranslator();
  const press = (event: MouseEvent) => {
    event.stopPropagation();
    onPress();
  };
  const play = action === 'play';
  return (
    <button
      type="button"
      onClick={press}
      style={{
        height: 32,
        padding: '0 14px',
        borderRadius: 8,
        fontSize: 13,
        fontWeight: 700,
        cursor: 'pointer',
        border: play ? 'none' : `1px solid ${THEME.lineStrong}`,
        background: play ? THEME.accent : 'transparent',
        color: play ? '#fff' : THEME.text,
      }}
    >
      {t(PRIMARY_LABEL_KEYS[action])}
    </button>
  );
}
