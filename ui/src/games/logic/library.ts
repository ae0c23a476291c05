// The library screen's rules: its tabs and their lists, and what each row shows.
import type { TextKey, Translate } from '../../i18n/translator';
import { tagLabel, type BadgeSignal } from './catalogue';
import { stateLabel } from './format';
import type { DownloadEntry, GameEntry, QueueItem } from './types';

export type LibTab = 'installed' | 'updates' | 'ready' | 'recent';

type Membership = (game: GameEntry, download: DownloadEntry | undefined) => boolean;

/** The tabs in order: label key and which games each lists. */
export const LIB_TABS: readonly { id: LibTab; key: TextKey; member: Membership }[] = [
  { id: 'installed', key: 'libInstalled', member: (g, d) => g.st === 'installed' || g.st === 'update_available' || d?.kind === 'update' },
  { id: 'updates', key: 'libUpdates', member: (g, d) => g.st === 'update_available' || d?.kind === 'update' },
  { id: 'ready', key: 'libReady', member: (g, d) => g.st === 'not_installed' || d?.kind === 'install' },
  { id: 'recent', key: 'libRecent', member: (g) => g.played !== null },
];

const downloadsById = (dls: readonly DownloadEntry[]) => new Map(dls.map((d) => [d.gid, d]));

/** The games a tab lists: installed puts updatable games first; others keep catalogue order. */
export function libraryList(tab: LibTab, games: readonly GameEntry[], dls: readonly DownloadEntry[]): GameEntry[] {
  const member = LIB_TABS.find((t) => t.id === tab)!.member;
  const downloads = downloadsById(dls);
  const listed = games.filter((g) => member(g, downloads.get(g.id)));
  if (tab !== 'installed') return listed;
  return [...listed.filter((g) => g.st === 'update_available'), ...listed.filter((g) => g.st !== 'update_available')];
}

/** The tabs shown with their counts; "recent" only while some game has been played. */
export function libraryTabs(games: readonly GameEntry[], dls: readonly DownloadEntry[]): { id: LibTab; key: TextKey; count: number }[] {
  return LIB_TABS.map((tab) => ({ id: tab.id, key: tab.key, count: libraryList(tab.id, games, dls).length })).filter(
    (tab) => tab.id !== 'recent' || tab.count > 0,
  );
}

/** The tab to show: the chosen one while it exists, else installed. */
export function shownLibTab(libTab: string, tabs: readonly { id: LibTab }[]): LibTab {
  return tabs.find((tab) => tab.id === libTab)?.id ?? 'installed';
}

/** The note that every game is still in beta: a non-empty list without a beta signal. */
export function showsAllBetaNote(games: readonly GameEntry[], signal: BadgeSignal): boolean {
  return games.length > 0 && !signal.beta;
}

/** The row's state line: "v1.2 → v1.3" for an update, else "<state> · v<ver>". */
export function libraryStateLine(game: GameEntry, t: Translate): string {
  if (game.st === 'update_available') return `v${game.ver} → v${game.latest}`;
  return `${stateLabel(game.st, t)} · v${game.ver}`;
}

/** The row's chips: update, beta and new release where they tell games apart, then the first four tags. */
export function libraryChips(game: GameEntry, signal: BadgeSignal, t: Translate): string[] {
  const chips: string[] = [];
  if (game.st === 'update_available') chips.push(t('stateUpd'));
  if (game.beta && signal.beta) chips.push(t('betaBadge'));
  if (game.fresh && signal.fresh) chips.push(t('newRelease'));
  return [...chips, ...game.tags.slice(0, 4).map((tag) => tagLabel(tag, t))];
}

/** What the row's button shows, first that applies. */
export type RowButton =
  | { kind: 'stop' }
  | { kind: 'progress'; percent: number; disabled: true }
  | { kind: 'queue'; key: 'qActive' | 'qWaiting'; disabled: true }
  | { kind: 'launching'; disabled: boolean }
  | { kind: 'action'; action: 'update' | 'play' | 'install'; disabled: boolean; retry?: true };

export function libraryRowButton(
  game: GameEntry,
  context: { download?: DownloadEntry; queueItem?: QueueItem; launching: string | null; running: string | null },
): RowButton {
  if (context.running === game.id) return { kind: 'stop' };
  const { download, queueItem } = context;
  const queued = queueItem?.st === 'waiting' || queueItem?.st === 'active' ? queueItem : undefined;
  const disabled = download !== undefined || queued !== undefined;
  if (download) return { kind: 'progress', percent: Math.round(download.pct), disabled: true };
  if (queued) return { kind: 'queue', key: queued.st === 'active' ? 'qActive' : 'qWaiting', disabled: true };
  if (context.launching === game.id) return { kind: 'launching', disabled };
  if (game.st === 'update_available') return { kind: 'action', action: 'update', disabled, ...(game.updateFailure !== undefined && { retry: true as const }) };
  if (game.st === 'installed') return { kind: 'action', action: 'play', disabled };
  return { kind: 'action', action: 'install', disabled };
}
