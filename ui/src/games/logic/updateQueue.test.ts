import { describe, expect, it, vi } from 'vitest';
import { InstallRefused } from './installs';
import { catalogueGame, recordingFeedback, settle, storeWith } from './testSupport';
import type { QueueItem } from './types';
import { createGamesUpdateQueue, createUpdateQueue, failedItem, pendingUpdates, queueSummary } from './updateQueue';

/** A queue over a plain list whose starts stay open until the test ends them. */
function harness() {
  let items: QueueItem[] = [];
  const starts = new Map<string, { resolve(): void; reject(reason: unknown): void }>();
  const start = vi.fn(
    (id: string) => new Promise<unknown>((resolve, reject) => starts.set(id, { resolve: () => resolve(null), reject })),
  );
  const abort = vi.fn((id: string) => starts.get(id)?.reject('Cancelled.'));
  const report = vi.fn();
  const queue = createUpdateQueue(() => items, (next) => (items = next), start, abort, report);
  const rows = () => items.map((i) => [i.id, i.st, i.reasonKey ?? i.reason ?? ''].join(':'));
  const finish = async (id: string, failure?: unknown) => {
    await settle();
    if (failure === undefined) starts.get(id)!.resolve();
    else starts.get(id)!.reject(failure);
    await settle();
  };
  return { queue, start, abort, report, rows, finish, items: () => items };
}

describe('createUpdateQueue', () => {
  it('updates one game at a time; a running game is skipped and only then reported as finished', async () => {
    const h = harness();
    h.queue.enqueue(['a', 'run', 'c']);
    await settle();
    expect(h.start.mock.calls.map((c) => c[0])).toEqual(['a']);
    expect(h.rows()).toEqual(['a:active:', 'run:waiting:', 'c:waiting:']);
    await h.finish('a');
    await h.finish('run', new InstallRefused('Close Run before updating it.', 'qRunning'));
    await h.finish('c');
    expect(h.rows()).toEqual(['a:done:', 'run:skipped:qRunning', 'c:done:']);
    expect(h.report.mock.calls).toEqual([[2, 0]]);
    expect(queueSummary(2, 0)).toEqual({ tk: 'updatesFinished', arg: 2 });
  });

  it('stop while the second of three is active cancels it and the third; the first stays done', async () => {
    const h = harness();
    h.queue.enqueue(['a', 'b', 'c']);
    await h.finish('a');
    h.queue.stop();
    expect(h.abort).toHaveBeenCalledWith('b');
    await settle();
    expect(h.rows()).toEqual(['a:done:', 'b:cancelled:', 'c:cancelled:']);
    expect(h.start).toHaveBeenCalledTimes(2);
    expect(h.report.mock.calls).toEqual([[1, 0]]);
  });

  it('remove takes a waiting item out and cancels the active one, and the queue goes on', async () => {
    const h = harness();
    h.queue.enqueue(['a', 'b', 'c']);
    await settle();
    h.queue.remove('b');
    expect(h.rows()).toEqual(['a:active:', 'c:waiting:']);
    h.queue.remove('a');
    expect(h.abort).toHaveBeenCalledWith('a');
    await settle();
    expect(h.rows()).toEqual(['a:cancelled:', 'c:active:']);
    h.queue.remove('nothing');
    expect(h.rows()).toEqual(['a:cancelled:', 'c:active:']);
    await h.finish('c');
    expect(h.report.mock.calls).toEqual([[1, 0]]);
  });

  it('enqueue adds nothing for a waiting id, runs one pump, and drops the rows of a finished run', async () => {
    const h = harness();
    h.queue.enqueue(['a', 'b']);
    h.queue.enqueue(['b', 'a']);
    h.queue.enqueue([]);
    expect(h.rows()).toEqual(['a:active:', 'b:waiting:']);
    await h.finish('a');
    await h.finish('b', 'Downloaded file failed verification. The download may be corrupt.');
    expect(h.rows()).toEqual(['a:done:', 'b:failed:Downloaded file failed verification. The download may be corrupt.']);
    expect(h.report.mock.calls).toEqual([[1, 1]]);
    h.queue.enqueue(['c']);
    expect(h.rows()).toEqual(['c:active:']);
    expect(h.start).toHaveBeenCalledTimes(3);
  });

  it('retry keeps earlier rows in the count, and the new state drops the old reason', async () => {
    const h = harness();
    h.queue.enqueue(['a', 'b']);
    await h.finish('a');
    await h.finish('b', new InstallRefused('Bravo is not available to download yet.', 'qNoPackage'));
    expect(h.rows()).toEqual(['a:done:', 'b:failed:qNoPackage']);
    h.queue.retry('b');
    await settle();
    expect(h.items()[1]).toEqual({ id: 'b', st: 'active' });
    await h.finish('b');
    expect(h.report.mock.calls).toEqual([[1, 1], [2, 0]]);
    expect(h.queue.busy()).toBe(false);
    h.queue.clearFinished();
    expect(h.rows()).toEqual([]);
  });

  it('an item stopped while it waited for its turn stays cancelled when its request ends quietly', async () => {
    const h = harness();
    h.abort.mockImplementation(() => {});
    h.queue.enqueue(['a', 'b']);
    await settle();
    h.queue.stop();
    await h.finish('a');
    expect(h.rows()).toEqual(['a:cancelled:', 'b:cancelled:']);
    expect(h.report.mock.calls).toEqual([[0, 0]]);
  });

  it('a failure of an item cancelled meanwhile is left alone', async () => {
    const h = harness();
    h.queue.enqueue(['a']);
    await settle();
    h.queue.stop();
    await settle();
    expect(h.rows()).toEqual(['a:cancelled:']);
  });
});

