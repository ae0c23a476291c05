import { THEME } from '../../theme/theme';
import { primaryActionOf } from '../logic/catalogue';
import { formatGigabytes } from '../logic/format';
import type { GameEntry } from '../logic/types';
import { openableProps } from './openable';
import { PrimaryGameButton } from './PrimaryGameButton';

export interface GameListRowProps {
  game: GameEntry;
  title: string;
  onOpen(id: string): void;
  onPrimary(game: GameEntry): void;
}

/** A game in the games screen's list view: picture, title, developer and size, and the main button. */
export function GameListRow({ game, title, onOpen, onPrimary }: GameListRowProps) {
  return (
    <div
      {...openableProps(title, () => onOpen(game.id))}
      style={{ display: 'flex', alignItems: 'center', gap: 14, padding: 8, borderRadius: 12, background: THEME.card, border: `1px solid ${THEME.line}`, cursor: 'pointer' }}
    >
      <div data-testid="list-art" style={{ width: 92, height: 52, flex: 'none', borderRadius: 8, background: game.art }} />
      <div style={{ flex: 1, minWidth: 0 }}>
        <div className="zl-clip" title={title} style={{ fontSize: 14, fontWeight: 700, color: THEME.text }}>{title}</div>
        <div className="zl-clip" style={{ fontSize: 12, color: THEME.faint }}>
          {game.dev}
          {' · '}
          <span dir="ltr">{formatGigabytes(game.size)}</span>
        </div>
      </div>
      <PrimaryGameButton action={primaryActionOf(game)} onPress={() => onPrimary(game)} />
    </div>
  );
}
