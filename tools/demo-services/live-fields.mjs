// The LIVE fields of the demo catalogue's games: the events each reacts to, the effects
// it offers, its default gift table and chat words. Gift icons are small inline SVG
// pictures, so the demo needs no image host.
const giftIcon = (colour, glyph) =>
  `data:image/svg+xml,${encodeURIComponent(
    `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 40"><circle cx="20" cy="20" r="19" fill="${colour}"/>` +
      `<text x="20" y="27" font-size="20" text-anchor="middle" fill="#fff" font-family="sans-serif">${glyph}</text></svg>`,
  )}`;

export const GIFT_ICONS = {
  Rose: giftIcon('#D9446B', '✿'),
  Heart: giftIcon('#C4392F', '♥'),
  Star: giftIcon('#E0A33F', '★'),
  Rocket: giftIcon('#5B7FE0', '▲'),
  Crown: giftIcon('#8A5BE0', '♛'),
};

const gift = (giftName, coins, effect, extra = {}) => ({ giftName, coins, effect, icon: GIFT_ICONS[giftName], ...extra });

/** Pocket Quiz: answers and lifelines; gifts, likes, chat and follows count. */
export const POCKET_QUIZ_LIVE = {
  events: ['Gifts', 'Likes', 'Comments', 'Follows'],
  eventEffects: { like: ['pushDown', 'boostUp', 'none'], follow: ['shield', 'hazard', 'none'] },
  giftEffects: ['boostUp', 'pushDown', 'shield', 'hazard', 'reset', 'none'],
  gifts: [gift('Rose', 1, 'boostUp'), gift('Heart', 5, 'shield'), gift('Star', 99, 'pushDown'), gift('Crown', 1000, 'reset')],
  commands: [
    { word: 'hint', effect: 'boostUp', intensity: 2 },
    { word: 'skip', effect: 'pushDown', intensity: 2, enabled: false },
  ],
  resetRescue: { seconds: 45, giftName: 'Heart', icon: GIFT_ICONS.Heart },
  supportsAutoplay: true,
  hasWins: true,
};

/** Sky Harbor: a flying game; gifts, likes and shares count. */
export const SKY_HARBOR_LIVE = {
  events: ['Gifts', 'Likes', 'Shares'],
  giftEffects: ['boostUp', 'pushDown', 'speedUp', 'slowDown', 'jump', 'shield', 'hazard', 'none'],
  gifts: [gift('Rose', 1, 'speedUp'), gift('Rocket', 500, 'boostUp'), gift('Star', 99, 'hazard')],
  effectLabels: { speedUp: { label: 'Tailwind', hint: 'The ship flies faster for a few seconds.' } },
};

/** Ember Run: a runner; gifts, likes and follows count. */
export const EMBER_RUN_LIVE = {
  events: ['Gifts', 'Likes', 'Follows'],
  gifts: [gift('Rose', 1, 'jump'), gift('Heart', 5, 'boostUp'), gift('Star', 99, 'slowDown')],
};
