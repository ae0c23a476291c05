// What a game's catalogue entry says about its LIVE events.
import { LIVE_EVENT_KINDS, type LiveCatalogueEntry, type LiveEventKind } from './types';
import { member } from './values';

const EVENT_NAME_KINDS: Readonly<Record<string, LiveEventKind>> = {
  gifts: 'gift',
  gift: 'gift',
  likes: 'like',
  like: 'like',
  comments: 'comment',
  comment: 'comment',
  chat: 'comment',
  follows: 'follow',
  follow: 'follow',
  shares: 'share',
  share: 'share',
};

/** Effects allowed for a kind whose list the catalogue lacks. */
const FALLBACK_ALLOWED_EFFECTS: Readonly<Record<LiveEventKind, readonly string[]>> = {
  gift: [],
  like: ['pushDown', 'boostUp', 'slowDown', 'speedUp', 'jump', 'hazard', 'none'],
  comment: [],
  follow: ['hazard', 'boostUp', 'pushDown', 'speedUp', 'shield', 'jump', 'wheelie', 'none'],
  share: ['boostUp', 'speedUp', 'shield', 'wheelie', 'jump', 'pushDown', 'none'],
};

/** The event-level effect of a kind when the catalogue names none. */
const FALLBACK_DEFAULT_EFFECT: Readonly<Record<LiveEventKind, string | undefined>> = {
  gift: undefined,
  like: 'pushDown',
  comment: undefined,
  follow: 'hazard',
  share: 'boostUp',
};

/** The kinds the game reacts to, in the order gift, like, comment, follow, share. */
export function supportedLiveEvents(entry: LiveCatalogueEntry | null | undefined): LiveEventKind[] {
  const names = entry?.events;
  if (!Array.isArray(names)) return [];
  const listed = new Set<LiveEventKind>();
  for (const name of names) {
    if (typeof name !== 'string') continue;
    const kind = EVENT_NAME_KINDS[name.toLowerCase()];
    if (kind) listed.add(kind);
  }
  return LIVE_EVENT_KINDS.filter((kind) => listed.has(kind));
}

/** The catalogue's effect list of a kind, when it gives a non-empty one. */
function catalogueEffects(entry: LiveCatalogueEntry | null | undefined, kind: LiveEventKind): string[] | null {
  const list = member(entry?.eventEffects, kind);
  if (!Array.isArray(list) || list.length === 0) return null;
  return list.filter((effect): effect is string => typeof effect === 'string');
}

export function allowedEffects(entry: LiveCatalogueEntry | null | undefined, kind: LiveEventKind): readonly string[] {
  return catalogueEffects(entry, kind) ?? FALLBACK_ALLOWED_EFFECTS[kind];
}

/** The first effect the catalogue lists for the kind, else the kind's own default. */
export function defaultEffect(entry: LiveCatalogueEntry | null | undefined, kind: LiveEventKind): string | undefined {
  return catalogueEffects(entry, kind)?.[0] ?? FALLBACK_DEFAULT_EFFECT[kind];
}

/** hasWins when it is a boolean, else whether the game's gift effects add or remove wins. */
export function gameHasWins(entry: LiveCatalogueEntry | null | undefined): boolean {
  if (typeof entry?.hasWins === 'boolean') return entry.hasWins;
  const effects = entry?.giftEffects;
  return Array.isArray(effects) && (effects.includes('addWin') || effects.includes('removeWin'));
}

export function supportsAutoplay(entry: LiveCatalogueEntry | null | undefined): boolean {
  return entry?.supportsAutoplay === true;
}
