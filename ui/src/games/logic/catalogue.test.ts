import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { PLACEHOLDER_CDN_HOST } from '../../shared/config';
import { STORAGE_KEYS } from '../../shared/storageKeys';
import {
  badgeSignal,
  cardBadge,
  DEFAULT_ART,
  eventBadge,
  heroBackground,
  isDownloadable,
  loadCatalogue,
  refreshCatalogue,
  runPrimaryAction,
  stateRow,
  syncInstalledStates,
  tagLabel,
  toGameEntry,
  toInstallManifest,
  withInstalledStates,
  withRecordGames,
} from './catalogue';
import { libraryList } from './library';
import { parseCatalogue } from './catalogueSchema';
import { catalogueGame, en, gameEntry, recordingFeedback, storeWith } from './testSupport';
import { createGamesStore, shownTitle, type GameEntry } from './types';

const HOST = 'http://127.0.0.1:9';

function answering(body: unknown, status = 200) {
  return vi.fn(async () => new Response(typeof body === 'string' ? body : JSON.stringify(body), { status }));
}

const CATALOGUE = {
  games: [
    { id: 'a', name: 'Alpha', version: '1.0', executable: 'a.exe', download: { url: 'https://x/a.zip', size: 3e9 } },
    { id: 'b', name: 'Beta', version: '2.0', executable: 'b.exe', tags: ['runner'] },
  ],
};

beforeEach(() => localStorage.clear());
afterEach(() => vi.restoreAllMocks());

describe('the catalogue schema', () => {
  it('leaves out a failing entry and keeps the rest, with unknown keys as received', () => {
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    const files = { url: 'https://x/files.json', sha256: 'cd', count: 3 };
    const games = parseCatalogue({
      games: [
        { id: 'ok', name: 'Ok', version: '1', executable: 'ok.exe', files, screenshots: ['s.png'] },
        { id: 'no-version', name: 'No version' },
        'not an object',
        { id: '', name: 'Empty id', version: '1' },
        { id: 'lenient', name: 'Lenient', version: '1', tags: 'runner', featured: 'yes', download: { size: 'big' } },
        { id: 'ok', name: 'Ok again', version: '2' },
      ],
    });
    expect(games?.map((g) => g.id)).toEqual(['ok', 'lenient']);
    expect(games?.[0]).toMatchObject({ files, screenshots: ['s.png'] });
    expect(games?.[1]).toMatchObject({ tags: undefined, featured: undefined, download: undefined, executable: '' });
  });

  it.each([[null], [{}], [{ games: {} }], ['[]']])('an answer without a games list (%j) reads as none', (answer) => {
    expect(parseCatalogue(answer)).toBeNull();
  });
});

describe('loadCatalogue', () => {
  it('sets the id map, the sync time and the entries in catalogue order', async () => {
    const store = createGamesStore();
    const fetch = answering(CATALOGUE);
    await loadCatalogue({ store, fetch, gameHost: HOST, now: () => 1234 });
    expect(fetch).toHaveBeenCalledWith(`${HOST}/api/games`, undefined);
    expect(store.state.catalogueSyncedAt).toBe(1234);
    expect(Object.keys(store.state.manifests)).toEqual(['a', 'b']);
    expect(store.state.games.map((g) => [g.id, g.size, g.st])).toEqual([
      ['a', 3, 'not_installed'],
      ['b', 0, 'not_installed'],
    ]);
  });

  it.each([
    { name: 'a 500', fetch: answering(CATALOGUE, 500) },
    { name: 'a body that is not JSON', fetch: answering('<html>') },
    { name: 'no games list', fetch: answering({ items: [] }) },
    { name: 'a network failure', fetch: vi.fn(async () => Promise.reject(new TypeError('Failed to fetch'))) },
  ])('$name changes nothing but the status, which says failed', async ({ fetch }) => {
    const store = createGamesStore();
    const before = store.state;
    expect(await loadCatalogue({ store, fetch, gameHost: HOST })).toBe(false);
    expect(store.state).toEqual({ ...before, catalogueStatus: 'failed' });
  });

  it('says loading while a load runs, ready once one has come; a later failure keeps the catalogue', async () => {
    const store = createGamesStore({ ...createGamesStore().state, catalogueStatus: 'failed' });
    let answer = (_r: Response) => {};
    const held = vi.fn(() => new Promise<Response>((resolve) => (answer = resolve)));
    const pending = loadCatalogue({ store, fetch: held, gameHost: HOST });
    expect(store.state.catalogueStatus).toBe('loading');
    answer(new Response(JSON.stringify(CATALOGUE)));
    expect(await pending).toBe(true);
    expect(store.state.catalogueStatus).toBe('ready');
    await loadCatalogue({ store, fetch: answering('<html>'), gameHost: HOST });
    expect(store.state).toMatchObject({ catalogueStatus: 'ready' });
    expect(store.state.games).toHaveLength(2);
  });
});

