// The exact file texts: a fresh default file and a normalised one.
import { afterEach, describe, expect, it } from 'vitest';
import { STORAGE_KEYS } from '../../shared/storageKeys';
import { RACER, RACER_TUNING } from './__fixtures__/catalogue';
import { defaultLiveConfig } from './defaultLiveConfig';
import { liveConfigText } from './liveConfigFile';
import { mergeLiveConfig } from './mergeLiveConfig';

afterEach(() => localStorage.clear());

const FRESH_RACER = `{
  "version": 1,
  "events": {
    "gift": {
      "enabled": true,
      "intensity": 2
    },
    "like": {
      "enabled": true,
      "effect": "boostUp",
      "intensity": 2
    },
    "comment": {
      "enabled": true,
      "intensity": 2
    },
    "follow": {
      "enabled": true,
      "effect": "hazard",
      "intensity": 2
    },
    "share": {
      "enabled": false,
      "effect": "boostUp",
      "intensity": 1
    }
  },
  "gifts": [
    {
      "giftName": "Rose",
      "coins": 1,
      "effect": "boostUp",
      "sparkle": true,
      "enabled": true,
      "intensity": 1
    },
    {
      "giftName": "Lion",
      "coins": 29999,
      "effect": "pushDown",
      "intensity": 4,
      "metres": 30,
      "enabled": true
    },
    {
      "giftName": "Galaxy",
      "coins": 1000,
      "enabled": false,
      "intensity": 4
    }
  ],
  "commands": [
    {
      "word": "jump",
      "effect": "jump",
      "intensity": 2,
      "enabled": true
    },
    {
      "word": "boom",
      "effect": "hazard",
      "intensity": 3,
      "enabled": false
    }
  ],
  "likeGoal": 1000,
  "railScale": 1,
  "startScore": 0,
  "startWins": 0,
  "winGoal": 0,
  "resetRescue": {
    "seconds": 45,
    "giftName": "Rose",
    "icon": "https://img.example/rose.png"
  },
  "likeReset": {
    "likes": 0
  },
  "unlistedGifts": {
    "enabled": true
  },
  "autoplay": false,
  "neverLose": false,
  "death": {
    "mode": "reset",
    "back": 500,
    "seconds": 0,
    "giftName": "",
    "icon": ""
  },
  "language": "en"
}`;

const STORED_RACER = {
  version: 7,
  language: 'tr',
  events: {
    gift: { enabled: true, strength: 3 },
    like: false,
    comment: { enabled: false, effect: 'boom' },
    follow: { effect: 'shield', intensity: 5, amount: 0, strength: 3 },
    share: true,
  },
  removedGifts: ['galaxy'],
  gifts: [
    { giftName: 'LION', coins: 29999, enabled: false, strength: 2500, sparkle: 1 },
    { giftName: 'Heart Me', coins: 1, effect: 'jump', glow: 'pink' },
  ],
  commands: [],
  resetRescue: { giftName: 'rose' },
  likeReset: { likes: 1200.4 },
  autoplay: true,
  neverLose: 'yes',
  likeGoal: 1234.6,
  railScale: 3,
  startScore: 2_000_000,
  startWins: 5000,
  winGoal: 12.5,
  unlistedGifts: { enabled: false, strength: 0, amount: 40 },
  death: { mode: 'Back', back: 3_000_000, seconds: 500, giftName: 'Lion' },
  extra: 'not a member of the file',
};

const NORMALISED_RACER = `{
  "version": 1,
  "events": {
    "gift": {
      "enabled": true,
      "intensity": 2
    },
    "like": {
      "enabled": false,
      "effect": "boostUp",
      "intensity": 2
    },
    "comment": {
      "enabled": false,
      "intensity": 2
    },
    "follow": {
      "enabled": true,
      "effect": "shield",
      "intensity": 5,
      "amount": 0,
      "strength": 3
    },
    "share": {
      "enabled": false,
      "effect": "boostUp",
      "intensity": 1
    }
  },
  "removedGifts": [
    "galaxy"
  ],
  "gifts": [
    {
      "giftName": "Lion",
      "coins": 29999,
      "effect": "pushDown",
      "intensity": 4,
      "metres": 30,
      "enabled": false,
      "strength": 2500
    },
    {
      "giftName": "Heart Me",
      "coins": 1,
      "effect": "jump",
      "glow": "pink",
      "intensity": 1
    },
    {
      "giftName": "Rose",
      "coins": 1,
      "effect": "boostUp",
      "sparkle": true,
      "enabled": true,
      "intensity": 1
    }
  ],
  "commands": [],
  "resetRescue": {
    "seconds": 45,
    "giftName": "rose",
    "icon": "https://img.example/rose.png"
  },
  "likeReset": {
    "likes": 1200
  },
  "autoplay": true,
  "neverLose": false,
  "likeGoal": 1235,
  "railScale": 2.5,
  "startScore": 1000000,
  "startWins": 999,
  "winGoal": 13,
  "unlistedGifts": {
    "enabled": false,
    "amount": 40
  },
  "death": {
    "mode": "back",
    "back": 1000000,
    "seconds": 120,
    "giftName": "Lion",
    "icon": ""
  },
  "language": "es"
}`;

describe('file texts', () => {
  it('writes a fresh default file in its key order with "language" last', () => {
    expect(liveConfigText(defaultLiveConfig(RACER))).toBe(FRESH_RACER);
  });

  it('writes a normalised file in its key order with the current language, not the stored one', () => {
    localStorage.setItem(STORAGE_KEYS.language, 'es');
    expect(liveConfigText(mergeLiveConfig(STORED_RACER, RACER, RACER_TUNING))).toBe(NORMALISED_RACER);
  });

  it('keeps "language" in its place when the object already has it', () => {
    localStorage.setItem(STORAGE_KEYS.language, 'ar');
    expect(JSON.parse(liveConfigText({ version: 1, language: 'en', likeGoal: 5 }))).toEqual({ version: 1, language: 'ar', likeGoal: 5 });
    expect(Object.keys(JSON.parse(liveConfigText({ version: 1, language: 'en', likeGoal: 5 })))).toEqual(['version', 'language', 'likeGoal']);
  });
});
