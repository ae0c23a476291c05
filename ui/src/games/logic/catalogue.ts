// The game catalogue: fetching it from the game host, the view records the screens show, their
// install states, and the small tables (states, tags, events) every game screen reads.
import { GAME_HOST, PLACEHOLDER_CDN_HOST } from '../../shared/config';
import type { Fetch } from '../../shared/timedFetch';
import { installManifestFrom } from './installManifest';
import type { InstalledGame } from '../../native/records';
import { STORAGE_KEYS } from '../../shared/storageKeys';
import { readStored, writeStored } from '../../shared/storage';
import type { TextKey, Translate } from '../../i18n/translator';
import { isolated } from '../../shared/isolatedText';
import { THEME } from '../../theme/theme';
import { parseCatalogue } from './catalogueSchema';
import type { CatalogueGame, GameEntry, GamesFeedback, GamesState, GamesStore } from './types';

/** The catalogue's path below the game host. */
export const CATALOGUE_PATH = '/api/games';

export const DEFAULT_ART = 'linear-gradient(140deg,#2A303C,#12141A)';


/** Fetches and reads the catalogue; null on any failure (status, body, network). */
async function fetchCatalogue(fetcher: Fetch, gameHost: string, init?: RequestInit): Promise<CatalogueGame[] | null> {
  try {
    const response = await fetcher(`${gameHost}${CATALOGUE_PATH}`, init);
    if (!response.ok) return null;
    return parseCatalogue(await response.json());
  } catch {
    return null;
  }
}

/** The state after a successful fetch: the id map, the sync time and the rebuilt list. */
function withCatalogue(state: GamesState, catalogue: CatalogueGame[], now: number): GamesState {
  const previous = new Map(state.games.map((g) => [g.id, g]));
  return {
    ...state,
    catalogueSyncedAt: now,
    catalogueStatus: 'ready',
    manifests: Object.fromEntries(catalogue.map((m) => [m.id, m])),
    games: catalogue.map((m) => toGameEntry(m, previous.get(m.id))),
  };
}

export interface CatalogueDeps {
  store: GamesStore;
  fetch: Fetch;
  /** Origin of the game host; the build's when not given. */
  gameHost?: string;
  now?: () => number;
}

/**
 * The load at start and its retries: until a catalogue has come once, the status says whether a
 * load runs or the last one failed; a failure changes nothing else. Answers whether it loaded.
 */
export async function loadCatalogue({ store, fetch, gameHost = GAME_HOST, now = Date.now }: CatalogueDeps): Promise<boolean> {
  store.update((state) => (state.catalogueStatus === 'ready' ? state : { ...state, catalogueStatus: 'loading' }));
  const catalogue = await fetchCatalogue(fetch, gameHost);
  if (catalogue) store.update((state) => withCatalogue(state, catalogue, now()));
  else store.update((state) => (state.catalogueStatus === 'ready' ? state : { ...state, catalogueStatus: 'failed' }));
  return catalogue !== null;
}

/** A game known only from its installed record: what the record tells (name, version, folder). */
export function recordEntry(record: InstalledGame, previous?: GameEntry): GameEntry {
  return {
    id: record.id,
    name: record.name,
    ...(record.install_path !== undefined && { folder: record.install_path }),
    cat: [],
    tags: [],
    events: [],
    size: 0,
    ver: record.version,
    latest: record.version,
    st: 'installed',
    dev: '',
    featured: false,
    fresh: false,
    beta: false,
    played: previous?.played ?? null,
    art: DEFAULT_ART,
  };
}

/** Before any catalogue has loaded, the installed records are the games the library lists. */
export function withRecordGames(state: GamesState, records: readonly InstalledGame[]): GamesState {
  if (state.catalogueSyncedAt !== null) return state;
  const previous = new Map(state.games.map((g) => [g.id, g]));
  return { ...state, games: records.map((r) => recordEntry(r, previous.get(r.id))) };
}

/**
 * Fetches the catalogue again, bypassing the cache, and answers the id map ({} on failure).
 * Games not in the stored seen list raise newGame, but only once that list exists.
 */
