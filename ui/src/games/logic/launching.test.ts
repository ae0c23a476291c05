import { beforeEach, describe, expect, it, vi } from 'vitest';
import { STORAGE_KEYS } from '../../shared/storageKeys';
import { launchGame, stopGame, storedLastGameId, trackGameExits, uninstall, type LaunchDeps } from './launching';
import { catalogueGame, recordingFeedback, settle, storeWith } from './testSupport';
import type { CatalogueGame, GamesState } from './types';

beforeEach(() => localStorage.clear());

function launchSetup(overrides: Partial<LaunchDeps> = {}, extra: Partial<GamesState> = {}) {
  const known = catalogueGame('a', { name: 'Alpha', version: '1.3' });
  const store = storeWith([known], extra);
  const { feedback, calls } = recordingFeedback();
  const order: string[] = [];
  const deps: LaunchDeps = {
    store,
    feedback,
    checkBeforePlay: vi.fn(async () => null),
    refreshCatalogue: vi.fn(async (): Promise<Record<string, CatalogueGame>> => ({ a: known })),
    listInstalledGames: vi.fn(async () => [{ id: 'a', name: 'Alpha', version: '1.3' }]),
    install: vi.fn(),
    loadLiveConfig: vi.fn(async () => order.push('loadLiveConfig')),
    launch: vi.fn(async () => order.push('launch')),
    ...overrides,
  };
  return { store, deps, calls, order };
}

describe('launchGame', () => {
  it('checks, loads the LIVE configuration, launches, and records the running and last game', async () => {
    const { store, deps, calls, order } = launchSetup();
    const onStarted = vi.fn();
    const pending = launchGame('a', onStarted, deps);
    expect(store.state.launching).toBe('a');
    await pending;
    expect(order).toEqual(['loadLiveConfig', 'launch']);
    expect(deps.loadLiveConfig).toHaveBeenCalledWith('a', expect.objectContaining({ id: 'a', version: '1.3' }));
    expect(store.state).toMatchObject({ launching: null, running: 'a', lastGameId: 'a' });
    expect(store.state.games[0].played).toBe('pNow');
    expect(localStorage.getItem(STORAGE_KEYS.lastGame)).toBe('a');
    expect(onStarted).toHaveBeenCalledTimes(1);
    expect(calls.errors).toEqual([]);
  });

  it.each([
    'Zolvex 9.9.9 is ready. Restart to finish updating, then you can play.',
    'Zolvex 9.9.9 is still downloading — this takes a moment.',
    'Zolvex 9.9.9 is required before you can play. Downloading it now — this takes a moment.',
    "Can't reach Zolvex right now. The launcher needs to be online to start a game — check your connection and try again.",
  ])('stops on the launcher check: %s', async (text) => {
    const { store, deps, calls } = launchSetup({ checkBeforePlay: vi.fn(async () => text) });
    await launchGame('a', undefined, deps);
    expect(calls.errors).toEqual([text]);
    expect(store.state.launching).toBeNull();
    expect(deps.refreshCatalogue).not.toHaveBeenCalled();
    expect(deps.launch).not.toHaveBeenCalled();
  });

  it('an installed 1.2 against the catalogue 1.3 starts an update instead', async () => {
    const { store, deps, calls } = launchSetup({ listInstalledGames: vi.fn(async () => [{ id: 'a', name: 'Alpha', version: '1.2' }]) });
    // The update request clears the error text first, as the installer does: the sentence must come after it.
    deps.install = vi.fn(() => void calls.errors.push(null));
    await launchGame('a', undefined, deps);
    expect(calls.errors).toEqual([null, 'Alpha is out of date (1.2 -> 1.3). Updating before it can start.']);
    expect(deps.install).toHaveBeenCalledWith('a', 'update');
    expect(deps.launch).not.toHaveBeenCalled();
    expect(store.state).toMatchObject({ launching: null, running: null });
  });

  it('compares with the answer of the refresh before the stored catalogue', async () => {
    const { deps } = launchSetup({
      refreshCatalogue: vi.fn(async () => ({ a: catalogueGame('a', { version: '1.4' }) })),
      listInstalledGames: vi.fn(async () => [{ id: 'a', name: 'Alpha', version: '1.3' }]),
    });
    await launchGame('a', undefined, deps);
    expect(deps.install).toHaveBeenCalledWith('a', 'update');
  });

  it('a game the catalogue no longer lists starts without a comparison, configured without an entry', async () => {
    const { store, deps } = launchSetup(
      { refreshCatalogue: vi.fn(async () => ({})), listInstalledGames: vi.fn(async () => [{ id: 'old', name: 'Old', version: '0.1' }]) },
      { manifests: {} },
    );
    await launchGame('old', undefined, deps);
    expect(deps.loadLiveConfig).toHaveBeenCalledWith('old', undefined);
    expect(deps.launch).toHaveBeenCalledWith('old');
    expect(store.state.running).toBe('old');
  });

  it('a failed refresh falls back to the stored catalogue entry', async () => {
    const { deps } = launchSetup({
      refreshCatalogue: vi.fn(async () => ({})),
      listInstalledGames: vi.fn(async () => [{ id: 'a', name: 'Alpha', version: '1.0' }]),
    });
    await launchGame('a', undefined, deps);
    expect(deps.install).toHaveBeenCalledWith('a', 'update');
  });

  it('a failed configuration load still launches', async () => {
    const { deps, store } = launchSetup({ loadLiveConfig: vi.fn(async () => Promise.reject(new Error('disk'))) });
    await launchGame('a', undefined, deps);
    expect(deps.launch).toHaveBeenCalledWith('a');
    expect(store.state.running).toBe('a');
  });

  it.each([
    { name: 'a rejection text', rejection: 'That game is not installed.', text: 'That game is not installed.' },
    { name: 'a non-text rejection', rejection: { code: 2 }, text: 'Could not start that game.' },
    { name: 'an error object', rejection: new Error('boom'), text: 'Could not start that game.' },
  ])('$name ends as the error text', async ({ rejection, text }) => {
    const onStarted = vi.fn();
    const { deps, store, calls } = launchSetup({ launch: vi.fn(async () => Promise.reject(rejection)) });
    await launchGame('a', onStarted, deps);
    expect(calls.errors).toEqual([text]);
    expect(store.state).toMatchObject({ launching: null, running: null, lastGameId: null });
    expect(onStarted).not.toHaveBeenCalled();
    expect(localStorage.getItem(STORAGE_KEYS.lastGame)).toBeNull();
  });
});

