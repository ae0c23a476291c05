import { describe, expect, it, vi } from 'vitest';
import type { InstallManifest } from '../../native/commandCalls';
import type { InstallProgress } from '../../native/records';
import { createInstaller, InstallRefused, reduceInstallProgress, speedSinceResume } from './installs';
import { catalogueGame, recordingFeedback, settle, storeWith } from './testSupport';
import type { DownloadEntry, GamesState } from './types';

const CDN = 'placeholder.zolvex.invalid';

/** install_game calls that stay open until the test answers them. */
function heldInstalls() {
  const calls: { manifest: InstallManifest; resolve(): void; reject(reason: unknown): void }[] = [];
  const installGame = vi.fn(
    (manifest: InstallManifest) =>
      new Promise<unknown>((resolve, reject) => calls.push({ manifest, resolve: () => resolve(null), reject })),
  );
  return { calls, installGame };
}

function setup(extra: Partial<GamesState> = {}, desktop = true) {
  const store = storeWith(
    [
      catalogueGame('a', { name: 'Alpha', patch: { fromVersion: '0.9', size: 300 }, download: { url: 'https://x/a.zip', size: 1000 } }),
      catalogueGame('b', { name: 'Bravo' }),
      catalogueGame('ftp', { name: 'Ftp Game', download: { url: 'ftp://x/f.zip' } }),
      catalogueGame('cdn', { name: 'Cdn Game', download: { url: `https://${CDN}/c.zip` } }),
    ],
    extra,
  );
  const held = heldInstalls();
  const commands = {
    installGame: held.installGame,
    pauseInstall: vi.fn(async () => {}),
    resumeInstall: vi.fn(async () => {}),
    cancelInstall: vi.fn(async () => {}),
    setLibraryPath: vi.fn(async (path: string) => path),
  };
  const { feedback, calls } = recordingFeedback();
  const installer = createInstaller({ store, feedback, commands, isDesktopApp: () => desktop, placeholderCdnHost: CDN });
  return { store, installer, commands, held, calls };
}

const refusal = (failure: unknown) =>
  failure instanceof InstallRefused ? { name: failure.name, message: failure.message, reasonKey: failure.reasonKey } : failure;

