import { describe, expect, it, vi } from 'vitest';
import { GAME_DETAIL } from '../../i18n/families/gameDetail';
import { addLaterFamily, makeTranslator } from '../../i18n/translator';
import { chooseMoveFolder, moveGame, verifyGame } from './detailActions';
import { detailFacts, formatDetailDate, infoRows, verifyBody } from './detail';
import { createGamesStore, INITIAL_GAMES_STATE, shownTitle, titleOf, type CatalogueGame, type GameEntry } from './types';

addLaterFamily(GAME_DETAIL);
const en = makeTranslator('en');

describe('formatDetailDate', () => {
  it.each([
    { value: '2025-03-14', locale: 'en', text: 'Mar 14, 2025' },
    { value: '2025-03-14', locale: 'tr', text: '14 Mar 2025' },
    { value: '2025-03-14', locale: 'pt-BR', text: '14 de mar. de 2025' },
    { value: '2025-13-40', locale: 'en', text: '2025-13-40' },
    { value: '2025-02-30', locale: 'en', text: '2025-02-30' },
    { value: '2025-02-29', locale: 'en', text: '2025-02-29' },
    { value: '2024-02-29', locale: 'en', text: 'Feb 29, 2024' },
    { value: '2025-04-31T10:00:00Z', locale: 'en', text: '2025-04-31T10:00:00Z' },
    { value: '2025-03-14T12:00:00Z', locale: 'en', text: 'Mar 14, 2025' },
    { value: 'Feb 30 2025', locale: 'en', text: 'Feb 30 2025' },
    { value: 'yesterday', locale: 'en', text: 'yesterday' },
    { value: 'soon', locale: 'es', text: 'soon' },
    { value: '2025-03-14', locale: 'not a locale!', text: '2025-03-14' },
  ])('$value in $locale reads "$text"', ({ value, locale, text }) => {
    expect(formatDetailDate(value, locale)).toBe(text);
  });

  it('writes Arabic dates with Latin digits', () => {
    const text = formatDetailDate('2025-03-14', 'ar-u-nu-latn');
    expect(text).toMatch(/14/);
    expect(text).toMatch(/2025/);
    expect(text).not.toMatch(/[\u0660-\u0669]/);
  });

  it('keeps a date-only text on its day whatever the time zone', () => {
    // 00:00 UTC is the evening before west of Greenwich: formatted in UTC it stays the 1st.
    expect(formatDetailDate('2025-01-01', 'en')).toBe('Jan 1, 2025');
  });
});

describe('a title from outside', () => {
  it.each([
    ['an override', 'Pic\u202Egnp.exe', 'Picgnp.exe'],
    ['a stray isolate end', 'Sky\u2069 Climb', 'Sky Climb'],
    ['an Arabic name', 'لعبة الفضاء', 'لعبة الفضاء'],
  ])('%s is shown without bidi controls, the catalogue keeps it', (_, name, shown) => {
    const manifests = { pic: { id: 'pic', name } as CatalogueGame };
    expect(titleOf(manifests, 'pic')).toBe(shown);
    expect(shownTitle({ manifests: {}, games: [{ id: 'pic', name } as GameEntry] }, 'pic')).toBe(shown);
    expect(manifests.pic.name).toBe(name);
  });
});

const game = (fields: Partial<GameEntry>): GameEntry => ({
  id: 'sky', cat: [], tags: [], events: [], size: 1.2, ver: '1.2', latest: '1.3', st: 'installed', dev: 'Kite Works',
  featured: false, fresh: false, beta: false, played: null, art: 'none', ...fields,
});

describe('infoRows', () => {
  const rows = (g: GameEntry, m: Record<string, unknown> = {}) =>
    infoRows(g, detailFacts({ id: 'sky', name: 'Sky', version: '1.3', executable: '', ...m } as CatalogueGame), en).map((r) => `${r.label}=${r.value}`);

  it.each([
    {
      name: 'a patch from the installed version',
      g: game({ st: 'update_available', patchFrom: '1.2', patchSize: 0.35 }),
      rows: ['Developer=Kite Works', 'Version=1.2', 'Latest version=1.3', 'Update size=350 MB  (full 1.2 GB)'],
    },
    {
      name: 'a patch from another version',
      g: game({ st: 'update_available', patchFrom: '1.1', patchSize: 0.35 }),
      rows: ['Developer=Kite Works', 'Version=1.2', 'Latest version=1.3', 'Download size=1.2 GB'],
    },
    {
      name: 'a game not installed',
      g: game({ st: 'not_installed', ver: '1.3' }),
      rows: ['Developer=Kite Works', 'Latest version=1.3', 'Download size=1.2 GB'],
    },
  ])('$name', ({ g, rows: expected }) => {
    expect(rows(g)).toEqual(expected);
  });

  it('adds the space and the release date when the catalogue has them', () => {
    expect(rows(game({ st: 'installed' }), { installSize: 3.1e9, releaseDate: '2025-03-14' }).slice(-2)).toEqual(['Space required=3.1 GB', 'Released=Mar 14, 2025']);
  });
});

