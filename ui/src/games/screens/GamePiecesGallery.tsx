// A gallery of the game screens' pieces with fixture data, for the harness page, until their
// screens land in the main window.
import { useTranslator } from '../../i18n/TranslatorContext';
import type { DriveInfo } from '../../native/records';
import { THEME } from '../../theme/theme';
import { tagChips } from '../logic/browse';
import { badgeSignal, toGameEntry } from '../logic/catalogue';
import { CatalogueGameSchema } from '../logic/catalogueSchema';
import { progressTexts } from '../logic/format';
import type { DownloadEntry, GameEntry, QueueItem } from '../logic/types';
import { DownloadCard, UpNextRow } from './DownloadCard';
import { DrivePicker } from './DrivePicker';
import { EmptyState } from './EmptyState';
import { GameCard } from './GameCard';
import { GameListRow } from './GameListRow';
import { LibraryRow } from './LibraryRow';
import { QueueBar } from './QueueBar';
import { UpdateAllButtons } from './UpdateAllButtons';
import { UpdateQueuePanel } from './UpdateQueuePanel';
import { ProgressRow } from './ProgressRow';
import { TagChips } from './TagChips';

const GB = 1e9;

const game = (id: string, fields: Record<string, unknown>, entry: Partial<GameEntry> = {}): GameEntry => ({
  ...toGameEntry(
    CatalogueGameSchema.parse({ id, name: id, version: '1.3', executable: `${id}.exe`, download: { url: `https://cdn.example/${id}.zip`, size: 2.4 * GB }, ...fields }),
  ),
  ...entry,
});

const GAMES: { title: string; game: GameEntry; download?: DownloadEntry }[] = [
  { title: 'Sky Climb', game: game('sky', { developer: 'Kite Works', tags: ['climb', 'runner'], beta: true, events: ['Gifts', 'Likes'], art: 'linear-gradient(140deg,#3B5BA8,#141A2E)' }, { st: 'update_available', ver: '1.2', patchFrom: '1.2', patchSize: 0.35 }) },
  { title: 'Orbit Party', game: game('orbit', { developer: 'Round Table', tags: ['party', 'physics'], fresh: true, events: ['Gifts', 'Comments', 'Shares'], art: 'linear-gradient(140deg,#6B3FA0,#1A1226)' }, { st: 'installed' }) },
  { title: 'Dash Runner', game: game('dash', { developer: 'Quick Feet', tags: ['runner', 'internal'], beta: true, events: ['Raids'] }), download: { gid: 'dash', kind: 'install', pct: 37.4, sp: 3.2 * 1_048_576, st: 'downloading', got: 0.9 * GB, total: 2.4 * GB } },
  { title: 'Zen Garden', game: game('zen', { developer: 'Stone Path', art: 'linear-gradient(140deg,#2F7A5A,#0E1A14)' }) },
];

const DRIVES: DriveInfo[] = [
  { path: 'C:\\', label: 'System', free: 10 * GB, total: 256 * GB, removable: false, base: 'C:\\Zolvex Games', usable: true },
  { path: 'D:\\', label: 'Games', free: 420 * GB, total: 1000 * GB, removable: false, base: 'D:\\Zolvex Games', usable: true },
  { path: 'E:\\', label: 'Stick', free: 60 * GB, total: 128 * GB, removable: true, base: 'E:\\Zolvex Games', usable: true },
  { path: 'F:\\', label: 'Backup', free: 80 * GB, total: 500 * GB, removable: false, base: 'F:\\', usable: false },
];

const TITLES: Record<string, string> = { a: 'Orbit Party', b: 'Sky Climb', c: 'Zen Garden', d: 'Dash Runner', e: 'Moon Hop', f: 'Tide Wave' };
const titleOf = (id: string) => TITLES[id] ?? id;

const QUEUE: { item: QueueItem; title: string; download?: DownloadEntry }[] = [
  { item: { id: 'a', st: 'done' }, title: 'Orbit Party' },
  { item: { id: 'b', st: 'active' }, title: 'Sky Climb', download: { gid: 'b', kind: 'update', pct: 62, sp: 5.5 * 1_048_576, st: 'downloading', got: 0.22 * GB, total: 0.35 * GB } },
  { item: { id: 'c', st: 'waiting' }, title: 'Zen Garden' },
  { item: { id: 'd', st: 'skipped', reasonKey: 'qRunning' }, title: 'Dash Runner' },
  { item: { id: 'e', st: 'failed', reason: 'Downloaded file failed verification. The download may be corrupt.' }, title: 'Moon Hop' },
  { item: { id: 'f', st: 'cancelled' }, title: 'Tide Wave' },
];