describe('the install request', () => {
  it.each([
    { name: 'already under way', id: 'a', before: 'a', message: 'Alpha is already downloading.', reasonKey: 'qBusy' },
    { name: 'running', id: 'a', running: 'a', message: 'Close Alpha before updating it.', reasonKey: 'qRunning' },
    { name: 'running and unknown', id: 'zz', running: 'zz', message: 'Close zz before updating it.', reasonKey: 'qRunning' },
    { name: 'not in the catalogue', id: 'zz', message: 'This game is not in the registry yet.', reasonKey: 'qNoPackage' },
    { name: 'an ftp address', id: 'ftp', message: 'Ftp Game is not available to download yet.', reasonKey: 'qNoPackage' },
    { name: 'the placeholder host', id: 'cdn', message: 'Cdn Game is not available to download yet.', reasonKey: 'qNoPackage' },
    { name: 'outside the desktop app', id: 'b', desktop: false, message: 'Installing games requires the desktop app.', reasonKey: 'qDesktopOnly' },
  ])('refuses a game $name', async ({ id, before, running, desktop = true, message, reasonKey }) => {
    const { installer, held, store } = setup({ running: running ?? null }, desktop);
    if (before) void installer.request(before);
    const failure = await installer.request(id).catch((e: unknown) => e);
    expect(refusal(failure)).toEqual({ name: 'InstallRefused', message, reasonKey });
    await settle();
    expect(held.installGame).toHaveBeenCalledTimes(before ? 1 : 0);
    expect(store.state.dls.map((d) => d.gid)).toEqual(before ? [before] : []);
  });

  it.each([
    { name: 'busy wins over running', id: 'a', busy: true, running: 'a', desktop: true, reasonKey: 'qBusy' },
    { name: 'running wins over no package', id: 'zz', busy: false, running: 'zz', desktop: true, reasonKey: 'qRunning' },
    { name: 'no package wins over the desktop app', id: 'ftp', busy: false, running: null, desktop: false, reasonKey: 'qNoPackage' },
  ])('checks in order: $name', async ({ id, busy, running, desktop, reasonKey }) => {
    const { installer, store } = setup({}, desktop);
    if (busy) {
      void installer.request('b');
      void installer.request(id).catch(() => {});
    }
    store.update((s) => ({ ...s, running }));
    expect(refusal(await installer.request(id).catch((e: unknown) => e))).toMatchObject({ reasonKey });
  });

  it('an install of a game already at the catalogue version ends silently; an update does not', async () => {
    const { installer, held, store, calls } = setup();
    store.update((s) => ({ ...s, games: s.games.map((g) => (g.id === 'b' ? { ...g, st: 'installed' } : g)) }));
    await installer.request('b');
    expect(held.installGame).not.toHaveBeenCalled();
    expect(store.state.dls).toEqual([]);
    expect(calls.errors).toEqual([null]);
    void installer.request('b', 'update');
    await settle();
    expect(held.installGame).toHaveBeenCalledTimes(1);
  });

  it('queues the entry with the patch size for an update, the download size otherwise', async () => {
    const { installer, store } = setup();
    void installer.request('a', 'update');
    void installer.request('b');
    expect(store.state.dls).toEqual<DownloadEntry[]>([
      { gid: 'a', kind: 'update', pct: 0, sp: 0, st: 'queued', got: 0, total: 300 },
      { gid: 'b', kind: 'install', pct: 0, sp: 0, st: 'queued', got: 0, total: 2_000_000_000 },
    ]);
    expect(store.state.games.filter((g) => g.st === 'queued').map((g) => g.id)).toEqual(['a', 'b']);
  });

  it('runs requests one after the other, a failure releasing the next', async () => {
    const { installer, held } = setup();
    const first = installer.request('a');
    const second = installer.request('b');
    await settle();
    expect(held.calls.map((c) => c.manifest.id)).toEqual(['a']);
    held.calls[0].reject('Downloaded file failed verification. The download may be corrupt.');
    await expect(first).rejects.toBe('Downloaded file failed verification. The download may be corrupt.');
    await settle();
    expect(held.calls.map((c) => c.manifest.id)).toEqual(['a', 'b']);
    expect(held.calls[1].manifest).toEqual({
      id: 'b', name: 'Bravo', version: '1.0', executable: 'b.exe',
      download: { url: 'https://cdn.example/b.zip', size: 2_000_000_000, sha256: 'ab' }, patch: null,
    });
    held.calls[1].resolve();
    await expect(second).resolves.toBeUndefined();
  });

  it('a queued request cancelled before its turn ends without install_game, and a later Install is accepted', async () => {
    const { installer, held, store } = setup();
    const first = installer.request('a');
    const second = installer.request('b');
    installer.cancelDownload('b');
    expect(store.state.dls.map((d) => d.gid)).toEqual(['a']);
    expect(store.state.games.find((g) => g.id === 'b')?.st).toBe('not_installed');
    await settle();
    held.calls[0].resolve();
    await first;
    await second;
    expect(held.calls.map((c) => c.manifest.id)).toEqual(['a']);
    const again = installer.request('b');
    await settle();
    expect(held.calls.map((c) => c.manifest.id)).toEqual(['a', 'b']);
    held.calls[1].resolve();
    await again;
  });

  it('a request whose game was started meanwhile keeps its queued entry and sends nothing', async () => {
    const { installer, held, store } = setup();
    const first = installer.request('a');
    const second = installer.request('b');
    store.update((s) => ({ ...s, running: 'b' }));
    await settle();
    held.calls[0].resolve();
    await first;
    await second;
    expect(held.calls).toHaveLength(1);
    expect(store.state.dls.map((d) => [d.gid, d.st])).toEqual([
      ['a', 'queued'],
      ['b', 'queued'],
    ]);
  });

  it('install shows a refusal as the error text and leaves other failures to the progress events', async () => {
    const { installer, held, calls } = setup({ running: 'a' });
    installer.install('a');
    await settle();
    expect(calls.errors).toEqual([null, 'Close Alpha before updating it.']);
    installer.install('b');
    await settle();
    held.calls[0].reject('Something broke.');
    await settle();
    expect(calls.errors).toEqual([null, 'Close Alpha before updating it.', null]);
  });
});