describe('detailFacts', () => {
  it('keeps web screenshots, the first five notes, a trimmed description and the exact play style', () => {
    const facts = detailFacts({
      id: 'sky', name: 'Sky', version: '1', executable: '',
      screenshots: ['https://a/1.png', 'javascript:alert(1)', 'http://a/2.png', 7],
      description: '  Line one\nLine two  ',
      patchNotes: [1, 2, 3, 4, 5, 6].map((v) => ({ version: `1.${v}` })).concat([{ title: 'no version' } as never]),
      playStyle: 'Automatic',
    } as CatalogueGame);
    expect(facts.screenshots).toEqual(['https://a/1.png', 'http://a/2.png']);
    expect(facts.description).toBe('Line one\nLine two');
    expect(facts.notes.map((n) => n.version)).toEqual(['1.1', '1.2', '1.3', '1.4', '1.5']);
    expect(facts.automatic).toBe(false);
    expect(detailFacts({ playStyle: 'automatic' } as never).automatic).toBe(true);
  });
});

describe('verifyBody', () => {
  const problems = (n: number) => Array.from({ length: n }, (_, i) => ({ kind: i % 2 ? 'missing' : 'damaged', path: `data/file${i + 1}.pak` }));
  it('lists six of seven problems and "…"', () => {
    expect(verifyBody({ problems: problems(7) }, en)).toBe(
      '7 file(s) damaged or missing.\n\ndamaged: data/file1.pak\nmissing: data/file2.pak\ndamaged: data/file3.pak\nmissing: data/file4.pak\ndamaged: data/file5.pak\nmissing: data/file6.pak\n…',
    );
  });
  it('lists all of six without "…"', () => {
    expect(verifyBody({ problems: problems(6) }, en).split('\n')).toHaveLength(8);
  });
});

describe('the page actions', () => {
  it('verifies with the raw catalogue entry, files included; none without an entry', async () => {
    const m = { id: 'sky', name: 'Sky', version: '1', executable: '', files: [{ path: 'a', sha256: 'b' }] } as CatalogueGame;
    const store = createGamesStore({ ...INITIAL_GAMES_STATE, manifests: { sky: m } });
    const verifyGameFiles = vi.fn(async () => ({ checked: 1, ok: true, problems: [] }));
    await verifyGame('sky', { store, verifyGameFiles });
    expect(verifyGameFiles).toHaveBeenCalledWith(m);
    expect(await verifyGame('orbit', { store, verifyGameFiles })).toBeNull();
  });

  it.each([
    { answer: '/games/new/sky', synced: 99, toasts: [['/games/new/sky', 'folder']], failures: [] },
    { answer: '', synced: null, toasts: [], failures: [] },
    { answer: null, synced: null, toasts: [], failures: [] },
    { answer: 'reject', synced: null, toasts: [], failures: ['Sky Climb is running. Close it before moving it.'] },
  ])('a move answering $answer', async ({ answer, synced, toasts, failures }) => {
    const store = createGamesStore({ ...INITIAL_GAMES_STATE, libraryPath: '/games' });
    const flash = vi.fn();
    const showFailure = vi.fn();
    const moveInstalledGame = async () => (answer === 'reject' ? Promise.reject('Sky Climb is running. Close it before moving it.') : answer);
    expect(await moveGame('sky', '/games/new', { store, flash, showFailure, moveInstalledGame, now: () => 99 })).toBe(answer === 'reject' ? null : answer);
    expect(store.state.catalogueSyncedAt).toBe(synced);
    expect(store.state.libraryPath).toBe('/games');
    expect(flash.mock.calls).toEqual(toasts);
    expect(showFailure.mock.calls).toEqual(failures.map((text) => [text]));
  });

  // A null from the dialog is a cancel; only a dialog that cannot open asks in the page's own field.
  it.each([
    { picked: '/mnt/b', typed: null, folder: '/mnt/b', asked: false },
    { picked: null, typed: '/mnt/c', folder: null, asked: false },
    { picked: 'reject', typed: '/mnt/c', folder: '/mnt/c', asked: true },
    { picked: 'reject', typed: '  ', folder: null, asked: true },
    { picked: 'reject', typed: null, folder: null, asked: true },
  ])('the folder dialog answering $picked', async ({ picked, typed, folder, asked }) => {
    const store = createGamesStore({ ...INITIAL_GAMES_STATE, libraryPath: '/games' });
    const askFolder = vi.fn(async () => typed);
    const pickFolder = vi.fn(async () => (picked === 'reject' ? Promise.reject('no dialog') : picked));
    const getLibraryPath = vi.fn(async () => '/native');
    expect(await chooseMoveFolder('Move to another folder', 'Move', { store, getLibraryPath, pickFolder, askFolder })).toBe(folder);
    expect(pickFolder).toHaveBeenCalledWith('Move to another folder', '/games');
    expect(askFolder.mock.calls).toEqual(asked ? [['Move to another folder', '/games', 'Move']] : []);
  });

  it.each([
    { known: '/games', native: async () => '/native', startIn: '/games' },
    { known: null, native: async () => '/native', startIn: '/native' },
    { known: null, native: async () => Promise.reject('no library'), startIn: null },
    { known: null, native: async () => '', startIn: null },
  ])('the move starts in $startIn with the games area knowing $known', async ({ known, native, startIn }) => {
    const store = createGamesStore({ ...INITIAL_GAMES_STATE, libraryPath: known });
    const pickFolder = vi.fn(async () => null);
    await chooseMoveFolder('Move to another folder', 'Move', { store, getLibraryPath: native, pickFolder, askFolder: async () => null });
    expect(pickFolder).toHaveBeenCalledWith('Move to another folder', startIn);
  });
});
