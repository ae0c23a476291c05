// Catalogues the fake game host serves at /api/games, chosen per test:
//   gameHost: { [CATALOGUE_PATH]: { json: CATALOGUES.allBeta } }
// The mixed one (the default) holds featured, fresh and beta games, tags with runner,
// internal and diagnostic, one patch, an ftp address, one on the placeholder CDN host,
// one without a download address, art gradients, hero pictures served here, and one
// malformed entry the page leaves out.
import { PORTS, loopbackOrigin } from '../ports.mjs';

export const CATALOGUE_PATH = '/api/games';
export const HERO_PATH = '/media/hero.svg';

const GB = 1e9;
const HOST = loopbackOrigin(PORTS.gameHost);
const file = (id) => `${HOST}/files/${id}.zip`;

/** A hero picture in one colour: /media/hero.svg?c=<hex>. */
export function heroPicture(colour) {
  const c = /^[0-9a-f]{6}$/i.test(colour ?? '') ? colour : '3b5ba8';
  return {
    type: 'image/svg+xml',
    body: `<svg xmlns="http://www.w3.org/2000/svg" width="1600" height="600"><defs><linearGradient id="g" x1="0" x2="1"><stop offset="0" stop-color="#${c}"/><stop offset="1" stop-color="#101522"/></linearGradient></defs><rect width="1600" height="600" fill="url(#g)"/><circle cx="1200" cy="300" r="180" fill="#ffffff" fill-opacity="0.12"/></svg>`,
  };
}

const game = (fields) => ({ executable: `${fields.id}.exe`, categories: [], tags: [], events: [], ...fields });

export const GAMES = {
  sky: game({
    id: 'sky', name: 'Sky Climb', version: '1.3', developer: 'Kite Works', featured: true,
    tags: ['climb', 'runner'], categories: ['Arcade'], events: ['Gifts', 'Likes'],
    art: 'linear-gradient(140deg,#3B5BA8,#141A2E)', hero: `${HOST}${HERO_PATH}?c=3b5ba8`,
    download: { url: file('sky'), size: 2.4 * GB, sha256: 'a'.repeat(64) }, installSize: 3.1 * GB,
    patch: { fromVersion: '1.2', url: file('sky-patch'), size: 0.35 * GB, sha256: 'b'.repeat(64) },
  }),
  orbit: game({
    id: 'orbit', name: 'Orbit Party', version: '2.0', developer: 'Round Table', fresh: true,
    tags: ['party', 'physics'], categories: ['Party'], events: ['Gifts', 'Comments', 'Shares'],
    art: 'linear-gradient(140deg,#6B3FA0,#1A1226)', download: { url: file('orbit'), size: 1.1 * GB }, installSize: 12 * GB,
  }),
  dash: game({
    id: 'dash', name: 'Dash Runner', version: '0.9', developer: 'Quick Feet', beta: true,
    tags: ['runner', 'internal'], categories: ['Arcade'], events: ['Likes'],
    art: 'linear-gradient(140deg,#A0523F,#26140E)', download: { url: file('dash'), size: 0.8 * GB },
  }),
  zen: game({
    id: 'zen', name: 'Zen Garden', version: '1.0', developer: 'Stone Path', featured: true,
    tags: ['reflex', 'diagnostic'], categories: ['Calm'], events: ['Follows'],
    art: 'linear-gradient(140deg,#2F7A5A,#0E1A14)', download: { url: 'ftp://files.example/zen.zip', size: 0.5 * GB },
  }),
  moon: game({
    id: 'moon', name: 'Moon Hop', version: '1.1', developer: 'Low Gravity', beta: true,
    tags: ['platformer', 'one-button'], categories: ['Arcade'], events: ['Gifts'],
    art: 'linear-gradient(140deg,#58607A,#15171E)', download: { url: 'https://cdn.example.com/moon.zip', size: 3.6 * GB },
  }),
  tide: game({
    id: 'tide', name: 'Tide Wave', version: '0.4', developer: 'Deep Blue', beta: true, fresh: true,
    tags: ['waves', 'shooter'], categories: ['Shooter'], events: ['Shares'],
    art: 'linear-gradient(140deg,#2A6FA8,#0C1A26)',
  }),
};

const MALFORMED = { id: 'broken', version: 7, name: null };
const all = (change = (g) => g) => Object.values(GAMES).map((g) => change({ ...g }));

export const CATALOGUES = {
  mixed: { games: [...all().slice(0, 3), MALFORMED, ...all().slice(3)] },
  /** Every game beta: no BETA badge anywhere. */
  allBeta: { games: all((g) => ({ ...g, beta: true })) },
  /** Every game featured: the hero is the first and "Featured Games" is left out. */
  allFeatured: { games: all((g) => ({ ...g, featured: true })) },
  empty: { games: [] },
};

/** A gift's picture: a small square in one colour, served by the hero route. */
export const giftIcon = (colour) => `${HOST}${HERO_PATH}?c=${colour}`;

/**
 * Games with LIVE fields for the LIVE settings editor: Sky Climb reacts to gifts, likes and
 * chat (its likes choose between a boost and a push), plays itself and counts wins; Still
 * Life reacts to nothing.
 */
export const LIVE_GAMES = {
  sky: {
    ...GAMES.sky,
    events: ['Gifts', 'Likes', 'Comments'],
    eventEffects: { like: ['pushDown', 'boostUp', 'none'] },
    gifts: [
      { giftName: 'Rose', coins: 1, effect: 'boostUp', icon: giftIcon('d9446b') },
      { giftName: 'Lion', coins: 29999, effect: 'pushDown', icon: giftIcon('e0a33f') },
    ],
    resetRescue: { seconds: 45, giftName: 'Rose', icon: giftIcon('d9446b') },
    supportsAutoplay: true,
    hasWins: true,
  },
  still: game({
    id: 'still', name: 'Still Life', version: '1.0', developer: 'Quiet Room', categories: ['Calm'],
    art: 'linear-gradient(140deg,#4A5A6A,#12161C)', download: { url: file('still'), size: 0.2 * GB },
  }),
};
CATALOGUES.live = { games: [LIVE_GAMES.sky, LIVE_GAMES.still, GAMES.orbit] };

/** The routes the fake game host adds for the games. */
export const CATALOGUE_ROUTES = {
  [CATALOGUE_PATH]: () => ({ json: CATALOGUES.mixed }),
  [HERO_PATH]: ({ query }) => heroPicture(query.c),
};
