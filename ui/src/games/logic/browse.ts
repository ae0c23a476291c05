// Searching, filtering and sorting the games list, the tag chips, and the home screen's picks.
import type { Translate } from '../../i18n/translator';
import { HIDDEN_TAGS, primaryActionOf, tagLabel, type PrimaryAction, type Tone } from './catalogue';
import type { GameEntry } from './types';

export type GameSort = 'popular' | 'new' | 'name' | 'size';

/** The chip that shows every game. */
export const ALL_TAG = 'All';

export interface TagChip {
  tag: string;
  label: string;
  count: number;
}

/**
 * "All" and every tag but the hidden ones, sorted by label in the collation of `locale`, each
 * with the number of games that carry it. None for an empty list.
 */
export function tagChips(games: readonly GameEntry[], t: Translate, locale: string): TagChip[] {
  if (games.length === 0) return [];
  const counts = new Map<string, number>();
  for (const game of games) {
    for (const tag of new Set(game.tags)) if (!HIDDEN_TAGS.has(tag)) counts.set(tag, (counts.get(tag) ?? 0) + 1);
  }
  const collator = new Intl.Collator(locale);
  const chips = [...counts].map(([tag, count]) => ({ tag, label: tagLabel(tag, t), count }));
  chips.sort((a, b) => collator.compare(a.label, b.label));
  return [{ tag: ALL_TAG, label: t('all'), count: games.length }, ...chips];
}

/** The tag to filter by: the chosen one while it is still a chip, else "All". */
export function shownTag(tag: string, chips: readonly TagChip[]): string {
  return chips.some((chip) => chip.tag === tag) ? tag : ALL_TAG;
}

/** Whether the trimmed, lower-cased search occurs in the game's title, developer, categories, tags or tag labels. */
export function matchesSearch(game: GameEntry, title: string, search: string, t: Translate): boolean {
  const needle = search.trim().toLowerCase();
  if (needle === '') return true;
  const haystack = [title, game.dev, ...game.cat, ...game.tags, ...game.tags.map((tag) => tagLabel(tag, t))]
    .join(' ')
    .toLowerCase();
  return haystack.includes(needle);
}

export function filterGames(
  games: readonly GameEntry[],
  options: { search: string; tag: string; titleOf: (id: string) => string; t: Translate },
): GameEntry[] {
  const { search, tag, titleOf, t } = options;
  return games.filter(
    (game) => (tag === ALL_TAG || game.tags.includes(tag)) && matchesSearch(game, titleOf(game.id), search, t),
  );
}

/** A stable sort: catalogue order breaks every tie. Names use the default collation. */
export function sortGames(games: readonly GameEntry[], sort: string, titleOf: (id: string) => string): GameEntry[] {
  const list = [...games];
  if (sort === 'name') {
    const collator = new Intl.Collator();
    list.sort((a, b) => collator.compare(titleOf(a.id), titleOf(b.id)));
  } else if (sort === 'size') list.sort((a, b) => b.size - a.size);
  else if (sort === 'new') list.sort((a, b) => Number(b.fresh) - Number(a.fresh));
  else if (sort === 'popular') list.sort((a, b) => Number(b.featured) - Number(a.featured));
  return list;
}

export interface HomeSections {
  hero: GameEntry | null;
  continuePlaying: GameEntry[];
  featured: GameEntry[];
  fresh: GameEntry[];
  all: GameEntry[];
}

/**
 * The home screen's picks: the hero (first featured, else first game), the first four played,
 * up to three featured besides the hero, the first four fresh, and every game. Featured and
 * fresh are empty when their filter picks none or every candidate.
 */
export function homeSections(games: readonly GameEntry[]): HomeSections {
  const hero = games.find((g) => g.featured) ?? games[0] ?? null;
  const others = games.filter((g) => g !== hero);
  const pick = (candidates: readonly GameEntry[], test: (g: GameEntry) => boolean, limit: number) => {
    const picked = candidates.filter(test);
    return picked.length === 0 || picked.length === candidates.length ? [] : picked.slice(0, limit);
  };
  return {
    hero,
    continuePlaying: games.filter((g) => g.played !== null).slice(0, 4),
    featured: pick(others, (g) => g.featured, 3),
    fresh: pick(games, (g) => g.fresh, 4),
    all: [...games],
  };
}

/** Hero button: the states in which it shows the state and opens the downloads screen. */
export const BUSY_STATES: ReadonlySet<string> = new Set(['downloading', 'queued', 'verifying', 'installing', 'updating', 'repairing']);

/** The home hero's LIVE pill by the LIVE state: text key and tone. */
export function livePill(live: string): { key: 'heroReady' | 'heroDeg' | 'heroOff'; tone: Tone } {
  if (live === 'Ready') return { key: 'heroReady', tone: 'good' };
  if (live === 'Degraded') return { key: 'heroDeg', tone: 'warn' };
  return { key: 'heroOff', tone: 'bad' };
}

/** The hero's sub-line key: the ready line, else the bridge's attention line. */
export const heroSubKey = (live: string) => (live === 'Ready' ? 'greetSub' : 'stAttn');

/** The hero button: busy states show the state and open downloads; others run the main action. */
export type HeroButton = { busy: true; st: string; icon: 'hourglass_top' } | { busy: false; action: PrimaryAction; icon: 'play_arrow' | 'download' };

export function heroButton(game: GameEntry): HeroButton {
  if (BUSY_STATES.has(game.st)) return { busy: true, st: game.st, icon: 'hourglass_top' };
  const action = primaryActionOf(game);
  return { busy: false, action, icon: action === 'play' ? 'play_arrow' : 'download' };
}

/** The hero picture's background: a shade over the text side (the start side), then the hero or card art. */
export function heroBackgroundLayers(game: GameEntry, dir: 'ltr' | 'rtl'): string {
  const angle = dir === 'rtl' ? 270 : 90;
  return `linear-gradient(${angle}deg,rgba(8,9,12,0.94) 0%,rgba(8,9,12,0.55) 48%,rgba(8,9,12,0) 100%), ${game.hero ?? game.art}`;
}
