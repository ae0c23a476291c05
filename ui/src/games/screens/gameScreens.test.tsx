import { TranslatorProvider } from '../../i18n/TranslatorContext';
import { act } from 'react';
import { describe, expect, it, vi } from 'vitest';
import { THEME } from '../../theme/theme';
import type { GamesApi } from '../logic/gamesApi';
import { catalogueGame, en } from '../logic/testSupport';
import { toGameEntry } from '../logic/catalogue';
import { INITIAL_GAMES_STATE, type DownloadEntry, type GameEntry, type GamesState } from '../logic/types';
import { DownloadsScreen } from './DownloadsScreen';
import { GamesScreen } from './GamesScreen';
import { HomeScreen } from './HomeScreen';
import { LibraryScreen } from './LibraryScreen';
import { render } from '../../testing/render';

const fakeApi = () =>
  ({
    primaryAction: vi.fn(),
    pauseResume: vi.fn(),
    cancelDownload: vi.fn(),
    stopGame: vi.fn(),
    updateAll: vi.fn(),
    cancelQueue: vi.fn(),
    clearQueue: vi.fn(),
    retryQueued: vi.fn(),
    removeFromQueue: vi.fn(),
    loadCatalogue: vi.fn(async () => true),
  }) as unknown as GamesApi;

function stateOf(games: [string, Partial<GameEntry>, Record<string, unknown>?][], extra: Partial<GamesState> = {}): GamesState {
  const manifests = games.map(([id, , fields]) => catalogueGame(id, { name: `Game ${id}`, ...fields }));
  return {
    ...INITIAL_GAMES_STATE,
    manifests: Object.fromEntries(manifests.map((m) => [m.id, m])),
    games: manifests.map((m, i) => ({ ...toGameEntry(m), ...games[i][1] })),
    catalogueSyncedAt: 1,
    catalogueStatus: 'ready',
    ...extra,
  };
}

const base = (state: GamesState, api = fakeApi()) => ({ state, api, t: en, navigate: vi.fn(), openDetail: vi.fn() });
const buttons = (el: HTMLElement) => [...el.querySelectorAll('button')];
const buttonNamed = (el: HTMLElement, text: string) => buttons(el).find((b) => b.textContent?.trim() === text);
const click = (button: Element | undefined) => act(() => (button as HTMLButtonElement).click());

describe('HomeScreen hero button', () => {
  it.each([
    { st: 'downloading', label: 'hourglass_topDownloading' },
    { st: 'queued', label: 'hourglass_topQueued' },
    { st: 'verifying', label: 'hourglass_topVerifying' },
    { st: 'updating', label: 'hourglass_topUpdating' },
  ])('shows the state and opens downloads while $st', ({ st, label }) => {
    const props = base(stateOf([['a', { st, featured: true }]]));
    const el = render(<TranslatorProvider value={en}><HomeScreen {...props} live="Ready" displayName="Mira" /></TranslatorProvider>);
    const hero = el.querySelector('[data-testid=hero]') as HTMLElement;
    click(buttonNamed(hero, label));
    expect(props.navigate).toHaveBeenCalledWith('downloads');
    expect(props.api.primaryAction).not.toHaveBeenCalled();
  });

  it.each([
    { st: 'installed', label: 'play_arrowPlay Game b' },
    { st: 'update_available', label: 'downloadUpdate Game b' },
    { st: 'not_installed', label: 'downloadInstall Game b' },
  ])('runs the main action of the first featured game when $st', ({ st, label }) => {
    const props = base(stateOf([['a', {}], ['b', { st, featured: true }]]));
    const el = render(<TranslatorProvider value={en}><HomeScreen {...props} live="Off" displayName="Mira" /></TranslatorProvider>);
    click(buttonNamed(el.querySelector('[data-testid=hero]') as HTMLElement, label));
    expect(props.api.primaryAction).toHaveBeenCalledWith(expect.objectContaining({ id: 'b' }), 'Game b', en);
  });
});

describe('GamesScreen tag', () => {
  it.each([
    { tag: 'gone', reset: true },
    { tag: 'runner', reset: false },
    { tag: 'All', reset: false },
  ])('a chosen tag $tag resets to All: $reset', ({ tag, reset }) => {
    const setTag = vi.fn();
    const props = base(stateOf([['a', {}, { tags: ['runner'] }], ['b', {}, { tags: ['party'] }]]));
    render(<GamesScreen {...props} q="" setQ={vi.fn()} sort="popular" view="grid" tag={tag} setTag={setTag} />);
    expect(setTag.mock.calls).toEqual(reset ? [['All']] : []);
  });
});

