// TikTok's gift list as the fake game host serves it at /api/tiktok-gifts.json: forty gifts
// across the five price bands, with pictures the host draws at /media/gift.svg (a round
// badge in one colour with a letter); a few point at /media/gift-missing.png, which answers
// 404, so the page shows its gift symbol for them. The addresses take the host's own origin
// from the request, so the same routes serve the e2e fakes and the demo services.

export const GIFT_LIST_PATH = '/api/tiktok-gifts.json';
export const GIFT_ICON_PATH = '/media/gift.svg';
export const MISSING_GIFT_ICON_PATH = '/media/gift-missing.png';

// name, coins, colour; a colour of null marks a gift whose picture is missing.
const GIFTS = [
  ['Rose', 1, 'd9446b'], ['GG', 1, '3fbf7f'], ['Ice Cream Cone', 1, 'e8a0c0'], ['Heart Me', 1, 'c4392f'],
  ['Finger Heart', 5, 'e0566b'], ['Rosa', 10, 'b8325a'], ['Perfume', 20, null], ['Doughnut', 30, 'c98a3f'],
  ['Hat and Mustache', 99, '5a4a3a'], ['Paper Crane', 99, 'dcdcdc'],
  ['Hand Hearts', 100, 'e07070'], ['Confetti', 100, 'e0a93c'], ['Microphone', 199, '7a7a90'], ['Love You', 199, 'd9446b'],
  ["Rock 'n' Roll", 299, '8a5be0'], ['Corgi', 299, 'e0a33f'], ['Boxing Gloves', 299, null], ['Mirror', 499, 'a0c8e0'],
  ['Money Gun', 500, '3fbf7f'], ['Swan', 699, 'f0f0f0'], ['Train', 899, '5b7fe0'],
  ['Galaxy', 1000, '4a3fa0'], ['Gold Mine', 1000, 'e0c23c'], ['Fireworks', 1088, 'e05a3c'], ['Whale Diving', 2150, '2a6fa8'],
  ['Flower Overflow', 4000, 'e070b0'], ['Private Jet', 4888, '90a0b0'], ['Rose Carriage', 5000, 'd9446b'],
  ['Unicorn Fantasy', 5000, 'c08ae0'], ['Sports Car', 7000, null],
  ['Interstellar', 10000, '3a2f8c'], ['Castle Fantasy', 20000, '8a6be0'], ['Phoenix', 25999, 'e0603c'],
  ['Lion', 29999, 'e0a33f'], ['Leon and Lion', 34000, 'c08a3f'], ['Thunder Falcon', 39999, '5b9fe0'],
  ['TikTok Universe', 44999, '2f2f6b'], ['Fire Phoenix', 41999, 'e0403c'], ['Pegasus', 42999, 'c8d8f0'], ['TikTok Stars', 39999, 'e0c23c'],
];

/** The list with picture addresses on `origin`; `missingIcons: false` gives every gift a picture (the demo). */
export function tiktokGifts(origin, { missingIcons = true } = {}) {
  return GIFTS.map(([name, coins, colour]) => {
    if (colour === null && missingIcons) return { name, coins, icon: `${origin}${MISSING_GIFT_ICON_PATH}` };
    const c = colour ?? '6b7a90';
    return { name, coins, icon: `${origin}${GIFT_ICON_PATH}?c=${c}&g=${encodeURIComponent(name.charAt(0))}` };
  });
}

const originOf = (headers) => `http://${headers.host}`;

/** A gift's picture: /media/gift.svg?c=<hex>&g=<letter>. */
export function giftPicture(query) {
  const c = /^[0-9a-f]{6}$/i.test(query.c ?? '') ? query.c : '6b7a90';
  const letter = /^[A-Za-z0-9]$/.test(query.g ?? '') ? query.g : '?';
  return {
    type: 'image/svg+xml',
    body: `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 40"><circle cx="20" cy="20" r="19" fill="#${c}"/><text x="20" y="27" font-size="18" font-weight="700" text-anchor="middle" fill="#ffffff" font-family="sans-serif">${letter}</text></svg>`,
  };
}

export const GIFT_LIST_ROUTES = {
  [GIFT_LIST_PATH]: ({ headers }) => ({ json: { gifts: tiktokGifts(originOf(headers)) } }),
  [GIFT_ICON_PATH]: ({ query }) => giftPicture(query),
};

/** The demo's answer: every gift with its picture. */
export const DEMO_GIFT_LIST_ANSWER = ({ headers }) => ({ json: { gifts: tiktokGifts(originOf(headers), { missingIcons: false }) } });
