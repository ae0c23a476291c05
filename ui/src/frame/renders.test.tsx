// The render budget of the signed-in frame over the fake shell bridge, page by tick: a tick
// renders again only what shows its change. A download's bytes move only that download's
// own row (its card, library row or action column); the page's screen, the title bar, the
// header, the update banner and the sidebar stay as they are. A LIVE status poll that finds
// a new event while the LIVE state stays renders none of them.
import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { Session } from '../account/logic/session';
import type { GamesWindowState } from '../games';
import { catalogueGame, gameEntry } from '../games/logic/testSupport';
import type { DownloadEntry } from '../games/logic/types';
import { SHELL_LIVE_DEPS } from '../live/bridge';
import { loadSettings } from '../shared/settings';
import type { WindowStore } from '../shared/store';
import type { WindowParts } from '../shared/windowParts';
import { installFakeBridge, removeFakeBridge } from '../testing/fakeBridge';
import type { FrameState } from './logic/frameState';
import { AppFrame } from './AppFrame';
import { useWindowSetup } from './useWindowSetup';
import { WindowProviders } from './WindowProviders';

const renders = vi.hoisted(() => new Map<string, number>());
const counted = vi.hoisted(
  () =>
    <P,>(name: string, component: (props: P) => unknown) =>
    (props: P) => {
      const row = props as { download?: { gid: string }; game?: { id: string } };
      const id = row.game?.id ?? row.download?.gid;
      const key = id === undefined ? name : `${name}:${id}`;
      renders.set(key, (renders.get(key) ?? 0) + 1);
      return component(props);
    },
);
vi.mock('./TitleBar', async (original) => {
  const m = await original<typeof import('./TitleBar')>();
  return { ...m, TitleBar: counted('TitleBar', m.TitleBar) };
});
vi.mock('./Header', async (original) => {
  const m = await original<typeof import('./Header')>();
  return { ...m, Header: counted('Header', m.Header) };
});
vi.mock('./Sidebar', async (original) => {
  const m = await original<typeof import('./Sidebar')>();
  return { ...m, Sidebar: counted('Sidebar', m.Sidebar) };
});
vi.mock('../update/screens/UpdateBanner', async (original) => {
  const m = await original<typeof import('../update/screens/UpdateBanner')>();
  return { ...m, UpdateBanner: counted('UpdateBanner', m.UpdateBanner) };
});
vi.mock('../games/screens/DownloadCard', async (original) => {
  const m = await original<typeof import('../games/screens/DownloadCard')>();
  return { ...m, DownloadCard: counted('DownloadCard', m.DownloadCard) };
});
vi.mock('../games/screens/DownloadsScreen', async (original) => {
  const m = await original<typeof import('../games/screens/DownloadsScreen')>();
  return { ...m, DownloadsScreen: counted('DownloadsScreen', m.DownloadsScreen) };
});
vi.mock('../games/screens/HomeScreen', async (original) => {
  const m = await original<typeof import('../games/screens/HomeScreen')>();
  return { ...m, HomeScreen: counted('HomeScreen', m.HomeScreen) };
});
vi.mock('../games/screens/GamesScreen', async (original) => {
  const m = await original<typeof import('../games/screens/GamesScreen')>();
  return { ...m, GamesScreen: counted('GamesScreen', m.GamesScreen) };
});
vi.mock('../games/screens/LibraryScreen', async (original) => {
  const m = await original<typeof import('../games/screens/LibraryScreen')>();
  return { ...m, LibraryScreen: counted('LibraryScreen', m.LibraryScreen) };
});
vi.mock('../games/screens/GameDetailScreen', async (original) => {
  const m = await original<typeof import('../games/screens/GameDetailScreen')>();
  return { ...m, GameDetailScreen: counted('GameDetailScreen', m.GameDetailScreen) };
});
vi.mock('../games/screens/GameCard', async (original) => {
  const m = await original<typeof import('../games/screens/GameCard')>();
  return { ...m, GameCard: counted('GameCard', m.GameCard) };
});
vi.mock('../games/screens/LibraryRow', async (original) => {
  const m = await original<typeof import('../games/screens/LibraryRow')>();
  return { ...m, LibraryRow: counted('LibraryRow', m.LibraryRow) };
});
vi.mock('../games/screens/DetailActionColumn', async (original) => {
  const m = await original<typeof import('../games/screens/DetailActionColumn')>();
  return { ...m, DetailActionColumn: counted('DetailActionColumn', m.DetailActionColumn) };
});

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const session = { method: 'email', displayName: 'Mira', avatarUrl: null, sessionToken: 'tk', signedInAt: '2026-01-01T00:00:00Z', tiktokUsername: null } as Session;
const download = (gid: string, got: number): DownloadEntry => ({ gid, kind: 'install', st: 'downloading', pct: (got / 1e9) * 100, sp: 2_000_000, got, total: 1e9 });
const CHROME = ['TitleBar', 'Header', 'UpdateBanner', 'Sidebar'];

type Store = WindowStore<WindowParts>;
const changeGames = (store: Store, change: (games: GamesWindowState) => Partial<GamesWindowState>) =>
  store.update((s) => ({ ...s, games: { ...s.games, ...change(s.games) } }));
const changeFrame = (store: Store, change: Partial<FrameState>) => store.update((s) => ({ ...s, frame: { ...s.frame, ...change } }));

