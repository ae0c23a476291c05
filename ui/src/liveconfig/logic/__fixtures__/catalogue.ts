// Catalogue entries and a tuning row the LIVE configuration tests share.
import type { GameTuningTable } from '../tuning';
import type { LiveCatalogueEntry } from '../types';

/** A game with every field the file reads: no shares, wins through its gift effects, autoplay. */
export const RACER: LiveCatalogueEntry = {
  id: 'racer',
  name: 'Racer',
  events: ['Gifts', 'likes', 'chat', 'follow', 'Dance'],
  eventEffects: { like: ['boostUp', 'pushDown'], follow: [] },
  gifts: [
    { giftName: 'Rose', coins: 1, effect: 'boostUp', sparkle: true },
    { giftName: 'Lion', coins: 29999, effect: 'pushDown', intensity: 4, metres: 30 },
    { giftName: 'Galaxy', coins: 1000, enabled: false },
  ],
  commands: [
    { word: 'jump', effect: 'jump', intensity: 2 },
    { word: 'boom', effect: 'hazard', intensity: 3, enabled: false },
  ],
  resetRescue: { seconds: 45, giftName: 'Rose', icon: 'https://img.example/rose.png' },
  supportsAutoplay: true,
  giftEffects: ['boostUp', 'addWin'],
};

/** A game that reacts to likes only and says nothing else. */
export const LIKES_ONLY: LiveCatalogueEntry = { id: 'likes-only', events: ['like'] };

/** A game whose hasWins is false although its gift effects remove wins. */
export const NO_WINS: LiveCatalogueEntry = { id: 'no-wins', events: ['gift'], hasWins: false, giftEffects: ['removeWin'] };

/** The typical row of one of the maker's games, for the racer. */
export const RACER_TUNING: GameTuningTable = {
  racer: {
    unit: () => 'POINTS',
    scoreUnit: 'POINTS',
    startScoreMax: 1_000_000,
    deathDefault: 'back',
    amount: (strength) => Math.round(strength),
    steps: () => [10, 100, 500, 1000, 2000],
    exactAsStored: false,
  },
};