describe('one game, one process', () => {
  it.each([
    { name: 'a second Play while the first is launching', extra: {}, during: true },
    { name: 'Play of a running game', extra: { running: 'a', runningIds: ['a'] }, during: false },
    { name: 'Play of a running game that is not the last started', extra: { running: 'b', runningIds: ['a', 'b'] }, during: false },
  ])('$name starts nothing', async ({ extra, during }) => {
    const { deps, store, calls } = launchSetup({}, extra);
    const first = during ? launchGame('a', undefined, deps) : Promise.resolve();
    await launchGame('a', undefined, deps);
    await first;
    expect(deps.launch).toHaveBeenCalledTimes(during ? 1 : 0);
    expect(deps.checkBeforePlay).toHaveBeenCalledTimes(during ? 1 : 0);
    expect(calls.errors).toEqual([]);
    expect(store.state.runningIds.filter((id) => id === 'a')).toHaveLength(1);
  });

  it('two games run side by side, each stoppable; stopping one leaves the other running', async () => {
    const known = [catalogueGame('a', { version: '1.3' }), catalogueGame('b', { version: '1.0' })];
    const { deps, store } = launchSetup({
      refreshCatalogue: vi.fn(async () => Object.fromEntries(known.map((m) => [m.id, m]))),
      listInstalledGames: vi.fn(async () => [{ id: 'a', name: 'A', version: '1.3' }, { id: 'b', name: 'B', version: '1.0' }]),
    });
    store.update((s) => ({ ...s, manifests: Object.fromEntries(known.map((m) => [m.id, m])) }));
    await launchGame('a', undefined, deps);
    await launchGame('b', undefined, deps);
    expect(store.state).toMatchObject({ running: 'b', runningIds: ['a', 'b'] });
    const stop = vi.fn(async () => undefined);
    stopGame({ store, stop }, 'b');
    expect(stop).toHaveBeenCalledWith('b');
    expect(store.state).toMatchObject({ running: 'a', runningIds: ['a'] });
    stopGame({ store, stop }, 'a');
    expect(store.state).toMatchObject({ running: null, runningIds: [] });
  });

  it('an exit of the older game keeps the newer one as the running game; the start-up check drops every unknown one', async () => {
    let emit = (_id: string) => {};
    const { store } = launchSetup({}, { running: 'b', runningIds: ['a', 'b'] });
    trackGameExits({ store, onGameExited: (callback) => ((emit = callback), () => {}), runningGameIds: async () => ['a', 'b'] });
    await settle();
    emit('a');
    expect(store.state).toMatchObject({ running: 'b', runningIds: ['b'] });
    const stale = launchSetup({}, { running: 'c', runningIds: ['a', 'c'] }).store;
    trackGameExits({ store: stale, onGameExited: () => () => {}, runningGameIds: async () => ['a'] });
    await settle();
    expect(stale.state).toMatchObject({ running: 'a', runningIds: ['a'] });
  });
});