export async function refreshCatalogue(
  deps: CatalogueDeps & { feedback: Pick<GamesFeedback, 'notify' | 'notifySetting'> },
): Promise<Record<string, CatalogueGame>> {
  const { store, fetch, gameHost = GAME_HOST, feedback, now = Date.now } = deps;
  const catalogue = await fetchCatalogue(fetch, gameHost, { cache: 'no-store' });
  if (!catalogue) return {};
  const manifests = Object.fromEntries(catalogue.map((m) => [m.id, m]));
  try {
    const stored = readStored(STORAGE_KEYS.seenGames);
    if (stored !== null) {
      const seen: unknown = JSON.parse(stored);
      if (!Array.isArray(seen)) throw new Error('seen games are not a list');
      const seenIds = new Set(seen);
      const enabled = feedback.notifySetting('nNewGame');
      for (const game of catalogue) {
        if (!seenIds.has(game.id)) feedback.notify('game', 'newGame', enabled, game.name || game.id);
      }
    }
    writeStored(STORAGE_KEYS.seenGames, JSON.stringify(catalogue.map((m) => m.id)));
  } catch {
    // An unreadable seen list raises nothing; the list is rewritten on the next refresh.
    writeStored(STORAGE_KEYS.seenGames, JSON.stringify(catalogue.map((m) => m.id)));
  }
  store.update((state) => withCatalogue(state, catalogue, now()));
  return manifests;
}

