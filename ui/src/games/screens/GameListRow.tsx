import type { KeyboardEvent, MouseEvent } from 'react';
import type { Translate } from '../../i18n/translator';
import { THEME } from '../../theme/theme';
import { primaryActionOf, PRIMARY_LABEL_KEYS } from '../logic/catalogue';
import { formatGigabytes } from '../logic/format';
import type { GameEntry } from '../logic/types';

export interface GameListRowProps {
  game: GameEntry;
  title: string;
  t: Translate;
  onOpen(id: string): void;
  onPrimary(game: GameEntry): void;
}

/** A game in the games screen's list view: picture, title, developer and size, and the main button. */
export function GameListRow({ game, title, t, onOpen, onPrimary }: GameListRowProps) {
  const action = primaryActionOf(game);
  const open = () => onOpen(game.id);
  const onKey = (event: KeyboardEvent) => {
    if (event.target === event.currentTarget && (event.key === 'Enter' || event.key === ' ')) {
      event.preventDefault();
      open();
    }
  };
  const press = (event: MouseEvent) => {
    event.stopPropagation();
    onPrimary(game);
  };
  return (
    <div
      role="group"
      aria-label={title}
      tabIndex={0}
      onClick={open}
      onKeyDown={onKey}
      style={{ display: 'flex', alignItems: 'center', gap: 14, padding: 8, borderRadius: 12, background: THEME.card, border: `1px solid ${THEME.line}`, cursor: 'pointer' }}
    >
      <div data-testid="list-art" style={{ width: 92, height: 52, flex: 'none', borderRadius: 8, background: game.art }} />
      <div style={{ flex: 1, minWidth: 0 }}>
        <div style={{ fontSize: 14, fontWeight: 700, color: THEME.text }}>{title}</div>
        <div style={{ fontSize: 12, color: THEME.faint }}>
          {game.dev}
          {' · '}
          <span dir="ltr">{formatGigabytes(game.size)}</span>
        </div>
      </div>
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
          border: action === 'play' ? 'none' : `1px solid ${THEME.lineStrong}`,
          background: action === 'play' ? THEME.accent : 'transparent',
          color: action === 'play' ? '#fff' : THEME.text,
        }}
      >
        {t(PRIMARY_LABEL_KEYS[action])}
      </button>
    </div>
  );
}