describe('stopping and exits', () => {
  it('stopGame sends stop_game for the running game without waiting, failures ignored', async () => {
    const { store } = launchSetup({}, { running: 'a', launching: 'b' });
    const stop = vi.fn(async () => Promise.reject('That game is not running.'));
    stopGame({ store, stop });
    expect(stop).toHaveBeenCalledWith('a');
    expect(store.state).toMatchObject({ running: null, launching: null });
    await settle();
    stopGame({ store, stop });
    expect(stop).toHaveBeenCalledTimes(1);
  });

  it('an exit clears only its own game, and a running game unknown at start is cleared', async () => {
    let emit = (_id: string) => {};
    const { store } = launchSetup({}, { running: 'a' });
    const unlisten = vi.fn();
    const stopTracking = trackGameExits({
      store,
      onGameExited: (callback) => ((emit = callback), unlisten),
      runningGameIds: async () => ['a'],
    });
    await settle();
    expect(store.state.running).toBe('a');
    emit('other');
    expect(store.state.running).toBe('a');
    emit('a');
    expect(store.state.running).toBeNull();
    stopTracking();
    expect(unlisten).toHaveBeenCalled();

    const stale = launchSetup({}, { running: 'gone' }).store;
    trackGameExits({ store: stale, onGameExited: () => () => {}, runningGameIds: async () => ['a'] });
    await settle();
    expect(stale.state.running).toBeNull();
  });
});

describe('uninstall', () => {
  it.each([
    { name: 'the last played game', id: 'a', lastGameId: 'a', stored: null, last: null },
    { name: 'another game', id: 'b', lastGameId: 'a', stored: 'a', last: 'a' },
  ])('of $name', async ({ id, lastGameId, stored, last }) => {
    localStorage.setItem(STORAGE_KEYS.lastGame, lastGameId);
    const store = storeWith([catalogueGame('a'), catalogueGame('b')], {
      lastGameId: storedLastGameId(),
      dls: [{ gid: id, kind: 'update', pct: 5, sp: 0, st: 'paused', got: 1 }],
    });
    store.update((s) => ({ ...s, games: s.games.map((g) => ({ ...g, st: 'installed', played: 'pNow' })) }));
    const uninstallGame = vi.fn(async () => Promise.reject('in use'));
    uninstall(id, { store, uninstallGame });
    await settle();
    expect(uninstallGame).toHaveBeenCalledWith(id);
    expect(localStorage.getItem(STORAGE_KEYS.lastGame)).toBe(stored);
    expect(store.state.lastGameId).toBe(last);
    expect(store.state.games.find((g) => g.id === id)).toMatchObject({ st: 'not_installed', played: null });
    expect(store.state.games.find((g) => g.id !== id)).toMatchObject({ st: 'installed', played: 'pNow' });
    expect(store.state.dls).toEqual([]);
  });
});