export interface GamePiecesGalleryProps {
  record(name: string): (...args: unknown[]) => void;
}

export function GamePiecesGallery({ record }: GamePiecesGalleryProps) {
  const t = useTranslator();
  const chips = tagChips(GAMES.map((g) => g.game), t, t('locale'));
  const signal = badgeSignal(GAMES.map((g) => g.game));
  const paused: DownloadEntry = { gid: 'x', kind: 'install', pct: 48, sp: 0, st: 'paused', got: 1.1 * GB, total: 2.4 * GB };
  const pausedTexts = progressTexts(paused, t);
  return (
    <div style={{ padding: 24, display: 'flex', flexDirection: 'column', gap: 24, background: THEME.bg, color: THEME.text, minHeight: '100vh', boxSizing: 'border-box' }}>
      <TagChips chips={chips} selected="runner" shownCount={2} onSelect={record('tag')} />
      <div style={{ display: 'grid', gridTemplateColumns: 'repeat(auto-fill, minmax(272px, 1fr))', gap: 16 }}>
        {GAMES.map(({ title, game: g, download }) => (
          <GameCard key={g.id} game={g} download={download} title={title} signal={signal} onOpen={record('open')} onPrimary={record('primary')} />
        ))}
      </div>
      <div style={{ display: 'flex', flexDirection: 'column', gap: 10 }}>
        <div style={{ display: 'flex', justifyContent: 'flex-end' }}>
          <UpdateAllButtons pending={2} busy onUpdateAll={record('updateAll')} onStop={record('stop')} />
        </div>
        <QueueBar queue={QUEUE.map((q) => q.item)} dls={QUEUE.flatMap((q) => (q.download ? [q.download] : []))} titleOf={titleOf} onView={record('view')} />
        {GAMES.map(({ title, game: g, download }, i) => (
          <LibraryRow
            key={g.id}
            game={g}
            title={title}
            download={download}
            launching={null}
            running={i === 1 ? g.id : null}
            signal={signal}
            onOpen={record('open')}
            onPrimary={record('primary')}
            onStop={record('stopGame')}
          />
        ))}
      </div>
      <div style={{ display: 'grid', gridTemplateColumns: '1fr 1fr', gap: 24, alignItems: 'start' }}>
        <div style={{ display: 'flex', flexDirection: 'column', gap: 16 }}>
          <div style={{ width: 472, padding: 24, borderRadius: THEME.radius, background: THEME.card }}>
            <DrivePicker list={DRIVES} selected="D:\Zolvex Games" needed={12 * GB} onPick={record('pick')} />
          </div>
          <DownloadCard download={paused} title="Zen Garden" art={GAMES[3].game.art} onPauseResume={record('pauseResume')} onCancel={record('cancel')} />
          <UpNextRow download={{ ...paused, st: 'queued' }} title="Moon Hop" onCancel={record('cancel')} />
          {GAMES.slice(0, 2).map(({ title, game: g }) => (
            <GameListRow key={g.id} game={g} title={title} onOpen={record('open')} onPrimary={record('primary')} />
          ))}
          <div style={{ padding: 16, borderRadius: THEME.radius, background: THEME.card }}>
            <ProgressRow primary={pausedTexts.primary} secondary={pausedTexts.secondary} pct={paused.pct} label="Zen Garden" />
          </div>
        </div>
        <div style={{ display: 'flex', flexDirection: 'column', gap: 16 }}>
          <UpdateQueuePanel
            queue={QUEUE.map((q) => q.item)}
            dls={QUEUE.flatMap((q) => (q.download ? [q.download] : []))}
            titleOf={titleOf}
            onStop={record('stop')}
            onClear={record('clear')}
            onRetry={record('retry')}
            onRemove={record('remove')}
          />
          <div style={{ borderRadius: THEME.radius, background: THEME.card }}>
            <EmptyState icon="download_done" title={t('dlNone')} body={t('dlNoneB')} actionLabel={t('libEmptyC')} onAction={record('browse')} />
          </div>
        </div>
      </div>
    </div>
  );
}
