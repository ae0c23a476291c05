import { Icon } from '../../components/Icon';
import type { TextKey } from '../../i18n/translator';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import { cardBadge, eventBadge, primaryActionOf, type BadgeSignal, type CardBadge } from '../logic/catalogue';
import { cardSecondLine, progressTexts, stateColour, stateLabel } from '../logic/format';
import type { DownloadEntry, GameEntry } from '../logic/types';
import { useFreshDownload } from '../useGames';
import { openableProps } from './openable';
import { PrimaryGameButton } from './PrimaryGameButton';
import { ProgressRow } from './ProgressRow';

const BADGES: Readonly<Record<CardBadge, { key: TextKey; background: string; colour: string }>> = {
  update: { key: 'updateBadge', background: '#E0A93C', colour: '#1A1204' },
  beta: { key: 'betaBadge', background: 'rgba(138,166,232,0.22)', colour: THEME.accent2 },
  fresh: { key: 'newRelease', background: 'rgba(63,191,127,0.22)', colour: THEME.good },
};

export interface GameCardProps {
  game: GameEntry;
  download?: DownloadEntry;
  title: string;
  signal: BadgeSignal;
  /** Opens the game's detail screen. */
  onOpen(id: string): void;
  /** Runs the game's main action (Play, Update or Install). */
  onPrimary(game: GameEntry): void;
}

/** One game in a grid: picture, badge, LIVE events, title, progress or state, and the main button. */
export function GameCard({ game, download: shownDownload, title, signal, onOpen, onPrimary }: GameCardProps) {
  const download = useFreshDownload(shownDownload);
  const t = useTranslator();
  const badge = cardBadge(game, signal);
  const action = primaryActionOf(game);
  const secondLine = cardSecondLine(game);
  const texts = download ? progressTexts(download, t) : null;

  return (
    <div
      className="zl-card"
      {...openableProps(title, () => onOpen(game.id))}
      style={{ borderRadius: THEME.radius, background: THEME.card, border: `1px solid ${THEME.line}`, overflow: 'hidden', cursor: 'pointer' }}
    >
      <div style={{ position: 'relative', aspectRatio: '16 / 9', overflow: 'hidden' }}>
        <div className="zl-card-art" data-testid="card-art" style={{ position: 'absolute', inset: 0, background: game.art }} />
        <div style={{ position: 'absolute', inset: 0, background: 'linear-gradient(180deg, transparent 45%, rgba(8,9,12,0.88))' }} />
        {badge && (
          <span
            style={{
              position: 'absolute',
              top: 10,
              insetInlineStart: 10,
              padding: '3px 8px',
              borderRadius: 6,
              fontSize: 10.5,
              fontWeight: 800,
              letterSpacing: '0.06em',
              background: BADGES[badge].background,
              color: BADGES[badge].colour,
            }}
          >
            {t(BADGES[badge].key)}
          </span>
        )}
        {signal.events && game.events.length > 0 && (
          <div style={{ position: 'absolute', bottom: 8, insetInlineStart: 10, display: 'flex', gap: 6, color: THEME.text }}>
            {game.events.map((event) => {
              const { icon, label } = eventBadge(event, t);
              return (
                <span key={event} title={label} aria-label={label} role="img">
                  <Icon name={icon} size={16} />
                </span>
              );
            })}
          </div>
        )}
      </div>
      <div style={{ padding: '12px 14px 14px', display: 'flex', flexDirection: 'column', gap: 8 }}>
        <div>
          <div className="zl-clip" title={title} style={{ fontSize: 15, fontWeight: 700, color: THEME.text }}>{title}</div>
          <div className="zl-clip" style={{ fontSize: 12, color: THEME.faint }}>{game.dev}</div>
        </div>
        {download && texts ? (
          <ProgressRow primary={texts.primary} secondary={texts.secondary} pct={download.pct} height={4} label={title} />
        ) : (
          <div style={{ display: 'flex', alignItems: 'center', justifyContent: 'space-between', gap: 10 }}>
            <div style={{ minWidth: 0 }}>
              <div style={{ fontSize: 12, fontWeight: 600, color: stateColour(game.st) }}>{stateLabel(game.st, t)}</div>
              {secondLine && (
                <div dir="ltr" style={{ fontSize: 11.5, color: THEME.dim, textAlign: 'start' }}>
                  {secondLine}
                </div>
              )}
            </div>
            <PrimaryGameButton action={action} onPress={() => onPrimary(game)} />
          </div>
        )}
      </div>
    </div>
  );
}