describe('games from the installed records', () => {
  const records = [
    { id: 'a', name: 'Alpha', version: '1.0', install_path: '/games/Alpha' },
    { id: 'z', name: 'Zeta', version: '0.3' },
  ];

  it('without a catalogue, the records are the games, installed, with their name, version and folder', () => {
    const state = withRecordGames(createGamesStore().state, records);
    expect(state.games.map((g) => [g.id, g.name, g.ver, g.st, g.folder])).toEqual([
      ['a', 'Alpha', '1.0', 'installed', '/games/Alpha'],
      ['z', 'Zeta', '0.3', 'installed', undefined],
    ]);
    expect(shownTitle(state, 'z')).toBe('Zeta');
    expect(libraryList('installed', state.games, [])).toHaveLength(2);
  });

  it('once a catalogue has loaded the records change nothing, and the catalogue replaces the record games', async () => {
    const store = createGamesStore(withRecordGames(createGamesStore().state, records));
    await loadCatalogue({ store, fetch: answering(CATALOGUE), gameHost: HOST });
    expect(store.state.games.map((g) => [g.id, g.st, g.ver])).toEqual([
      ['a', 'installed', '1.0'],
      ['b', 'not_installed', '2.0'],
    ]);
    expect(withRecordGames(store.state, records)).toBe(store.state);
  });
});

describe('refreshCatalogue', () => {
  const refresh = (catalogue: unknown, feedback = recordingFeedback().feedback, store = createGamesStore()) =>
    refreshCatalogue({ store, fetch: answering(catalogue), gameHost: HOST, feedback, now: () => 99 });

  it('bypasses the cache and answers the id map; {} on failure', async () => {
    const store = createGamesStore();
    const fetch = answering(CATALOGUE);
    const map = await refreshCatalogue({ store, fetch, gameHost: HOST, feedback: recordingFeedback().feedback });
    expect(fetch).toHaveBeenCalledWith(`${HOST}/api/games`, { cache: 'no-store' });
    expect(Object.keys(map)).toEqual(['a', 'b']);
    expect(await refresh('not json')).toEqual({});
  });

  it('raises newGame only from the second refresh on, once per new id, with the name', async () => {
    const { feedback, calls } = recordingFeedback({ nNewGame: false });
    await refresh({ games: CATALOGUE.games.slice(0, 1) }, feedback);
    expect(calls.notes).toEqual([]);
    expect(JSON.parse(localStorage.getItem(STORAGE_KEYS.seenGames)!)).toEqual(['a']);
    await refresh(CATALOGUE, feedback);
    expect(calls.notes).toEqual([{ kind: 'game', tk: 'newGame', enabled: false, arg: 'Beta' }]);
    expect(JSON.parse(localStorage.getItem(STORAGE_KEYS.seenGames)!)).toEqual(['a', 'b']);
  });

  it('an unreadable seen list raises nothing and is rewritten', async () => {
    localStorage.setItem(STORAGE_KEYS.seenGames, '{broken');
    const { feedback, calls } = recordingFeedback();
    await refresh(CATALOGUE, feedback);
    expect(calls.notes).toEqual([]);
    expect(localStorage.getItem(STORAGE_KEYS.seenGames)).toBe('["a","b"]');
  });

  it('a rebuild keeps ver, st and played and drops games the catalogue no longer lists', async () => {
    const store = storeWith([catalogueGame('a'), catalogueGame('gone')]);
    store.update((s) => ({ ...s, games: s.games.map((g) => ({ ...g, ver: '0.9', st: 'update_available', played: 'pNow' })) }));
    await refresh(CATALOGUE, recordingFeedback().feedback, store);
    expect(store.state.games.map((g) => [g.id, g.ver, g.latest, g.st, g.played])).toEqual([
      ['a', '0.9', '1.0', 'update_available', 'pNow'],
      ['b', '2.0', '2.0', 'not_installed', null],
    ]);
  });
});

