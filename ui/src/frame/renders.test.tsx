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
import { json } from '../streamtools/bridge/fetchFake';
import { defaultConfig } from '../streamtools/config';
import { STATE_POLL_MS } from '../streamtools/workspace/useWorkspace';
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

vi.mock('../streamtools/setup/screens/SetupScreen', async (original) => {
  const m = await original<typeof import('../streamtools/setup/screens/SetupScreen')>();
  return { ...m, SetupScreen: counted('SetupScreen', m.SetupScreen) };
});
vi.mock('../streamtools/setup/screens/ConnectionScreen', async (original) => {
  const m = await original<typeof import('../streamtools/setup/screens/ConnectionScreen')>();
  return { ...m, ConnectionScreen: counted('ConnectionScreen', m.ConnectionScreen) };
});
vi.mock('../streamtools/presets/screens/PresetsScreen', async (original) => {
  const m = await original<typeof import('../streamtools/presets/screens/PresetsScreen')>();
  return { ...m, PresetsScreen: counted('PresetsScreen', m.PresetsScreen) };
});
vi.mock('../streamtools/actions/screens/ActionsScreen', async (original) => {
  const m = await original<typeof import('../streamtools/actions/screens/ActionsScreen')>();
  return { ...m, ActionsScreen: counted('ActionsScreen', m.ActionsScreen) };
});
vi.mock('../streamtools/scenes/screens/WidgetsScreen', async (original) => {
  const m = await original<typeof import('../streamtools/scenes/screens/WidgetsScreen')>();
  return { ...m, WidgetsScreen: counted('WidgetsScreen', m.WidgetsScreen) };
});
vi.mock('../streamtools/scenes/screens/ScenesScreen', async (original) => {
  const m = await original<typeof import('../streamtools/scenes/screens/ScenesScreen')>();
  return { ...m, ScenesScreen: counted('ScenesScreen', m.ScenesScreen) };
});
vi.mock('../streamtools/media/screens/MediaScreen', async (original) => {
  const m = await original<typeof import('../streamtools/media/screens/MediaScreen')>();
  return { ...m, MediaScreen: counted('MediaScreen', m.MediaScreen) };
});
vi.mock('../streamtools/voice/screens/VoiceScreen', async (original) => {
  const m = await original<typeof import('../streamtools/voice/screens/VoiceScreen')>();
  return { ...m, VoiceScreen: counted('VoiceScreen', m.VoiceScreen) };
});
vi.mock('../streamtools/voice/screens/ModerationScreen', async (original) => {
  const m = await original<typeof import('../streamtools/voice/screens/ModerationScreen')>();
  return { ...m, ModerationScreen: counted('ModerationScreen', m.ModerationScreen) };
});
vi.mock('../streamtools/rehearsal/screens/RehearsalScreen', async (original) => {
  const m = await original<typeof import('../streamtools/rehearsal/screens/RehearsalScreen')>();
  return { ...m, RehearsalScreen: counted('RehearsalScreen', m.RehearsalScreen) };
});
vi.mock('../streamtools/reports/screens/RecapScreen', async (original) => {
  const m = await original<typeof import('../streamtools/reports/screens/RecapScreen')>();
  return { ...m, RecapScreen: counted('RecapScreen', m.RecapScreen) };
});
vi.mock('../streamtools/reports/screens/DiagnosticsScreen', async (original) => {
  const m = await original<typeof import('../streamtools/reports/screens/DiagnosticsScreen')>();
  return { ...m, DiagnosticsScreen: counted('DiagnosticsScreen', m.DiagnosticsScreen) };
});
vi.mock('../streamtools/workspace/screens/FeedRail', async (original) => {
  const m = await original<typeof import('../streamtools/workspace/screens/FeedRail')>();
  return { ...m, FeedRail: counted('FeedRail', m.FeedRail) };
});
vi.mock('../streamtools/workspace/screens/SidebarFooter', async (original) => {
  const m = await original<typeof import('../streamtools/workspace/screens/SidebarFooter')>();
  return { ...m, SidebarFooter: counted('SidebarFooter', m.SidebarFooter) };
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
  vi.restoreAllMocks();
  localStorage.clear();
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
  const until = Date.now() + 45_000;
  while (!renders.get(screen) && Date.now() < until) await act(() => new Promise((done) => setTimeout(done, 20)));
  return store;
}

/** The stream tools' bridge as the page sees it: what its state poll answers. */
interface ToolsBridge {
  clients: number;
  totals: Record<string, number>;
}

/** A scripted event stream of the live feed. */
class FeedSource {
  static made: FeedSource[] = [];
  onopen: (() => void) | null = null;
  onerror: (() => void) | null = null;
  onmessage: ((event: MessageEvent) => void) | null = null;
  constructor(readonly url: string) {
    FeedSource.made.push(this);
    queueMicrotask(() => this.onopen?.());
  }
  close() {}
  push(data: unknown) {
    this.onmessage?.(new MessageEvent('message', { data: JSON.stringify(data) }));
  }
}

const settle = async () => {
  for (let i = 0; i < 5; i += 1) await act(() => new Promise((done) => setTimeout(done, 10)));
};

// The page's repeating timers while the stream tools are shown: held, each run only when a test runs it.
let intervals = new Map<number, { run: () => void; ms: number }>();
function holdIntervals() {
  intervals = new Map();
  let next = 0;
  vi.spyOn(globalThis, 'setInterval').mockImplementation(((run: () => void, ms = 0) => {
    intervals.set((next += 1), { run, ms });
    return next;
  }) as unknown as typeof setInterval);
  vi.spyOn(globalThis, 'clearInterval').mockImplementation((handle) => void intervals.delete(handle as unknown as number));
}

/** The workspace's next 4-s state poll, answered. */
async function nextToolsPoll() {
  await act(async () => {
    for (const { run, ms } of [...intervals.values()]) if (ms === STATE_POLL_MS) run();
  });
  await settle();
}

/** Shows the stream tools on screen `id` (advanced mode) over a bridge that answers, and waits for `screen`. */
async function showTools(id: string, screen: string) {
  const bridge: ToolsBridge = { clients: 1, totals: { follows: 1, likes: 2, gift_diamonds: 3, gift_count: 1, shares: 0, comments: 4 } };
  const config = defaultConfig('overlay-token-1');
  vi.stubGlobal('fetch', async (url: string) => {
    const { host, pathname } = new URL(url);
    if (host !== '127.0.0.1:21211') throw new TypeError('offline');
    if (pathname === '/overlay/handshake') return json({ httpPort: 21211, token: 'tok' });
    if (pathname === '/overlay/config') return json({ config, sceneUrl: 'http://127.0.0.1:21211/overlay/scene?token=tok' });
    if (pathname === '/overlay/network') return json({ lanAccess: false, urls: [] });
    if (pathname === '/overlay/state') return json({ clients: bridge.clients, totals: bridge.totals, startedAt: 1, resumed: null });
    throw new TypeError('not answered here');
  });
  FeedSource.made = [];
  vi.stubGlobal('EventSource', FeedSource);
  holdIntervals();
  localStorage.setItem('zolvex.streamtools.mode.v1', 'advanced');
  localStorage.setItem('zolvex.streamtools.screen.v1', id);
  const store = await mountFrame();
  act(() => changeFrame(store, { page: 'tools' }));
  // The first screen of a run loads its chunks, which a loaded machine can take many seconds for.
  const until = Date.now() + 45_000;
  while (!(renders.get(screen) && FeedSource.made.length > 0) && Date.now() < until) await act(() => new Promise((done) => setTimeout(done, 20)));
  expect({ shown: Boolean(renders.get(screen)), feedOpen: FeedSource.made.length > 0 }).toEqual({ shown: true, feedOpen: true });
  await settle();
  return { bridge, feed: () => FeedSource.made.at(-1)! };
}

/** The renders of each name since `before`, for the names given. */
const extraSince = (before: Map<string, number>, names: string[]) =>
  Object.fromEntries(names.map((name) => [name, (renders.get(name) ?? 0) - (before.get(name) ?? 0)]));

describe('the render budget of the signed-in frame', { timeout: 60_000 }, () => {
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

  // The stream tools' workspace over a scripted bridge, on each tool screen: three state polls
  // that answer what the last one did, one that brings a second overlay page and new totals,
  // and three live-feed events. Only what shows a change renders: the rail for an event, the
  // sidebar's footer for the overlay pages, the screens that show the poll's numbers or the
  // newest event. The page's repeating timers are held here and only the workspace's poll is
  // run, when the row says (the setup screen's own one-second redraw stays out of the count).
  it.each([
    // screen id, its component, shows the poll's numbers, shows the newest event
    ['setup', 'SetupScreen', true, true],
    ['presets', 'PresetsScreen', false, false],
    ['connection', 'ConnectionScreen', false, false],
    ['actions', 'ActionsScreen', false, false],
    ['tts', 'VoiceScreen', false, false],
    ['widgets', 'WidgetsScreen', false, false],
    ['scenes', 'ScenesScreen', false, false],
    ['media', 'MediaScreen', false, false],
    ['moderation', 'ModerationScreen', false, false],
    ['rehearsal', 'RehearsalScreen', false, false],
    ['recap', 'RecapScreen', false, false],
    ['diagnostics', 'DiagnosticsScreen', true, false],
  ] as const)('tools polls and live-feed events on %s render only what shows them', async (id, screen, showsPoll, showsEvent) => {
    const { bridge, feed } = await showTools(id, screen);
    const names = [...CHROME, screen, 'FeedRail', 'SidebarFooter'];
    const rail = id === 'scenes' ? 0 : 1;
    const expected = (shown: Record<string, number>) => Object.fromEntries(names.map((name) => [name, shown[name] ?? 0]));

    let before = new Map(renders);
    for (let poll = 0; poll < 3; poll += 1) await nextToolsPoll();
    const unchanged = extraSince(before, names);

    before = new Map(renders);
    bridge.clients = 2;
    bridge.totals = { ...bridge.totals, likes: 7 };
    await nextToolsPoll();
    const changed = extraSince(before, names);

    before = new Map(renders);
    for (let event = 1; event <= 3; event += 1) await act(async () => feed().push({ type: 'chat', line: { text: `hello ${event}` } }));
    const events = extraSince(before, names);

    expect({ unchanged, changed, events }).toEqual({
      unchanged: expected({}),
      changed: expected({ SidebarFooter: 1, [screen]: showsPoll ? 1 : 0 }),
      events: expected({ FeedRail: 3 * rail, [screen]: showsEvent ? 3 : 0 }),
    });
  });
});
