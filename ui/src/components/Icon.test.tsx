import { act } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { render, rerender } from '../testing/render';
import { Icon } from './Icon';

/** An IntersectionObserver the test answers: which elements it watches, and their answers. */
class FakeObserver {
  static made: FakeObserver[] = [];
  watched: Element[] = [];
  constructor(readonly answer: (entries: { isIntersecting: boolean }[]) => void) {
    FakeObserver.made.push(this);
  }
  observe(element: Element) {
    this.watched.push(element);
  }
  disconnect() {
    this.watched = [];
  }
}

const SPIN = { animation: 'zl-spin 900ms linear infinite' };
const glyph = (host: HTMLElement) => host.querySelector('.zl-icon') as HTMLElement;
const watched = () => FakeObserver.made.flatMap((o) => o.watched);

beforeEach(() => {
  FakeObserver.made = [];
  vi.stubGlobal('IntersectionObserver', FakeObserver);
});
afterEach(() => vi.unstubAllGlobals());

describe('Icon', () => {
  it('holds an endless spinner still while it is out of view, and lets it turn again in view', () => {
    const host = render(<Icon name="progress_activity" style={SPIN} />);
    expect(watched()).toEqual([glyph(host)]);
    expect(glyph(host).hasAttribute('data-zl-offscreen')).toBe(false);
    const [observer] = FakeObserver.made;
    act(() => observer.answer([{ isIntersecting: false }]));
    expect(glyph(host).hasAttribute('data-zl-offscreen')).toBe(true);
    act(() => observer.answer([{ isIntersecting: true }]));
    expect(glyph(host).hasAttribute('data-zl-offscreen')).toBe(false);
  });

  it.each([
    ['no animation', undefined],
    ['an animation that ends', { animation: 'zl-pulse 1.6s ease-in-out 3' }],
  ])('watches nothing for an icon with %s', (_name, style) => {
    render(<Icon name="check" style={style} />);
    expect(watched()).toEqual([]);
  });

  it('stops watching once the spinner stops, and shows it unheld', () => {
    render(<Icon name="progress_activity" style={SPIN} />);
    act(() => FakeObserver.made[0].answer([{ isIntersecting: false }]));
    const host = rerender(<Icon name="progress_activity" />);
    expect([watched(), glyph(host).hasAttribute('data-zl-offscreen')]).toEqual([[], false]);
  });
});