describe('toGameEntry', () => {
  it('fills the defaults of a bare entry', () => {
    const entry = toGameEntry(catalogueGame('x', { download: undefined }));
    expect(entry).toEqual<GameEntry>({
      id: 'x', cat: [], tags: [], events: [], size: 0, ver: '1.0', latest: '1.0', st: 'not_installed', dev: '',
      featured: false, fresh: false, beta: false, played: null, art: DEFAULT_ART,
    });
  });

  it('reads the patch in gigabytes, an absent patch size as 0', () => {
    expect(toGameEntry(catalogueGame('x', { patch: { fromVersion: '0.9', size: 5e8 } }))).toMatchObject({ patchSize: 0.5, patchFrom: '0.9' });
    expect(toGameEntry(catalogueGame('x', { patch: { fromVersion: '0.9' } }))).toMatchObject({ patchSize: 0 });
  });

  it.each([
    ['https://img.example/h.png', 'url("https://img.example/h.png") center/cover no-repeat'],
    ['HTTP://img.example/h.png', 'url("HTTP://img.example/h.png") center/cover no-repeat'],
    ['https://x/a") , url("https://evil/b', 'url("https://x/a\\") , url(\\"https://evil/b") center/cover no-repeat'],
    ['https://x/a\\b\nc', 'url("https://x/a\\\\b\\a c") center/cover no-repeat'],
    ['javascript:alert(1)', undefined],
    ['/local.png', undefined],
    [undefined, undefined],
  ])('hero %j gives %j', (address, background) => {
    expect(heroBackground(address)).toBe(background);
    expect(toGameEntry(catalogueGame('x', { hero: address })).hero).toBe(background);
  });
});

describe('installed states', () => {
  const games = [
    gameEntry('equal', { latest: '1.2' }),
    gameEntry('older', { latest: '1.3' }),
    gameEntry('newer', { latest: '1.3' }),
    gameEntry('padded', { latest: '1.0.0' }),
    gameEntry('was-installed', { st: 'installed' }),
    gameEntry('was-updatable', { st: 'update_available' }),
    gameEntry('failed', { st: 'failed' }),
    gameEntry('queued', { st: 'queued' }),
  ];
  const records = [
    { id: 'equal', name: 'E', version: '1.2' },
    { id: 'older', name: 'O', version: '1.2' },
    { id: 'newer', name: 'N', version: '2.0' },
    { id: 'padded', name: 'P', version: '1.0' },
  ];

  it('compares versions as text; a vanished record clears only installed states', () => {
    expect(withInstalledStates(games, records).map((g) => [g.id, g.ver, g.st])).toEqual([
      ['equal', '1.2', 'installed'],
      ['older', '1.2', 'update_available'],
      ['newer', '2.0', 'update_available'],
      ['padded', '1.0', 'update_available'],
      ['was-installed', '1.0', 'not_installed'],
      ['was-updatable', '1.0', 'not_installed'],
      ['failed', '1.0', 'failed'],
      ['queued', '1.0', 'queued'],
    ]);
  });

  it('syncs only inside the desktop app, and a failed read changes nothing', async () => {
    const store = createGamesStore({ ...createGamesStore().state, games });
    const listInstalledGames = vi.fn(async () => records);
    await syncInstalledStates({ store, isDesktopApp: () => false, listInstalledGames });
    expect(listInstalledGames).not.toHaveBeenCalled();
    await syncInstalledStates({ store, isDesktopApp: () => true, listInstalledGames });
    expect(store.state.games[0].st).toBe('installed');
    const before = store.state;
    await syncInstalledStates({ store, isDesktopApp: () => true, listInstalledGames: async () => Promise.reject('The library folder is not readable.') });
    expect(store.state).toBe(before);
  });
});

describe('isDownloadable', () => {
  it.each([
    ['https://cdn.example/a.zip', true],
    ['HTTPS://cdn.example/a.zip', true],
    ['Http://cdn.example/a.zip', true],
    ['ftp://cdn.example/a.zip', false],
    ['https:/cdn.example/a.zip', false],
    [' https://cdn.example/a.zip', false],
    ['https://placeholder.zolvex.invalid/a.zip', false],
    ['', false],
    [undefined, false],
  ])('%j → %s', (url, ok) => {
    expect(isDownloadable({ download: url === undefined ? undefined : { url } }, 'placeholder.zolvex.invalid')).toBe(ok);
  });

  it("refuses the build's placeholder host by default", () => {
    expect(isDownloadable({ download: { url: `https://${PLACEHOLDER_CDN_HOST}/a.zip` } })).toBe(false);
    expect(isDownloadable({ download: { url: 'https://elsewhere.example/a.zip' } })).toBe(true);
  });
});

