import { describe, expect, it } from 'vitest';
import { RACER } from './__fixtures__/catalogue';
import { allowedEffects, defaultEffect, gameHasWins, supportedLiveEvents } from './catalogueEntry';
import type { LiveCatalogueEntry } from './types';

describe('supportedLiveEvents', () => {
  it.each<[string, LiveCatalogueEntry | null, string[]]>([
    ['maps names in any case, ignores others, keeps the fixed order', { events: ['SHARES', 'Dance', 'chat', 'gift'] }, ['gift', 'comment', 'share']],
    ['maps every spelling once', { events: ['likes', 'like', 'comments', 'follows', 'follow', 'gifts'] }, ['gift', 'like', 'comment', 'follow']],
    ['skips what is not text', { events: [3, null, 'like'] }, ['like']],
    ['gives none without a list', { events: 'gift' }, []],
    ['gives none for an absent entry', null, []],
  ])('%s', (_name, entry, kinds) => {
    expect(supportedLiveEvents(entry)).toEqual(kinds);
  });
});

describe('allowed and default effects', () => {
  it.each<[string, LiveCatalogueEntry | null, 'gift' | 'like' | 'comment' | 'follow' | 'share', string[], string | undefined]>([
    ['the catalogue list, first is the default', RACER, 'like', ['boostUp', 'pushDown'], 'boostUp'],
    ['an empty catalogue list falls back', RACER, 'follow', ['hazard', 'boostUp', 'pushDown', 'speedUp', 'shield', 'jump', 'wheelie', 'none'], 'hazard'],
    ['share without a list', null, 'share', ['boostUp', 'speedUp', 'shield', 'wheelie', 'jump', 'pushDown', 'none'], 'boostUp'],
    ['like without a list', null, 'like', ['pushDown', 'boostUp', 'slowDown', 'speedUp', 'jump', 'hazard', 'none'], 'pushDown'],
    ['gifts have no event-level effect', null, 'gift', [], undefined],
    ['comments have no event-level effect', null, 'comment', [], undefined],
    ['a listed comment effect', { eventEffects: { comment: ['jump'] } }, 'comment', ['jump'], 'jump'],
  ])('%s', (_name, entry, kind, allowed, fallback) => {
    expect(allowedEffects(entry, kind)).toEqual(allowed);
    expect(defaultEffect(entry, kind)).toBe(fallback);
  });
});

describe('gameHasWins', () => {
  it.each<[string, LiveCatalogueEntry | null, boolean]>([
    ['hasWins true', { hasWins: true }, true],
    ['hasWins false beats the gift effects', { hasWins: false, giftEffects: ['addWin'] }, false],
    ['addWin among the gift effects', { giftEffects: ['boostUp', 'addWin'] }, true],
    ['removeWin among the gift effects', { hasWins: 'yes', giftEffects: ['removeWin'] }, true],
    ['neither', { giftEffects: ['boostUp'] }, false],
    ['absent entry', null, false],
  ])('%s', (_name, entry, wins) => {
    expect(gameHasWins(entry)).toBe(wins);
  });
});
