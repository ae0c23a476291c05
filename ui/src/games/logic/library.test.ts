import { describe, expect, it } from 'vitest';
import { badgeSignal } from './catalogue';
import {
  libraryChips,
  libraryList,
  libraryRowButton,
  libraryStateLine,
  libraryTabs,
  shownLibTab,
  showsAllBetaNote,
} from './library';
import { en, gameEntry } from './testSupport';
import type { DownloadEntry, GameEntry, QueueItem } from './types';

const dl = (gid: string, kind: 'install' | 'update', pct = 0): DownloadEntry => ({ gid, kind, pct, sp: 0, st: 'downloading', got: 0 });

const GAMES: GameEntry[] = [
  gameEntry('inst', { st: 'installed' }),
  gameEntry('upd', { st: 'update_available' }),
  gameEntry('new', { st: 'not_installed' }),
  gameEntry('upd-dl', { st: 'queued' }),
  gameEntry('inst-dl', { st: 'queued' }),
  gameEntry('upd2', { st: 'update_available' }),
  gameEntry('failed', { st: 'failed' }),
];
const DLS = [dl('upd-dl', 'update'), dl('inst-dl', 'install')];

describe('library tabs', () => {
  it.each([
    { tab: 'installed', ids: ['upd', 'upd2', 'inst', 'upd-dl'] },
    { tab: 'updates', ids: ['upd', 'upd-dl', 'upd2'] },
    { tab: 'ready', ids: ['new', 'inst-dl'] },
    { tab: 'recent', ids: [] },
  ] as const)('$tab lists $ids', ({ tab, ids }) => {
    expect(libraryList(tab, GAMES, DLS).map((g) => g.id)).toEqual(ids);
  });

  it('shows three tabs until a game is played; a stored recent tab then shows installed', () => {
    const tabs = libraryTabs(GAMES, DLS);
    expect(tabs.map((t) => `${t.id}:${t.count}`)).toEqual(['installed:4', 'updates:3', 'ready:2']);
    expect(shownLibTab('recent', tabs)).toBe('installed');
    expect(shownLibTab('ready', tabs)).toBe('ready');
    const played = GAMES.map((g) => (g.id === 'new' ? { ...g, played: 'pNow' } : g));
    const withRecent = libraryTabs(played, DLS);
    expect(withRecent.map((t) => `${t.id}:${t.count}`)).toEqual(['installed:4', 'updates:3', 'ready:2', 'recent:1']);
    expect(shownLibTab('recent', withRecent)).toBe('recent');
  });

  it.each([
    { name: 'every game beta', games: [gameEntry('a', { beta: true }), gameEntry('b', { beta: true })], note: true },
    { name: 'one game not beta', games: [gameEntry('a', { beta: true }), gameEntry('b')], note: false },
    { name: 'no games', games: [], note: false },
  ])('the all-beta note with $name', ({ games, note }) => {
    expect(showsAllBetaNote(games, badgeSignal(games))).toBe(note);
  });
});

describe('library rows', () => {
  it.each([
    { game: gameEntry('a', { st: 'update_available', ver: '1.2', latest: '1.3' }), line: 'v1.2 → v1.3' },
    { game: gameEntry('a', { st: 'installed', ver: '1.3' }), line: 'Installed · v1.3' },
    { game: gameEntry('a', { st: 'not_installed', ver: '1.3' }), line: 'Not installed · v1.3' },
  ])('state line $line', ({ game, line }) => {
    expect(libraryStateLine(game, en)).toBe(line);
  });

  it('chips: update, beta and new release only where they tell games apart, then four tags by label', () => {
    const game = gameEntry('a', { st: 'update_available', beta: true, fresh: true, tags: ['runner', '3d', 'x', 'waves', 'party'] });
    expect(libraryChips(game, { beta: true, fresh: true, events: false }, en)).toEqual([
      'Update available', 'BETA', 'NEW RELEASE', 'Runner', '3D', 'x', 'Waves',
    ]);
    expect(libraryChips({ ...game, st: 'installed', tags: [] }, { beta: false, fresh: false, events: false }, en)).toEqual([]);
  });

  const waiting: QueueItem = { id: 'a', st: 'waiting' };
  it.each([
    { name: 'running', game: gameEntry('a', { st: 'installed' }), ctx: { running: 'a', download: dl('a', 'update', 40) }, button: { kind: 'stop' } },
    { name: 'a download', game: gameEntry('a', { st: 'update_available' }), ctx: { download: dl('a', 'update', 41.6), queueItem: waiting }, button: { kind: 'progress', percent: 42, disabled: true } },
    { name: 'an active queue item', game: gameEntry('a', { st: 'update_available' }), ctx: { queueItem: { id: 'a', st: 'active' } as QueueItem, launching: 'a' }, button: { kind: 'queue', key: 'qActive', disabled: true } },
    { name: 'a waiting queue item', game: gameEntry('a', { st: 'update_available' }), ctx: { queueItem: waiting }, button: { kind: 'queue', key: 'qWaiting', disabled: true } },
    { name: 'launching', game: gameEntry('a', { st: 'installed' }), ctx: { launching: 'a', queueItem: { id: 'a', st: 'done' } as QueueItem }, button: { kind: 'launching', disabled: false } },
    { name: 'an update', game: gameEntry('a', { st: 'update_available' }), ctx: { launching: 'b' }, button: { kind: 'action', action: 'update', disabled: false } },
    { name: 'installed', game: gameEntry('a', { st: 'installed' }), ctx: { running: 'b' }, button: { kind: 'action', action: 'play', disabled: false } },
    { name: 'not installed', game: gameEntry('a', { st: 'not_installed' }), ctx: {}, button: { kind: 'action', action: 'install', disabled: false } },
    { name: 'failed', game: gameEntry('a', { st: 'failed' }), ctx: { queueItem: { id: 'a', st: 'failed' } as QueueItem }, button: { kind: 'action', action: 'install', disabled: false } },
  ])('button with $name', ({ game, ctx, button }) => {
    expect(libraryRowButton(game, { launching: null, running: null, ...ctx })).toEqual(button);
  });
});
