import { describe, expect, it } from 'vitest';
import { makeTranslator, runtimeKey } from '../../i18n/translator';
import { filterGames, heroBackgroundLayers, heroButton, heroSubKey, homeSections, livePill, shownTag, sortGames, tagChips } from './browse';
import { en, gameEntry } from './testSupport';
import type { GameEntry } from './types';

const TITLES: Record<string, string> = { sky: 'Sky Climb', dash: 'dash Party', orbit: 'Orbit', zen: 'Zen Garden' };
const titleOf = (id: string) => TITLES[id] ?? id;

const GAMES: GameEntry[] = [
  gameEntry('sky', { tags: ['climb', 'runner', 'internal'], dev: 'Kite Works', size: 2, featured: true }),
  gameEntry('dash', { tags: ['runner', 'diagnostic'], cat: ['Arcade'], size: 5, fresh: true }),
  gameEntry('orbit', { tags: ['physics', 'waves'], size: 5, fresh: true, featured: true }),
  gameEntry('zen', { tags: [], size: 1 }),
];

describe('tagChips', () => {
  it('lists All and every visible tag by label, with counts', () => {
    expect(tagChips(GAMES, en, 'en').map((c) => `${c.label}:${c.count}`)).toEqual(['All:4', 'Climb:1', 'Physics:1', 'Runner:2', 'Waves:1']);
  });

  it('sorts by the labels of the language in its own collation', () => {
    const ar = makeTranslator('ar');
    const labels = tagChips(GAMES, ar, ar('locale')).slice(1).map((c) => c.label);
    expect(labels).toEqual([...labels].sort(new Intl.Collator('ar-u-nu-latn').compare));
    expect(labels).toEqual(['physics', 'climb', 'runner', 'waves'].map((tag) => ar(runtimeKey(`tag${tag[0].toUpperCase()}${tag.slice(1)}`))).sort(new Intl.Collator('ar').compare));
  });

  it('gives no chips for an empty list, and a vanished tag falls back to All', () => {
    expect(tagChips([], en, 'en')).toEqual([]);
    const chips = tagChips(GAMES, en, 'en');
    expect(shownTag('runner', chips)).toBe('runner');
    expect(shownTag('internal', chips)).toBe('All');
    expect(shownTag('shooter', chips)).toBe('All');
  });
});

describe('filterGames', () => {
  const ids = (search: string, tag = 'All') => filterGames(GAMES, { search, tag, titleOf, t: en }).map((g) => g.id);
  it.each([
    { search: '', tag: 'All', found: ['sky', 'dash', 'orbit', 'zen'] },
    { search: '  RUN ', tag: 'All', found: ['sky', 'dash'] },
    { search: 'kite', tag: 'All', found: ['sky'] },
    { search: 'arcade', tag: 'All', found: ['dash'] },
    { search: 'garden', tag: 'All', found: ['zen'] },
    { search: 'party', tag: 'All', found: ['dash'] },
    { search: '', tag: 'runner', found: ['sky', 'dash'] },
    { search: 'sky', tag: 'physics', found: [] },
  ])('"$search" with $tag finds $found', ({ search, tag, found }) => {
    expect(ids(search, tag)).toEqual(found);
  });

  it('finds a tag through its label', () => {
    const labelled = [gameEntry('x', { tags: ['3d'] })];
    expect(filterGames(labelled, { search: '3D', tag: 'All', titleOf, t: makeTranslator('ar') }).length).toBe(1);
  });
});

describe('sortGames', () => {
  it.each([
    { sort: 'name', order: ['dash', 'orbit', 'sky', 'zen'] },
    { sort: 'size', order: ['dash', 'orbit', 'sky', 'zen'] },
    { sort: 'new', order: ['dash', 'orbit', 'sky', 'zen'] },
    { sort: 'popular', order: ['sky', 'orbit', 'dash', 'zen'] },
  ])('$sort keeps catalogue order for ties', ({ sort, order }) => {
    expect(sortGames(GAMES, sort, titleOf).map((g) => g.id)).toEqual(order);
  });

  it('leaves the given list alone', () => {
    const copy = [...GAMES];
    sortGames(GAMES, 'name', titleOf);
    expect(GAMES).toEqual(copy);
  });
});