// Each status poll finds one more event in the same room: the LIVE state stays.
let events = 0;
const liveDeps = {
  ...SHELL_LIVE_DEPS,
  queryLiveStatus: async () => ({ providerId: 'tiktok', provider: { state: 'connected', room: 'mira', lastEventAt: Date.now() + (events += 1) } }),
};
let pollStatus: () => Promise<unknown> = async () => {};

let root: Root | null = null;
beforeEach(() => {
  installFakeBridge();
  // The catalogue and the backend stay unreachable: the test is about rendering.
  vi.stubGlobal('fetch', () => Promise.reject(new TypeError('offline')));
});
afterEach(() => {
  act(() => root?.unmount());
  root = null;
  removeFakeBridge();
  vi.unstubAllGlobals();
  renders.clear();
});

/** Mounts the signed-in frame; answers the window's store. */
async function mountFrame(): Promise<Store> {
  let store: Store | null = null;
  function Window() {
    const setup = useWindowSetup({ session, settings: loadSettings(), liveDeps });
    store = setup.store;
    pollStatus = setup.live.refreshLiveStatus;
    return (
      <WindowProviders window={setup} settings={{ settings: loadSettings(), setSettings: () => {} }}>
        <AppFrame session={session} onSessionChange={() => {}} onSignOut={() => {}} language="en" onLanguage={() => {}} />
      </WindowProviders>
    );
  }
  const host = document.createElement('div');
  document.body.append(host);
  root = createRoot(host);
  act(() => root!.render(<Window />));
  await act(async () => {});
  return store!;
}

/** Shows `page` with two games, each downloading, and waits for its screen (a chunk of its own for a game's page). */
async function showDownloading(page: string, screen: string): Promise<Store> {
  const store = await mountFrame();
  const manifests = [catalogueGame('a'), catalogueGame('b')];
  act(() =>
    changeGames(store, () => ({
      catalogueStatus: 'ready',
      catalogueSyncedAt: 1,
      manifests: Object.fromEntries(manifests.map((m) => [m.id, m])),
      games: [gameEntry('a', { st: 'downloading' }), gameEntry('b', { st: 'downloading' })],
      dls: [download('a', 1e6), download('b', 5e6)],
      libTab: 'ready',
    })),
  );
  act(() => changeFrame(store, page === 'detail' ? { page, detail: 'a' } : { page }));
  for (let wait = 0; wait < 250 && !renders.get(screen); wait += 1) await act(() => new Promise((done) => setTimeout(done, 20)));
  return store;
}

/** The renders of each name since `before`, for the names given. */
const extraSince = (before: Map<string, number>, names: string[]) =>
  Object.fromEntries(names.map((name) => [name, (renders.get(name) ?? 0) - (before.get(name) ?? 0)]));

describe('the render budget of the signed-in frame', { timeout: 20_000 }, () => {
  // Page, its screen, the row that shows download a's bytes, the row of download b (if shown),
  // and what download a's row shows after the ticks.
  it.each([
    ['downloads', 'DownloadsScreen', 'DownloadCard:a', 'DownloadCard:b', '501 MB of 1.0 GB'],
    ['home', 'HomeScreen', 'GameCard:a', 'GameCard:b', '50%'],
    ['games', 'GamesScreen', 'GameCard:a', 'GameCard:b', '50%'],
    ['library', 'LibraryScreen', 'LibraryRow:a', 'LibraryRow:b', '50%'],
    ['detail', 'GameDetailScreen', 'DetailActionColumn:a', null, '50%'],
  ])('10 byte ticks of one download on %s render only its own row, 10 times', async (page, screen, ownRow, otherRow, shown) => {
    const store = await showDownloading(page, screen);
    const before = new Map(renders);
    expect(before.get(screen)).toBeGreaterThan(0);
    expect(before.get(ownRow)).toBeGreaterThan(0);

    for (let step = 1; step <= 10; step += 1) {
      act(() => changeGames(store, (s) => ({ dls: [download('a', 1e6 + step * 5e7), s.dls[1]] })));
    }

    const rows = otherRow ? [ownRow, otherRow] : [ownRow];
    const expected = Object.fromEntries([...CHROME, screen, ...rows].map((name) => [name, name === ownRow ? 10 : 0]));
    expect(extraSince(before, [...CHROME, screen, ...rows])).toEqual(expected);
    expect(document.body.textContent).toContain(shown);
  });

  it.each([
    ['home', 'HomeScreen', ['GameCard:a', 'GameCard:b']],
    ['games', 'GamesScreen', ['GameCard:a', 'GameCard:b']],
    ['library', 'LibraryScreen', ['LibraryRow:a', 'LibraryRow:b']],
    ['downloads', 'DownloadsScreen', ['DownloadCard:a', 'DownloadCard:b']],
    ['detail', 'GameDetailScreen', ['DetailActionColumn:a']],
  ])('3 LIVE status polls with a new event on %s render nothing again', async (page, screen, rows) => {
    await showDownloading(page, screen);
    await act(() => pollStatus());
    const before = new Map(renders);
    for (let poll = 0; poll < 3; poll += 1) await act(() => pollStatus());
    const names = [...CHROME, screen, ...rows];
    expect(extraSince(before, names)).toEqual(Object.fromEntries(names.map((name) => [name, 0])));
  });

  // The stream tools' workspace keeps its poll in a hook of its own; these rows join once the
  // poll lives in the window store's tools part.
  it.todo('an unchanged tools poll renders no tool screen again');
  it.todo('a changed tools poll renders only what shows the change');
});