describe('the progress events', () => {
  const entry = (fields: Partial<DownloadEntry> = {}): DownloadEntry => ({ gid: 'a', kind: 'install', pct: 10, sp: 5, st: 'queued', got: 7, total: 1000, ...fields });
  const stateWith = (dls: DownloadEntry[], st = 'queued') => {
    const s = setup().store.state;
    return { ...s, dls, games: s.games.map((g) => (g.id === 'a' ? { ...g, st, ver: '0.9' } : g)) };
  };
  const dl = (p: InstallProgress, before = entry()) => reduceInstallProgress(stateWith([before]), p, new Set()).state.dls[0];

  it.each([
    { name: 'downloading', p: { phase: 'downloading', gameId: 'a', received: 250, total: 500, bytesPerSec: 99 }, after: { st: 'downloading', pct: 50, sp: 99, got: 250, total: 500 } },
    { name: 'downloading past the total', p: { phase: 'downloading', gameId: 'a', received: 600, total: 500, bytesPerSec: 1 }, after: { st: 'downloading', pct: 100, sp: 1, got: 600, total: 500 } },
    { name: 'downloading without a total', p: { phase: 'downloading', gameId: 'a', received: 250, total: 0, bytesPerSec: 3 }, after: { st: 'downloading', pct: 10, sp: 3, got: 250, total: 1000 } },
    { name: 'verifying', p: { phase: 'verifying', gameId: 'a' }, after: { st: 'verifying', pct: 100, sp: 0 } },
    { name: 'extracting', p: { phase: 'extracting', gameId: 'a', done: 3, total: 12 }, after: { st: 'verifying', pct: 25, filesDone: 3, filesTotal: 12, sp: 0 } },
    { name: 'extracting with total 0', p: { phase: 'extracting', gameId: 'a', done: 3, total: 0 }, after: { st: 'verifying', pct: 10, filesDone: 3, filesTotal: undefined, sp: 0 } },
    { name: 'paused', p: { phase: 'paused', gameId: 'a' }, after: { st: 'paused', sp: 0, pct: 10 } },
  ] as const)('$name', ({ p, after }) => {
    expect(dl(p)).toEqual({ ...entry(), ...after });
  });

  it('a late downloading event after a pause moves the counts but keeps the download paused', () => {
    const paused = entry({ st: 'paused', sp: 0 });
    expect(dl({ phase: 'downloading', gameId: 'a', received: 250, total: 500, bytesPerSec: 99 }, paused)).toEqual({ ...paused, pct: 50, got: 250, total: 500 });
  });

  it.each([
    { name: 'no second measured yet', mark: { at: 10_000, got: 400e6 }, received: 403e6, now: 10_999, sp: 0 },
    { name: 'one second at 3 MiB/s, the kept bytes not counted', mark: { at: 10_000, got: 400e6 }, received: 400e6 + 3 * 1048576, now: 11_000, sp: 3 * 1048576 },
    { name: 'two seconds', mark: { at: 10_000, got: 400e6 }, received: 400e6 + 6 * 1048576, now: 12_000, sp: 3 * 1048576 },
    { name: 'a count below the mark', mark: { at: 10_000, got: 400e6 }, received: 300e6, now: 12_000, sp: 0 },
    { name: 'a clock gone back', mark: { at: 10_000, got: 400e6 }, received: 410e6, now: 9_000, sp: 0 },
  ])('speed since the resume: $name', ({ mark, received, now, sp }) => {
    expect(speedSinceResume(mark, received, now)).toBe(sp);
  });

  it('after a resume the native speed is passed over: nothing until a second of new bytes, then only those', () => {
    const resumed = entry({ st: 'downloading', sp: 0, got: 400e6, total: 1e9, sinceResume: 'pending' });
    const report = (received: number, at: number, before: DownloadEntry) =>
      reduceInstallProgress(stateWith([before]), { phase: 'downloading', gameId: 'a', received, total: 1e9, bytesPerSec: 41 * 1048576 }, new Set(), at).state.dls[0];
    const first = report(400e6, 5_000, resumed);
    expect([first.sp, first.sinceResume]).toEqual([0, { at: 5_000, got: 400e6 }]);
    expect(report(401e6, 5_500, first).sp).toBe(0);
    expect(report(400e6 + 6 * 1048576, 7_000, first).sp).toBe(3 * 1048576);
  });

  it.each([
    { name: 'an update_available game', st: 'update_available', tk: 'gameUpdated' },
    { name: 'an updating game', st: 'updating', tk: 'gameUpdated' },
    { name: 'a game queued for its first install', st: 'queued', tk: 'gameInstalled' },
    { name: 'a game queued by the update queue', st: 'queued', kind: 'update' as const, tk: 'gameUpdated' },
  ])('complete of $name raises $tk and installs it at the latest version', ({ st, tk, kind = 'install' as const }) => {
    const out = reduceInstallProgress(stateWith([entry({ kind })], st), { phase: 'complete', gameId: 'a' }, new Set());
    expect(out.notification).toEqual({ tk, arg: 'Alpha' });
    expect(out.state.dls).toEqual([]);
    expect(out.state.games[0]).toMatchObject({ st: 'installed', ver: '1.0' });
  });

  it.each([
    { name: 'with a message', message: 'Close Alpha before updating it.', error: 'Close Alpha before updating it.' },
    { name: 'without a message', message: null, error: 'Install failed.' },
  ])('failed $name marks the game failed', ({ message, error }) => {
    const out = reduceInstallProgress(stateWith([entry()]), { phase: 'failed', gameId: 'a', message }, new Set());
    expect(out).toMatchObject({ error });
    expect(out.state.games[0].st).toBe('failed');
    expect(out.state.dls).toEqual([]);
  });

  it('a failed update keeps the game installed at its old version with the failure, until the retry and its completion', () => {
    const failed = reduceInstallProgress(stateWith([entry({ kind: 'update' })]), { phase: 'failed', gameId: 'a', message: 'Disk full.' }, new Set());
    expect(failed.error).toBe('Disk full.');
    expect(failed.state.games[0]).toMatchObject({ st: 'update_available', ver: '0.9', updateFailure: 'Disk full.' });
    const done = reduceInstallProgress({ ...failed.state, dls: [entry({ kind: 'update' })] }, { phase: 'complete', gameId: 'a' }, new Set());
    expect(done.state.games[0]).toMatchObject({ st: 'installed', ver: '1.0' });
    expect(done.state.games[0]).not.toHaveProperty('updateFailure');
  });

  it('a retried update clears the kept failure when it is queued', async () => {
    const { store, installer } = setup();
    store.update((s) => ({ ...s, games: s.games.map((g) => (g.id === 'a' ? { ...g, st: 'update_available', ver: '0.9', updateFailure: 'Disk full.' } : g)) }));
    void installer.request('a', 'update').catch(() => undefined);
    expect(store.state.games[0]).toMatchObject({ st: 'queued' });
    expect(store.state.games[0]).not.toHaveProperty('updateFailure');
  });

  it('failed for a cancelled id is swallowed', () => {
    const out = reduceInstallProgress(stateWith([entry()]), { phase: 'failed', gameId: 'a', message: 'Cancelled.' }, new Set(['a']));
    expect(out).toEqual({ state: expect.anything(), swallowedCancel: true });
    expect(out.state.games[0].st).toBe('queued');
  });

  it('an event without an entry changes no entry; complete and failed still change the game', () => {
    const other = entry({ gid: 'b' });
    const before = stateWith([other]);
    expect(reduceInstallProgress(before, { phase: 'paused', gameId: 'a' }, new Set()).state).toBe(before);
    const done = reduceInstallProgress(before, { phase: 'complete', gameId: 'a' }, new Set());
    expect(done.state.dls).toEqual([other]);
    expect(done.state.games[0].st).toBe('installed');
    expect(reduceInstallProgress(before, { phase: 'failed', gameId: 'a' }, new Set()).state.games[0].st).toBe('failed');
  });

  it('the installer raises the notification with the setting and clears the cancel once swallowed', async () => {
    const { installer, store, calls, held } = setup();
    void installer.request('a');
    await settle();
    installer.onInstallProgress({ phase: 'complete', gameId: 'a' });
    expect(calls.notes).toEqual([{ kind: 'done', tk: 'gameInstalled', enabled: true, arg: 'Alpha' }]);
    held.calls[0].resolve();
    installer.cancelDownload('b');
    installer.onInstallProgress({ phase: 'failed', gameId: 'b', message: 'Cancelled.' });
    installer.onInstallProgress({ phase: 'failed', gameId: 'b', message: 'Disk full.' });
    expect(calls.errors.filter(Boolean)).toEqual(['Disk full.']);
    expect(store.state.games.find((g) => g.id === 'b')?.st).toBe('failed');
  });
});

