// The LIVE fields of the demo catalogue's games: the events each reacts to, the effects
// it offers, its default gift table and chat words. Gift icons are pictures the demo's
// game host draws (the same route as the TikTok gift list's pictures), so the page loads
// them over http as it would a real host's.
import { GIFT_ICON_PATH } from '../../ui/e2e/support/fake-gift-list.mjs';

const ICON_COLOURS = { Rose: 'd9446b', Heart: 'c4392f', Star: 'e0a33f', Rocket: '5b7fe0', Crown: '8a5be0' };

/** The picture of a demo gift on the game host at `host`. */
export const giftIcon = (host, giftName) => `${host}${GIFT_ICON_PATH}?c=${ICON_COLOURS[giftName]}&g=${giftName.charAt(0)}`;

/** The games' LIVE fields, their pictures on the game host at `host`. */
export function liveFields(host) {
  const gift = (giftName, coins, effect, extra = {}) => ({ giftName, coins, effect, icon: giftIcon(host, giftName), ...extra });
  return {
    /** Pocket Quiz: answers and lifelines; gifts, likes, chat and follows count; four places per rail column. */
    pocketQuiz: {
      events: ['Gifts', 'Likes', 'Comments', 'Follows'],
      eventEffects: { like: ['pushDown', 'boostUp', 'none'], follow: ['shield', 'hazard', 'none'] },
      giftEffects: ['boostUp', 'pushDown', 'shield', 'hazard', 'reset', 'none'],
      gifts: [gift('Rose', 1, 'boostUp'), gift('Heart', 5, 'shield'), gift('Star', 99, 'pushDown'), gift('Crown', 1000, 'reset')],
      giftRailSlots: 4,
      commands: [
        { word: 'hint', effect: 'boostUp', intensity: 2 },
        { word: 'skip', effect: 'pushDown', intensity: 2, enabled: false },
      ],
      resetRescue: { seconds: 45, giftName: 'Heart', icon: giftIcon(host, 'Heart') },
      supportsAutoplay: true,
      hasWins: true,
    },
    /** Sky Harbor: a flying game; gifts, likes and shares count; its rail sorts gifts by what they deliver. */
    skyHarbor: {
      events: ['Gifts', 'Likes', 'Shares'],
      giftEffects: ['boostUp', 'pushDown', 'speedUp', 'slowDown', 'jump', 'shield', 'hazard', 'none'],
      gifts: [gift('Rose', 1, 'speedUp'), gift('Rocket', 500, 'boostUp'), gift('Star', 99, 'hazard')],
      giftRailOrder: 'price',
      effectLabels: { speedUp: { label: 'Tailwind', hint: 'The ship flies faster for a few seconds.' } },
    },
    /** Ember Run: a runner; gifts, likes and follows count. */
    emberRun: {
      events: ['Gifts', 'Likes', 'Follows'],
      gifts: [gift('Rose', 1, 'jump'), gift('Heart', 5, 'boostUp'), gift('Star', 99, 'slowDown')],
    },
  };
}