describe('DownloadsScreen', () => {
  const entry = (gid: string, st: DownloadEntry['st'], kind: DownloadEntry['kind'] = 'install'): DownloadEntry => ({ gid, kind, st, pct: 30, sp: 0, got: 1, total: 10 });

  it('lists a verifying download as current without a pause button, queued ones under Up next, and pauses every own entry not paused', () => {
    const state = stateOf([['a', {}], ['b', {}], ['c', {}], ['d', {}]], {
      dls: [entry('a', 'downloading'), entry('b', 'verifying'), entry('c', 'queued'), entry('d', 'downloading', 'update')],
      updateQueue: [{ id: 'd', st: 'active' }],
    });
    const props = base(state);
    const el = render(<DownloadsScreen {...props} />);
    const [current, next] = [...el.querySelectorAll('section')].slice(1);
    expect(current.textContent).toContain('Current download');
    expect(current.textContent).toContain('Game b');
    expect(current.textContent).not.toContain('Game d');
    expect(current.querySelectorAll('button[aria-label=Pause]').length).toBe(1);
    expect(current.querySelectorAll('button[aria-label="Cancel download"]').length).toBe(2);
    expect(next.textContent).toContain('Up next');
    expect(next.textContent).toContain('Game c');
    click(buttonNamed(el, 'pausePause all'));
    expect(vi.mocked(props.api.pauseResume).mock.calls.map(([id]) => id)).toEqual(['a', 'b', 'c']);
  });

  it('shows the empty state with Browse games when nothing downloads or waits', () => {
    const props = base(stateOf([['a', {}]]));
    const el = render(<DownloadsScreen {...props} />);
    expect(el.textContent).toContain('No active downloads');
    click(buttonNamed(el, 'Browse games'));
    expect(props.navigate).toHaveBeenCalledWith('games');
  });
});

describe('a catalogue that has not loaded', () => {
  const screens = {
    home: (props: ReturnType<typeof base>) => <HomeScreen {...props} live="Ready" displayName="Ana" />,
    games: (props: ReturnType<typeof base>) => <GamesScreen {...props} q="" setQ={vi.fn()} sort="popular" view="grid" tag="All" setTag={vi.fn()} />,
  };
  it.each([
    { screen: 'home' as const, status: 'failed' as const },
    { screen: 'games' as const, status: 'failed' as const },
    { screen: 'home' as const, status: 'loading' as const },
    { screen: 'games' as const, status: 'loading' as const },
  ])('$screen shows the $status state and no game or filter text', ({ screen, status }) => {
    const props = base(stateOf([['a', { st: 'installed', name: 'Alpha' }]], { catalogueSyncedAt: null, catalogueStatus: status, manifests: {} }));
    const el = render(screens[screen](props));
    expect(el.textContent).not.toContain('No games match your filters');
    expect(el.textContent).not.toContain('Alpha');
    if (status === 'loading') {
      expect(el.querySelector('[role=status]')?.textContent).toContain('Loading games…');
      return;
    }
    expect(el.querySelector('[role=alert]')?.textContent).toContain('The game catalogue could not be loaded. Check your connection.');
    click(buttonNamed(el, 'Try again'));
    expect(props.api.loadCatalogue).toHaveBeenCalledOnce();
  });

  it('the library lists the installed records with their name and folder', () => {
    const props = base(
      stateOf([], { catalogueSyncedAt: null, catalogueStatus: 'failed', games: [{ ...toGameEntry(catalogueGame('a')), name: 'Alpha', folder: '/games/Alpha', st: 'installed' }] }),
    );
    const el = render(<LibraryScreen {...props} setLibTab={vi.fn()} flash={vi.fn()} />);
    expect(el.textContent).toContain('Alpha');
    expect(el.querySelector('[data-testid=row-folder]')?.textContent).toBe('/games/Alpha');
    expect(el.textContent).not.toContain('Your library is ready.');
  });
});

describe('LibraryScreen', () => {
  it('shows installed for a recent tab without played games, and Stop game closes with the warning toast', () => {
    const flash = vi.fn();
    const props = base(stateOf([['a', { st: 'installed' }], ['b', {}]], { running: 'a', libTab: 'recent' }));
    const el = render(<LibraryScreen {...props} setLibTab={vi.fn()} flash={flash} />);
    const strip = el.querySelector('[role=group][aria-label]') as HTMLElement;
    expect(buttons(strip).map((b) => [b.textContent, b.getAttribute('aria-pressed')])).toEqual([
      ['Installed1', 'true'],
      ['Updates0', 'false'],
      ['Ready to install1', 'false'],
    ]);
    click(buttonNamed(el, 'stopStop game'));
    expect(props.api.stopGame).toHaveBeenCalledWith('a');
    expect(flash).toHaveBeenCalledWith('\u2068Game a\u2069 · Game closed — session saved', 'stop_circle', THEME.warn);
  });

  it('shows Stop on every running game; each stops its own game and the toast names it', () => {
    const flash = vi.fn();
    const props = base(stateOf([['a', { st: 'installed' }], ['b', { st: 'installed' }], ['c', { st: 'installed' }]], { running: 'b', runningIds: ['a', 'b'] }));
    const el = render(<LibraryScreen {...props} setLibTab={vi.fn()} flash={flash} />);
    const stops = buttons(el).filter((b) => b.textContent === 'stopStop game');
    expect(stops).toHaveLength(2);
    click(stops[0]);
    expect(props.api.stopGame).toHaveBeenCalledWith('a');
    expect(flash).toHaveBeenCalledWith('\u2068Game a\u2069 · Game closed — session saved', 'stop_circle', THEME.warn);
  });

  it('a game whose update failed stays under Installed with the failure and Retry', () => {
    const props = base(stateOf([['a', { st: 'update_available', ver: '0.9', updateFailure: 'Disk full.' }]]));
    const el = render(<LibraryScreen {...props} setLibTab={vi.fn()} flash={vi.fn()} />);
    expect(el.querySelector('[data-testid=row-update-failure]')?.textContent).toBe('Disk full.');
    expect(el.querySelector('[data-testid=row-update-failure]')?.getAttribute('dir')).toBe('auto');
    click(buttonNamed(el, 'Retry'));
    expect(props.api.primaryAction).toHaveBeenCalled();
  });
});