describe('pause, resume and cancel', () => {
  it('pauses a download, then resumes it with install_game sent directly', async () => {
    const { installer, store, commands, held } = setup();
    installer.install('a');
    await settle();
    installer.onInstallProgress({ phase: 'downloading', gameId: 'a', received: 10, total: 1000, bytesPerSec: 500 });
    installer.pauseResume('a');
    expect(store.state.dls[0]).toMatchObject({ st: 'paused', sp: 0 });
    expect(commands.pauseInstall).toHaveBeenCalledWith('a');
    held.calls[0].reject('install paused __zolvex_paused__');
    await settle();
    installer.pauseResume('a');
    expect(store.state.dls[0].st).toBe('downloading');
    expect(commands.resumeInstall).toHaveBeenCalledWith('a');
    await settle();
    expect(held.calls.map((c) => c.manifest.id)).toEqual(['a', 'a']);
    // Outside the in-progress set: another request of the same game is not refused as busy.
    const again = await Promise.race([installer.request('a').then(() => 'done', (e: unknown) => refusal(e)), settle().then(() => 'waiting')]);
    expect(again).toBe('waiting');
  });

  it('does nothing for a game without a download', () => {
    const { installer, commands } = setup();
    installer.pauseResume('a');
    expect(commands.pauseInstall).not.toHaveBeenCalled();
    expect(commands.resumeInstall).not.toHaveBeenCalled();
  });

  it.each([
    { kind: 'install' as const, st: 'not_installed' },
    { kind: 'update' as const, st: 'update_available' },
  ])('cancelling a paused $kind wakes it, cancels it and restores $st without a failure', async ({ kind, st }) => {
    const { installer, store, commands, calls } = setup();
    commands.resumeInstall.mockRejectedValueOnce('no paused download');
    void installer.request('a', kind).catch(() => {});
    await settle();
    installer.onInstallProgress({ phase: 'paused', gameId: 'a' });
    installer.cancelDownload('a');
    expect(commands.resumeInstall).toHaveBeenCalledWith('a');
    expect(commands.cancelInstall).toHaveBeenCalledWith('a');
    installer.onInstallProgress({ phase: 'failed', gameId: 'a', message: 'Cancelled.' });
    await settle();
    expect(store.state.dls).toEqual([]);
    expect(store.state.games[0].st).toBe(st);
    expect(calls.errors.filter(Boolean)).toEqual([]);
  });
});

describe('chooseLibrary', () => {
  it.each([
    { answer: '/home/me/Games', shown: '/home/me/Games', toasts: [{ message: '/home/me/Games', icon: 'folder', colour: undefined }] },
    { answer: '', shown: null, toasts: [] },
    { answer: null, shown: null, toasts: [] },
  ])('an answer of $answer', async ({ answer, shown, toasts }) => {
    const { installer, store, commands, calls } = setup();
    commands.setLibraryPath.mockResolvedValueOnce(answer as string);
    expect(await installer.chooseLibrary('/picked')).toBe(answer);
    expect(commands.setLibraryPath).toHaveBeenCalledWith('/picked');
    expect(store.state.libraryPath).toBe(shown);
    expect(calls.toasts).toEqual(toasts);
  });

  it('passes a failure on', async () => {
    const { installer, commands } = setup();
    commands.setLibraryPath.mockRejectedValueOnce('Access is denied. (os error 5)');
    await expect(installer.chooseLibrary('/x')).rejects.toBe('Access is denied. (os error 5)');
  });
});
