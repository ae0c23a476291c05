import type { MouseEvent } from 'react';
import { useTranslator } from '../../i18n/TranslatorContext';
import { Icon } from '../../components/Icon';
import type { Translate } from '../../i18n/translator';
import { THEME } from '../../theme/theme';
import { PRIMARY_LABEL_KEYS, type BadgeSignal } from '../logic/catalogue';
import { stateColour } from '../logic/format';
import { libraryChips, libraryRowButton, libraryStateLine, type RowButton } from '../logic/library';
import type { DownloadEntry, GameEntry, QueueItem } from '../logic/types';
import { useFreshDownload } from '../useGames';
import { openableProps } from './openable';

export interface LibraryRowProps {
  game: GameEntry;
  title: string;
  download?: DownloadEntry;
  queueItem?: QueueItem;
  launching: string | null;
  running: string | null;
  signal: BadgeSignal;
  /** Opens the game's detail screen. */
  onOpen(id: string): void;
  /** Runs the game's main action (Play, Update or Install). */
  onPrimary(game: GameEntry): void;
  /** Stops the running game. */
  onStop(): void;
}

function buttonContent(button: RowButton, t: Translate) {
  switch (button.kind) {
    case 'stop':
      return [<Icon key="i" name="stop" size={16} />, t('libStop')];
    case 'progress':
      return [<Icon key="i" name="download" size={16} />, `${button.percent}%`];
    case 'queue':
      return [t(button.key)];
    case 'launching':
      return [<Icon key="i" name="progress_activity" size={16} style={{ animation: 'zl-spin 900ms linear infinite' }} />, t('libLaunching')];
    case 'action':
      return [t(button.retry ? 'qRetry' : PRIMARY_LABEL_KEYS[button.action])];
  }
}

/** The row's title (which opens the game), its state line, folder, update failure and chips. */
function RowText({ game, title, signal, open }: { game: GameEntry; title: string; signal: BadgeSignal; open: () => void }) {
  const t = useTranslator();
  const chips = libraryChips(game, signal, t);
  return (
    <div style={{ flex: 1, minWidth: 0, display: 'flex', flexDirection: 'column', gap: 4 }}>
      <button
        type="button"
        onClick={(event) => {
          event.stopPropagation();
          open();
        }}
        className="zl-clip"
        style={{ alignSelf: 'flex-start', padding: 0, border: 'none', background: 'none', color: THEME.text, fontSize: 14, fontWeight: 700, cursor: 'pointer', textAlign: 'start' }}
      >
        {title}
      </button>
      <div style={{ fontSize: 12, color: stateColour(game.st) }}>
        {libraryStateLine(game, t)}
      </div>
      {game.folder !== undefined && (
        <bdi data-testid="row-folder" style={{ fontSize: 11.5, color: THEME.faint, overflow: 'hidden', textOverflow: 'ellipsis', whiteSpace: 'nowrap' }}>
          {game.folder}
        </bdi>
      )}
      {game.updateFailure !== undefined && (
        <div dir="auto" data-testid="row-update-failure" style={{ fontSize: 12, color: THEME.bad, overflowWrap: 'anywhere' }}>
          {game.updateFailure}
        </div>
      )}
      {chips.length > 0 && (
        <div style={{ display: 'flex', flexWrap: 'wrap', gap: 5 }}>
          {chips.map((chip, i) => (
            <span key={`${i}-${chip}`} className="zl-clip" style={{ maxWidth: 220, padding: '2px 7px', borderRadius: 6, fontSize: 10.5, fontWeight: 700, background: THEME.raised, color: THEME.dim }}>
              {chip}
            </span>
          ))}
        </div>
      )}
    </div>
  );
}

/** The row's one button: its action, its progress, or Stop. */
function RowButtonView({ button, disabled, onPress }: { button: RowButton; disabled: boolean; onPress: (event: MouseEvent) => void }) {
  const t = useTranslator();
  const filled = button.kind === 'action' && button.action === 'play' && !disabled;
  return (
    <button
      type="button"
      disabled={disabled}
      onClick={onPress}
      style={{
        flex: 'none',
        minWidth: 104,
        height: 36,
        padding: '0 14px',
        borderRadius: 9,
        display: 'inline-flex',
        alignItems: 'center',
        justifyContent: 'center',
        gap: 7,
        fontSize: 13,
        fontWeight: 700,
        cursor: disabled ? 'default' : 'pointer',
        border: filled || disabled ? 'none' : `1px solid ${button.kind === 'stop' ? THEME.bad : THEME.lineStrong}`,
        background: disabled ? '#39404F' : filled ? THEME.accent : 'transparent',
        color: disabled ? THEME.dim : button.kind === 'stop' ? THEME.bad : filled ? '#fff' : THEME.text,
      }}
    >
      {buttonContent(button, t)}
    </button>
  );
}

/** One game of the library: picture, title, state, chips and one button; the row opens the game. */
export function LibraryRow({ game, title, download: shownDownload, queueItem, launching, running, signal, onOpen, onPrimary, onStop }: LibraryRowProps) {
  const download = useFreshDownload(shownDownload);
  const button = libraryRowButton(game, { download, queueItem, launching, running });
  const disabled = button.kind !== 'stop' && button.disabled;
  const updatable = game.st === 'update_available';
  const open = () => onOpen(game.id);
  const press = (event: MouseEvent) => {
    event.stopPropagation();
    if (disabled) return;
    if (button.kind === 'stop') onStop();
    else onPrimary(game);
  };
  return (
    <div
      {...openableProps(title, open)}
      style={{
        display: 'flex',
        alignItems: 'center',
        gap: 14,
        padding: 10,
        borderRadius: 12,
        background: THEME.card,
        border: `1px solid ${updatable ? 'rgba(224,163,63,0.55)' : THEME.line}`,
        cursor: 'pointer',
      }}
    >
      <div data-testid="row-art" style={{ width: 104, height: 58, flex: 'none', borderRadius: 8, background: game.art }} />
      <RowText game={game} title={title} signal={signal} open={open} />
      <RowButtonView button={button} disabled={disabled} onPress={press} />
    </div>
  );
}
