import { afterEach, describe, expect, it } from 'vitest';
import { scrollParentOf, scrollToTop } from './scrollToTop';

afterEach(() => document.body.replaceChildren());

/** A scroller holding a plain box holding the view. */
function nest(overflowY: string) {
  const scroller = document.createElement('div');
  scroller.style.overflowY = overflowY;
  const box = document.createElement('div');
  const view = document.createElement('section');
  box.append(view);
  scroller.append(box);
  document.body.append(scroller);
  return { scroller, view };
}

describe('a view opened at its top', () => {
  it.each([
    ['auto', true],
    ['scroll', true],
    ['visible', false],
    ['hidden', false],
  ])('the scroller of an ancestor with overflow %s is found: %s', (overflowY, found) => {
    const { scroller, view } = nest(overflowY);
    expect(scrollParentOf(view) === scroller).toBe(found);
  });

  it('puts the nearest scroller back to its start', () => {
    const { scroller, view } = nest('auto');
    scroller.scrollTop = 594;
    scrollToTop(view);
    expect(scroller.scrollTop).toBe(0);
  });
});
