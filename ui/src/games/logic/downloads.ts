// The downloads screen's and the queue panels' rules: which entries show where, the bulk
// pause button, the navigation badges and the queue's headline texts.
import type { DownloadEntry, GameEntry, QueueItem } from './types';

export interface DownloadGroups {
  /** Entries whose game is not in the update queue (the queue panel shows those). */
  own: DownloadEntry[];
  /** Own entries downloading, paused or verifying, each with its card. */
  current: DownloadEntry[];
  /** Own entries still waiting for their turn. */
  next: DownloadEntry[];
}

export function downloadGroups(dls: readonly DownloadEntry[], queue: readonly QueueItem[]): DownloadGroups {
  const queued = new Set(queue.map((item) => item.id));
  const own = dls.filter((d) => !queued.has(d.gid));
  return { own, current: own.filter((d) => d.st !== 'queued'), next: own.filter((d) => d.st === 'queued') };
}

/** The bulk button: "Resume all" while a current entry is paused, else "Pause all", with the entries it acts on. */
export function bulkPause(groups: DownloadGroups): { key: 'dlResumeAll' | 'dlPauseAll'; icon: string; ids: string[] } {
  if (groups.current.some((d) => d.st === 'paused')) {
    return { key: 'dlResumeAll', icon: 'play_arrow', ids: groups.own.filter((d) => d.st === 'paused').map((d) => d.gid) };
  }
  return { key: 'dlPauseAll', icon: 'pause', ids: groups.own.filter((d) => d.st !== 'paused').map((d) => d.gid) };
}

/** Status word of a current download's card. */
export function downloadCardStatusKey(d: DownloadEntry): 'dlPaused' | 'stateUpdating' | 'stateDown' {
  if (d.st === 'paused') return 'dlPaused';
  return d.kind === 'update' ? 'stateUpdating' : 'stateDown';
}

/** A verifying download can be cancelled but not paused. */
export const canPause = (d: DownloadEntry) => d.st === 'downloading' || d.st === 'paused';

/** The downloads entry's badge: downloads plus waiting queue items (0 shows none). */
export function downloadsBadge(dls: readonly DownloadEntry[], queue: readonly QueueItem[]): number {
  return dls.length + queue.filter((item) => item.st === 'waiting').length;
}

/** The library entry's badge: games with an update available (0 shows none). */
export function libraryBadge(games: readonly GameEntry[]): number {
  return games.filter((g) => g.st === 'update_available').length;
}

export const queueBusy = (queue: readonly QueueItem[]) => queue.some((i) => i.st === 'waiting' || i.st === 'active');

/** What "Update all" and "Stop queue" show; nothing at all when both are hidden. */
export function updateAllButtons(pending: number, busy: boolean): { updateAll: boolean; stop: boolean } | null {
  if (pending === 0 && !busy) return null;
  return { updateAll: pending > 0, stop: busy };
}

/** The queue panel's sub-line key and its numbers. */
export function queueHeadline(queue: readonly QueueItem[]): { key: 'qSub' | 'qSummary' | 'qSummaryOk'; done: number; failed: number } {
  const done = queue.filter((i) => i.st === 'done').length;
  const failed = queue.filter((i) => i.st === 'failed').length;
  if (queueBusy(queue) || done + failed === 0) return { key: 'qSub', done, failed };
  return { key: failed > 0 ? 'qSummary' : 'qSummaryOk', done, failed };
}

/** "Clear finished" shows while some item has ended. */
export const hasFinished = (queue: readonly QueueItem[]) => queue.some((i) => i.st !== 'waiting' && i.st !== 'active');

/** The library's queue bar: hidden without an active or waiting item. */
export function queueBar(queue: readonly QueueItem[], dls: readonly DownloadEntry[]) {
  const active = queue.find((i) => i.st === 'active');
  const waiting = queue.filter((i) => i.st === 'waiting').length;
  if (!active && waiting === 0) return null;
  const download = active ? dls.find((d) => d.gid === active.id) : undefined;
  return { activeId: active?.id ?? null, download, waiting };
}
