import { afterEach, describe, expect, it } from 'vitest';
import { followPageVisibility, holdStage, type StillReason } from './stageStill';

const still = () => document.documentElement.hasAttribute('data-zl-still');
const hidden = () => document.documentElement.hasAttribute('data-zl-hidden');

describe('the still stage', () => {
  afterEach(() => {
    holdStage('hidden', false);
    holdStage('game', false);
  });

  // Each row: the holds in order, then whether the drift stands still and whether every
  // animation does (only while the page is hidden).
  const rows: Array<[string, Array<[StillReason, boolean]>, boolean, boolean]> = [
    ['nothing held', [], false, false],
    ['hidden', [['hidden', true]], true, true],
    ['a game runs', [['game', true]], true, false],
    ['shown again', [['hidden', true], ['hidden', false]], false, false],
    ['shown again while the game runs', [['game', true], ['hidden', true], ['hidden', false]], true, false],
    ['the game ends while hidden', [['hidden', true], ['game', true], ['game', false]], true, true],
    ['both let go', [['hidden', true], ['game', true], ['game', false], ['hidden', false]], false, false],
    ['held twice, let go once', [['game', true], ['game', true], ['game', false]], false, false],
  ];
  it.each(rows)('%s', (_what, holds, expected, everything) => {
    for (const [reason, on] of holds) holdStage(reason, on);
    expect(still()).toBe(expected);
    expect(hidden()).toBe(everything);
  });

  it('follows the page visibility', () => {
    let state: DocumentVisibilityState = 'visible';
    const target = new EventTarget();
    Object.defineProperty(target, 'visibilityState', { get: () => state });
    const doc = target as unknown as Document;
    followPageVisibility(doc);
    expect(still()).toBe(false);
    state = 'hidden';
    doc.dispatchEvent(new Event('visibilitychange'));
    expect([still(), hidden()]).toEqual([true, true]);
    state = 'visible';
    doc.dispatchEvent(new Event('visibilitychange'));
    expect([still(), hidden()]).toEqual([false, false]);
  });
});
