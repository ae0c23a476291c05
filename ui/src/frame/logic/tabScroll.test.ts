import { describe, expect, it } from 'vitest';
import { easeOutQuad, stepPosition, stepTarget, tabArrows, tabStep } from './tabScroll';

describe('the tab strip step', () => {
  it.each([
    [100, 160],
    [228, 160],
    [400, 280],
    [1000, 700],
  ])('a visible width of %i steps %i', (width, step) => {
    expect(tabStep(width)).toBeCloseTo(step);
  });

  it.each([
    ['forward from the start', 0, 400, 1200, 1, 280],
    ['forward stops at the end', 700, 400, 1200, 1, 800],
    ['back stops at the start', 100, 400, 1200, -1, 0],
    ['nothing to scroll', 0, 400, 300, 1, 0],
  ])('%s', (_name, from, visible, content, direction, target) => {
    expect(stepTarget(from, visible, content, direction as 1 | -1)).toBeCloseTo(target);
  });

  it('eases out quadratically over 240 ms and lands exactly on the target', () => {
    expect(easeOutQuad(0.5)).toBe(0.75);
    expect(stepPosition(0, 200, 0)).toBe(0);
    expect(stepPosition(0, 200, 120)).toBe(150);
    expect(stepPosition(0, 200, 240)).toBe(200);
    expect(stepPosition(0, 200, 400)).toBe(200);
  });

  it.each([
    ['at the start', 0, { back: false, forward: true }],
    ['2 px in counts as the start', 2, { back: false, forward: true }],
    ['in the middle', 300, { back: true, forward: true }],
    ['2 px before the end counts as the end', 798, { back: true, forward: false }],
  ])('arrows %s', (_name, fromStart, arrows) => {
    expect(tabArrows(fromStart, 400, 1200)).toEqual(arrows);
  });
});
