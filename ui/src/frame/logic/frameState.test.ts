import { describe, expect, it } from 'vitest';
import { INITIAL_FRAME_STATE, goBackFrom, navBadges, navigateTo, openDetailOf, withAllRead, withNotification, type FrameState } from './frameState';
import { unreadCount } from './notifications';
import { createWindowStore } from '../../shared/store';

const at = (page: string, extra: Partial<FrameState> = {}): FrameState => ({ ...INITIAL_FRAME_STATE, page, ...extra });
const fixedRandom = () => 0.5;

describe('notify', () => {
  const raise = (state: FrameState, tk: string, arg?: string | number, enabled = true, now = 1_000) =>
    withNotification(state, 'done', tk, enabled, arg, now, fixedRandom);

  it('41 raised in a row keep the newest 40, newest first', () => {
    let state = at('home');
    for (let n = 1; n <= 41; n += 1) state = raise(state, 'gameInstalled', `game ${n}`, true, n * 1000);
    expect(state.notifs).toHaveLength(40);
    expect(state.notifs[0].arg).toBe('game 41');
    expect(state.notifs.at(-1)?.arg).toBe('game 2');
  });

  it('a second gameInstalled for one game leaves only the newer, at the top', () => {
    let state = raise(at('home'), 'gameInstalled', 'Alpha', true, 1_000);
    state = raise(state, 'gameInstalled', 'Beta', true, 2_000);
    state = raise(state, 'gameInstalled', 'Alpha', true, 3_000);
    expect(state.notifs.map((n) => [n.arg, n.id])).toEqual([['Alpha', 3_500], ['Beta', 2_500]]);
  });

  it.each([
    ['a disabled setting stores nothing', false, 0],
    ['an enabled one stores one unread', true, 1],
  ])('%s', (_name, enabled, count) => {
    const state = raise(at('home'), 'newGame', 'Gamma', enabled);
    expect(state.notifs).toHaveLength(count);
    expect(unreadCount(state.notifs)).toBe(count);
  });

  it('the same text with another argument stays; markAllRead leaves no unread', () => {
    let state = raise(at('home'), 'updatesFinished', 3);
    state = raise(state, 'updatesFinished', 4);
    expect(state.notifs).toHaveLength(2);
    expect(unreadCount(withAllRead(state).notifs)).toBe(0);
  });

  it('id is the time in ms plus a whole number below 1000, time is local HH:MM', () => {
    const when = new Date(2026, 0, 5, 7, 4, 30).getTime();
    const [note] = withNotification(at('home'), 'update', 'launcherUpdate', true, '9.9.9', when, () => 0.9999).notifs;
    expect(note.id).toBe(when + 999);
    expect(note.time).toBe('07:04');
  });

  it('two changes made one after another on the store both land (each builds on the newest state)', () => {
    const store = createWindowStore(at('home'));
    const pending = [1, 2].map((n) => Promise.resolve().then(() => store.update((s) => raise(s, 'newGame', `g${n}`))));
    return Promise.all(pending).then(() => expect(store.get().notifs.map((n) => n.arg)).toEqual(['g2', 'g1']));
  });
});

describe('navigation', () => {
  it.each([
    ['detail from the library and back', (s: FrameState) => goBackFrom(openDetailOf(s, 'alpha')), { page: 'library', detail: null, back: 'library' }],
    ['detail from detail keeps the library as the return target',
      (s: FrameState) => openDetailOf(openDetailOf(s, 'alpha'), 'beta'), { page: 'detail', detail: 'beta', back: 'library' }],
    ['and back from there returns to the library',
      (s: FrameState) => goBackFrom(openDetailOf(openDetailOf(s, 'alpha'), 'beta')), { page: 'library', detail: null, back: 'library' }],
    ['navigating away from detail clears the game', (s: FrameState) => navigateTo(openDetailOf(s, 'alpha'), 'games'), { page: 'games', detail: null }],
    ['navigating to detail keeps the game', (s: FrameState) => navigateTo(openDetailOf(s, 'alpha'), 'detail'), { page: 'detail', detail: 'alpha' }],
  ])('%s', (_name, run, expected) => {
    expect(run(at('library'))).toMatchObject(expected);
  });

  it('starts on home with home as the return target', () => {
    expect(INITIAL_FRAME_STATE).toMatchObject({ page: 'home', back: 'home', detail: null, q: '', sort: 'popular', view: 'grid' });
  });
});

describe('navBadges', () => {
  it.each([
    ['nothing in the store yet', {}, { library: 0, downloads: 0 }],
    ['games with an update and downloads plus waiting queue items',
      {
        games: [{ st: 'update_available' }, { st: 'installed' }, { st: 'update_available' }],
        dls: [{}, {}],
        updateQueue: [{ st: 'waiting' }, { st: 'active' }, { st: 'done' }, { st: 'waiting' }],
      },
      { library: 2, downloads: 4 }],
  ])('%s', (_name, state, expected) => {
    expect(navBadges(state as never)).toEqual(expected);
  });
});