describe('failedItem', () => {
  it.each([
    { name: 'a paused download', failure: 'Download interrupted: __zolvex_paused__', item: { st: 'skipped', reasonKey: 'qPaused' } },
    { name: 'a cancel in any case', failure: new Error('CANCELLED by the user'), item: { st: 'cancelled' } },
    { name: 'the running refusal', failure: new InstallRefused('Close A before updating it.', 'qRunning'), item: { st: 'skipped', reasonKey: 'qRunning' } },
    { name: 'another refusal', failure: new InstallRefused('Installing games requires the desktop app.', 'qDesktopOnly'), item: { st: 'failed', reasonKey: 'qDesktopOnly' } },
    { name: 'a native sentence', failure: 'Not enough disk space.', item: { st: 'failed', reason: 'Not enough disk space.' } },
    { name: 'a non-text rejection', failure: { code: 5 }, item: { st: 'failed' } },
  ])('$name', ({ failure, item }) => {
    expect(failedItem('a', failure)).toEqual({ id: 'a', ...item });
  });
});

describe('the main window queue', () => {
  it('updates every pending game through the install request and reports with the setting', async () => {
    const store = storeWith([catalogueGame('a'), catalogueGame('b'), catalogueGame('c')]);
    store.update((s) => ({ ...s, games: s.games.map((g) => (g.id === 'b' ? g : { ...g, st: 'update_available' })) }));
    expect(pendingUpdates(store.state)).toEqual(['a', 'c']);
    const request = vi.fn(async (id: string) => {
      if (id === 'c') throw new Error('Disk full.');
    });
    const { feedback, calls } = recordingFeedback({ nGameUpd: false });
    const games = createGamesUpdateQueue({ store, installer: { request, cancelDownload: vi.fn() }, feedback });
    games.updateAll();
    await settle();
    expect(request.mock.calls).toEqual([['a', 'update'], ['c', 'update']]);
    expect(store.state.updateQueue).toEqual([{ id: 'a', st: 'done' }, { id: 'c', st: 'failed', reason: 'Disk full.' }]);
    expect(calls.notes).toEqual([{ kind: 'warning', tk: 'updatesPartial', enabled: false, arg: 1 }]);
  });

  it.each([
    [0, 0, null],
    [3, 0, { tk: 'updatesFinished', arg: 3 }],
    [3, 2, { tk: 'updatesPartial', arg: 2 }],
  ])('summary of %i done and %i failed', (done, failed, summary) => {
    expect(queueSummary(done, failed)).toEqual(summary);
  });
});
