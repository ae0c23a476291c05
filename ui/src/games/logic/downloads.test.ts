import { describe, expect, it } from 'vitest';
import {
  bulkPause,
  canPause,
  downloadCardStatusKey,
  downloadGroups,
  downloadsBadge,
  hasFinished,
  libraryBadge,
  queueBar,
  queueHeadline,
  updateAllButtons,
} from './downloads';
import { gameEntry } from './testSupport';
import type { DownloadEntry, QueueItem } from './types';

const dl = (gid: string, st: DownloadEntry['st'], kind: DownloadEntry['kind'] = 'install'): DownloadEntry => ({ gid, kind, pct: 10, sp: 0, st, got: 0 });
const item = (id: string, st: QueueItem['st']): QueueItem => ({ id, st });

describe('downloadGroups and the bulk button', () => {
  const dls = [dl('down', 'downloading'), dl('queued-upd', 'downloading', 'update'), dl('wait', 'queued'), dl('check', 'verifying'), dl('held', 'paused')];
  const queue = [item('queued-upd', 'active')];

  it('leaves the queue’s games to its panel, lists current and next', () => {
    const groups = downloadGroups(dls, queue);
    expect(groups.own.map((d) => d.gid)).toEqual(['down', 'wait', 'check', 'held']);
    expect(groups.current.map((d) => d.gid)).toEqual(['down', 'check', 'held']);
    expect(groups.next.map((d) => d.gid)).toEqual(['wait']);
  });

  it.each([
    { name: 'one paused: resume every paused own entry', dls, key: 'dlResumeAll', ids: ['held'] },
    { name: 'none paused: pause every own entry', dls: dls.filter((d) => d.st !== 'paused'), key: 'dlPauseAll', ids: ['down', 'wait', 'check'] },
    { name: 'a single download: pause it', dls: [dl('a', 'downloading')], key: 'dlPauseAll', ids: ['a'] },
  ])('$name', ({ dls: list, key, ids }) => {
    expect(bulkPause(downloadGroups(list, queue))).toMatchObject({ key, ids });
  });

  it.each([
    [dl('a', 'paused', 'update'), 'dlPaused', true],
    [dl('a', 'downloading', 'update'), 'stateUpdating', true],
    [dl('a', 'downloading'), 'stateDown', true],
    [dl('a', 'verifying'), 'stateDown', false],
  ] as const)('card of %j reads %s', (d, key, pausable) => {
    expect(downloadCardStatusKey(d)).toBe(key);
    expect(canPause(d)).toBe(pausable);
  });
});

describe('badges', () => {
  it('counts downloads plus waiting queue items, and updatable games', () => {
    expect(downloadsBadge([dl('a', 'queued'), dl('b', 'downloading')], [item('b', 'active'), item('c', 'waiting'), item('d', 'done')])).toBe(3);
    expect(downloadsBadge([], [])).toBe(0);
    expect(libraryBadge([gameEntry('a', { st: 'update_available' }), gameEntry('b', { st: 'installed' }), gameEntry('c', { st: 'update_available' })])).toBe(2);
  });
});

describe('the queue panels', () => {
  it.each([
    { name: 'busy', queue: [item('a', 'done'), item('b', 'active')], key: 'qSub' },
    { name: 'nothing done or failed', queue: [item('a', 'cancelled'), item('b', 'skipped')], key: 'qSub' },
    { name: 'with a failure', queue: [item('a', 'done'), item('b', 'failed')], key: 'qSummary' },
    { name: 'all done', queue: [item('a', 'done'), item('b', 'done')], key: 'qSummaryOk' },
  ])('headline when $name', ({ queue, key }) => {
    expect(queueHeadline(queue).key).toBe(key);
  });

  it.each([
    { pending: 0, busy: false, shown: null },
    { pending: 2, busy: false, shown: { updateAll: true, stop: false } },
    { pending: 0, busy: true, shown: { updateAll: false, stop: true } },
  ])('update buttons with $pending pending, busy $busy', ({ pending, busy, shown }) => {
    expect(updateAllButtons(pending, busy)).toEqual(shown);
  });

  it('the bar shows the active game with its download and the waiting count, and hides when idle', () => {
    const d = dl('b', 'downloading', 'update');
    expect(queueBar([item('a', 'done'), item('b', 'active'), item('c', 'waiting')], [d])).toEqual({ activeId: 'b', download: d, waiting: 1 });
    expect(queueBar([item('c', 'waiting')], [])).toEqual({ activeId: null, download: undefined, waiting: 1 });
    expect(queueBar([item('a', 'done')], [])).toBeNull();
    expect(hasFinished([item('a', 'waiting'), item('b', 'active')])).toBe(false);
    expect(hasFinished([item('a', 'waiting'), item('b', 'cancelled')])).toBe(true);
  });
});