/** A remote address as a CSS background, only for http and https (quotes and escapes kept inside). */
export function heroBackground(address: string | undefined): string | undefined {
  if (!address || !/^https?:\/\//i.test(address)) return undefined;
  const escaped = address.replace(/[\\"]/g, '\\$&').replace(/[\n\r\f]/g, (c) => `\\${c.charCodeAt(0).toString(16)} `);
  return `url("${escaped}") center/cover no-repeat`;
}

/** The view record of a catalogue entry; a rebuild keeps the previous ver, st and played. */
export function toGameEntry(m: CatalogueGame, previous?: GameEntry): GameEntry {
  const entry: GameEntry = {
    id: m.id,
    cat: m.categories ?? [],
    tags: m.tags ?? [],
    events: m.events ?? [],
    size: (m.download?.size ?? 0) / 1e9,
    ver: previous?.ver ?? m.version,
    latest: m.version,
    st: previous?.st ?? 'not_installed',
    dev: m.developer ?? '',
    featured: m.featured ?? false,
    fresh: m.fresh ?? false,
    beta: m.beta ?? false,
    played: previous?.played ?? null,
    art: m.art ?? DEFAULT_ART,
  };
  if (m.patch) {
    entry.patchSize = (m.patch.size ?? 0) / 1e9;
    entry.patchFrom = m.patch.fromVersion;
  }
  const hero = heroBackground(m.hero);
  if (hero) entry.hero = hero;
  return entry;
}

/**
 * Install states from the installed records: a record sets ver and gives installed when its
 * version equals the catalogue's as text, update_available for any other; without a record an
 * installed or updatable game becomes not_installed and other states stay.
 */
export function withInstalledStates(games: GameEntry[], records: InstalledGame[]): GameEntry[] {
  const byId = new Map(records.map((r) => [r.id, r]));
  return games.map((game) => {
    const record = byId.get(game.id);
    if (record) return { ...game, ver: record.version, st: record.version === game.latest ? 'installed' : 'update_available' };
    if (game.st === 'installed' || game.st === 'update_available') return { ...game, st: 'not_installed' };
    return game;
  });
}

/** Reads the installed games and rewrites the states; does nothing outside the desktop app. */
export async function syncInstalledStates(deps: {
  store: GamesStore;
  isDesktopApp: () => boolean;
  listInstalledGames: () => Promise<InstalledGame[]>;
}): Promise<void> {
  if (!deps.isDesktopApp()) return;
  let records: InstalledGame[];
  try {
    records = await deps.listInstalledGames();
  } catch {
    return; // an unreadable library leaves the states as they are
  }
  deps.store.update((state) => ({ ...state, games: withInstalledStates(state.games, records) }));
}

/** A download address with an http or https scheme that is not the placeholder CDN's. */
export function isDownloadable(m: Pick<CatalogueGame, 'download'>, placeholderCdnHost: string = PLACEHOLDER_CDN_HOST): boolean {
  const url = m.download?.url ?? '';
  if (!/^https?:\/\//i.test(url)) return false;
  return placeholderCdnHost === '' || !url.includes(placeholderCdnHost);
}

/** The manifest install_game receives. */
export const toInstallManifest = installManifestFrom;

export interface BadgeSignal {
  beta: boolean;
  fresh: boolean;
  events: boolean;
}

/** Which badges and icon rows tell games apart: none that every game would show. */
export function badgeSignal(games: readonly GameEntry[]): BadgeSignal {
  const some = games.length > 0;
  const eventSets = new Set(games.map((g) => JSON.stringify([...g.events].sort())));
  return {
    beta: some && !games.every((g) => g.beta),
    fresh: some && !games.every((g) => g.fresh),
    events: some && eventSets.size > 1,
  };
}

/** Tags with a label of their own; any other tag shows as written. */
export const TAG_LABEL_KEYS: Readonly<Record<string, TextKey>> = {
  endless: 'tagEndless',
  'one-button': 'tagOneButton',
  'chat-controlled': 'tagChatControlled',
  physics: 'tagPhysics',
  party: 'tagParty',
  autoplay: 'tagAutoplay',
  shooter: 'tagShooter',
  '3d': 'tag3d',
  dodge: 'tagDodge',
  interactive: 'tagInteractive',
  reflex: 'tagReflex',
  runner: 'tagRunner',
  climb: 'tagClimb',
  platformer: 'tagPlatformer',
  roguelite: 'tagRoguelite',
  waves: 'tagWaves',
};

/** Tags that never become filter chips. */
export const HIDDEN_TAGS: ReadonlySet<string> = new Set(['internal', 'diagnostic']);

export function tagLabel(tag: string, t: Translate): string {
  return Object.hasOwn(TAG_LABEL_KEYS, tag) ? t(TAG_LABEL_KEYS[tag]) : tag;
}

const EVENTS: Readonly<Record<string, { icon: string; key: TextKey }>> = {
  Gifts: { icon: 'card_giftcard', key: 'evNameGifts' },
  Likes: { icon: 'favorite', key: 'evNameLikes' },
  Comments: { icon: 'chat_bubble', key: 'evNameComments' },
  Follows: { icon: 'person_add', key: 'evNameFollows' },
  Shares: { icon: 'share', key: 'evNameShares' },
};

/** The icon and short label of a LIVE event; an unknown event shows its own text with a bolt. */
export function eventBadge(event: string, t: Translate): { icon: string; label: string } {
  if (!Object.hasOwn(EVENTS, event)) return { icon: 'bolt', label: event };
  return { icon: EVENTS[event].icon, label: t(EVENTS[event].key) };
}

export type Tone = 'good' | 'warn' | 'bad' | 'accent' | 'faint';

/** Theme colour of each tone. */
export const TONE_COLOURS: Readonly<Record<Tone, string>> = {
  good: THEME.good,
  warn: THEME.warn,
  bad: THEME.bad,
  accent: THEME.accent2,
  faint: THEME.faint,
};

/** Label key and tone of every state; any other state reads as not installed. */
export const STATE_TABLE: Readonly<Record<string, { key: TextKey; tone: Tone }>> = {
  installed: { key: 'stateInstalled', tone: 'good' },
  not_installed: { key: 'stateNot', tone: 'faint' },
  update_available: { key: 'stateUpd', tone: 'warn' },
  downloading: { key: 'stateDown', tone: 'accent' },
  queued: { key: 'stateQueued', tone: 'accent' },
  verifying: { key: 'stateVerify', tone: 'faint' },
  installing: { key: 'stateInstalling', tone: 'accent' },
  updating: { key: 'stateUpdating', tone: 'accent' },
  repairing: { key: 'stateRepair', tone: 'faint' },
  failed: { key: 'stateFailed', tone: 'bad' },
};

export function stateRow(st: string): { key: TextKey; tone: Tone } {
  return Object.hasOwn(STATE_TABLE, st) ? STATE_TABLE[st] : STATE_TABLE.not_installed;
}

/** What a game's main button does: Play, Update (through the queue) or Install. */
export type PrimaryAction = 'play' | 'update' | 'install';

export function primaryActionOf(game: Pick<GameEntry, 'st'>): PrimaryAction {
  if (game.st === 'installed') return 'play';
  if (game.st === 'update_available') return 'update';
  return 'install';
}

/** Dictionary key of the main button's label. */
export const PRIMARY_LABEL_KEYS: Readonly<Record<PrimaryAction, TextKey>> = {
  play: 'actPlay',
  update: 'actUpdate',
  install: 'actInstall',
};

export interface PrimaryActionDeps {
  launchGame(id: string, onStarted?: () => void): void;
  updateAll(ids?: string[]): void;
  promptInstall(id: string, kind: 'install', t: Translate): void;
  flash: GamesFeedback['flash'];
}

/** Runs a game's main action; a started game shows the starting toast with its title. */
export function runPrimaryAction(game: GameEntry, title: string, t: Translate, deps: PrimaryActionDeps): void {
  const action = primaryActionOf(game);
  if (action === 'play') deps.launchGame(game.id, () => deps.flash(`${t('tStarting')} ${isolated(title)}`, 'rocket_launch', THEME.good));
  else if (action === 'update') deps.updateAll([game.id]);
  else deps.promptInstall(game.id, 'install', t);
}

/** The card's corner badge, the first that applies: UPDATE, BETA, NEW RELEASE. */
export type CardBadge = 'update' | 'beta' | 'fresh';

export function cardBadge(game: GameEntry, signal: BadgeSignal): CardBadge | null {
  if (game.st === 'update_available') return 'update';
  if (game.beta && signal.beta) return 'beta';
  if (game.fresh && signal.fresh) return 'fresh';
  return null;
}