describe('homeSections', () => {
  const ids = (games: GameEntry[]) => games.map((g) => g.id);

  it('picks the first featured game as hero and leaves it out of Featured', () => {
    const s = homeSections(GAMES);
    expect(s.hero?.id).toBe('sky');
    expect(ids(s.featured)).toEqual(['orbit']);
    expect(ids(s.fresh)).toEqual(['dash', 'orbit']);
    expect(ids(s.all)).toEqual(['sky', 'dash', 'orbit', 'zen']);
  });

  it.each([
    { name: 'every game besides the hero featured', games: [gameEntry('a', { featured: true }), gameEntry('b', { featured: true })], featured: [], hero: 'a' },
    { name: 'nothing featured: the first game is the hero', games: [gameEntry('a'), gameEntry('b')], featured: [], hero: 'a' },
    { name: 'at most three featured', games: ['h', 'a', 'b', 'c', 'd', 'e'].map((id) => gameEntry(id, { featured: id !== 'e' })), featured: ['a', 'b', 'c'], hero: 'h' },
  ])('$name', ({ games, featured, hero }) => {
    const s = homeSections(games);
    expect(s.hero?.id).toBe(hero);
    expect(ids(s.featured)).toEqual(featured);
  });

  it('leaves New out when every game is fresh, and shows the first four played', () => {
    const games = ['a', 'b', 'c', 'd', 'e'].map((id) => gameEntry(id, { fresh: true, played: 'pNow' }));
    expect(homeSections(games).fresh).toEqual([]);
    expect(ids(homeSections(games).continuePlaying)).toEqual(['a', 'b', 'c', 'd']);
    expect(homeSections([]).hero).toBeNull();
  });
});

describe('the home hero', () => {
  it.each([
    ['Ready', { key: 'heroReady', tone: 'good' }, 'greetSub'],
    ['Degraded', { key: 'heroDeg', tone: 'warn' }, 'stAttn'],
    ['Attention Needed', { key: 'heroOff', tone: 'bad' }, 'stAttn'],
    ['', { key: 'heroOff', tone: 'bad' }, 'stAttn'],
  ])('LIVE %j', (live, pill, sub) => {
    expect(livePill(live)).toEqual(pill);
    expect(heroSubKey(live)).toBe(sub);
  });

  it.each([
    { st: 'downloading', button: { busy: true, st: 'downloading', icon: 'hourglass_top' } },
    { st: 'queued', button: { busy: true, st: 'queued', icon: 'hourglass_top' } },
    { st: 'repairing', button: { busy: true, st: 'repairing', icon: 'hourglass_top' } },
    { st: 'installed', button: { busy: false, action: 'play', icon: 'play_arrow' } },
    { st: 'update_available', button: { busy: false, action: 'update', icon: 'download' } },
    { st: 'failed', button: { busy: false, action: 'install', icon: 'download' } },
  ])('button of a $st game', ({ st, button }) => {
    expect(heroButton(gameEntry('a', { st }))).toEqual(button);
  });

  it('shades the start side: mirrored in right-to-left, over the hero, else the art', () => {
    const hero = gameEntry('a', { hero: 'url("https://x/h.png") center/cover no-repeat', art: '#111' });
    expect(heroBackgroundLayers(hero, 'ltr')).toMatch(/^linear-gradient\(90deg,.*, url\("https:\/\/x\/h\.png"\) center\/cover no-repeat$/);
    expect(heroBackgroundLayers(hero, 'rtl')).toMatch(/^linear-gradient\(270deg,/);
    expect(heroBackgroundLayers(gameEntry('b', { art: '#111' }), 'ltr').endsWith(', #111')).toBe(true);
  });
});