describe('toInstallManifest', () => {
  it('sends the install fields only, with defaults for a missing size, digest and patch', () => {
    const m = catalogueGame('a', { download: { url: 'https://x/a.zip' }, files: { url: 'f' }, tags: ['t'] });
    expect(toInstallManifest(m)).toEqual({
      id: 'a', name: 'Game a', version: '1.0', executable: 'a.exe',
      download: { url: 'https://x/a.zip', size: 0, sha256: '' }, patch: null,
    });
    expect(toInstallManifest(catalogueGame('a', { patch: { fromVersion: '0.9', url: 'https://x/p' } })).patch).toEqual({
      fromVersion: '0.9', url: 'https://x/p', size: 0, sha256: '',
    });
  });
});

describe('badgeSignal', () => {
  const g = (beta: boolean, fresh: boolean, events: string[]) => gameEntry('x', { beta, fresh, events });
  it.each([
    { name: 'no games', games: [], signal: { beta: false, fresh: false, events: false } },
    { name: 'all beta and fresh, same events', games: [g(true, true, ['Gifts', 'Likes']), g(true, true, ['Likes', 'Gifts'])], signal: { beta: false, fresh: false, events: false } },
    { name: 'one not beta', games: [g(true, false, []), g(true, false, []), g(false, false, [])], signal: { beta: true, fresh: true, events: false } },
    { name: 'different event sets', games: [g(false, true, ['Gifts']), g(false, false, ['Gifts', 'Likes'])], signal: { beta: true, fresh: true, events: true } },
  ])('$name', ({ games, signal }) => {
    expect(badgeSignal(games)).toEqual(signal);
  });
});

describe('labels', () => {
  it.each([
    ['runner', 'Runner'],
    ['3d', '3D'],
    ['one-button', 'One button'],
    ['chat-controlled', 'Chat-controlled'],
    ['unknown-tag', 'unknown-tag'],
    ['constructor', 'constructor'],
  ])('tag %s reads %s', (tag, label) => {
    expect(tagLabel(tag, en)).toBe(label);
  });

  it.each([
    ['Gifts', { icon: 'card_giftcard', label: 'Gifts' }],
    ['Shares', { icon: 'share', label: 'Shares' }],
    ['Raids', { icon: 'bolt', label: 'Raids' }],
  ])('event %s', (event, badge) => {
    expect(eventBadge(event, en)).toEqual(badge);
  });

  it.each([
    ['update_available', 'stateUpd', 'warn'],
    ['failed', 'stateFailed', 'bad'],
    ['mystery', 'stateNot', 'faint'],
    ['toString', 'stateNot', 'faint'],
  ])('state %s → %s in %s', (st, key, tone) => {
    expect(stateRow(st)).toEqual({ key, tone });
  });
});

describe('runPrimaryAction', () => {
  it.each([
    { st: 'installed', called: 'launchGame' },
    { st: 'update_available', called: 'updateAll' },
    { st: 'not_installed', called: 'promptInstall' },
    { st: 'failed', called: 'promptInstall' },
  ])('$st runs $called', ({ st, called }) => {
    const deps = { launchGame: vi.fn(), updateAll: vi.fn(), promptInstall: vi.fn(), flash: vi.fn() };
    runPrimaryAction(gameEntry('a', { st }), 'Alpha', en, deps);
    for (const name of ['launchGame', 'updateAll', 'promptInstall'] as const) {
      expect(deps[name].mock.calls.length).toBe(name === called ? 1 : 0);
    }
    if (called === 'updateAll') expect(deps.updateAll).toHaveBeenCalledWith(['a']);
    if (called === 'promptInstall') expect(deps.promptInstall).toHaveBeenCalledWith('a', 'install', en);
    if (called === 'launchGame') {
      deps.launchGame.mock.calls[0][1]();
      expect(deps.flash).toHaveBeenCalledWith('Starting LIVE services for \u2068Alpha\u2069', 'rocket_launch', '#3FBF7F');
    }
  });
});

describe('cardBadge', () => {
  const all = { beta: true, fresh: true, events: true };
  it.each([
    { name: 'an update wins', game: { st: 'update_available', beta: true, fresh: true }, signal: all, badge: 'update' },
    { name: 'beta before new', game: { beta: true, fresh: true }, signal: all, badge: 'beta' },
    { name: 'beta hidden when every game is beta', game: { beta: true, fresh: true }, signal: { ...all, beta: false }, badge: 'fresh' },
    { name: 'nothing to tell apart', game: { beta: true, fresh: true }, signal: { beta: false, fresh: false, events: false }, badge: null },
  ])('$name', ({ game, signal, badge }) => {
    expect(cardBadge(gameEntry('a', game), signal)).toBe(badge);
  });
});
