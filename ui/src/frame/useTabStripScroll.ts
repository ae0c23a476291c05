// The sideways scrolling of the stream tools' tab strip, apart from its drawing.
import { useDirection } from '@radix-ui/react-direction';
import { useCallback, useEffect, useLayoutEffect, useRef, useState, type RefObject } from 'react';
import { TAB_STEP_SETTLE_MS, stepPosition, stepTarget, tabArrows } from './logic/tabScroll';

const prefersReducedMotion = () => globalThis.matchMedia?.('(prefers-reduced-motion: reduce)').matches ?? false;

/**
 * The sideways scrolling of a tab strip: whether there is more before and after (the arrows),
 * a press of an arrow that glides one step (at once with reduced motion), the vertical wheel
 * turned sideways, and the selected tab kept in view. `tabs` is how many the strip holds.
 */
export function useTabStripScroll(tabs: number, selected: string) {
  const rtl = useDirection() === 'rtl';
  const strip = useRef<HTMLDivElement>(null);
  const [arrows, setArrows] = useState({ back: false, forward: false });
  const animation = useRef<{ frame: number; settle: ReturnType<typeof setTimeout> } | null>(null);

  // Distances from the starting edge, whatever the layout's direction (right-to-left scrolls negative).
  const fromStart = useCallback((el: HTMLElement) => Math.abs(el.scrollLeft), []);
  const setFromStart = useCallback((el: HTMLElement, value: number) => {
    el.scrollLeft = rtl ? -value : value;
  }, [rtl]);

  const measure = useCallback(() => {
    const el = strip.current;
    if (el) setArrows(tabArrows(fromStart(el), el.clientWidth, el.scrollWidth));
  }, [fromStart]);

  const stop = () => {
    if (!animation.current) return;
    cancelAnimationFrame(animation.current.frame);
    clearTimeout(animation.current.settle);
    animation.current = null;
  };

  const press = (direction: 1 | -1) => {
    const el = strip.current;
    if (!el) return;
    stop();
    const from = fromStart(el);
    const to = stepTarget(from, el.clientWidth, el.scrollWidth, direction);
    if (prefersReducedMotion()) {
      setFromStart(el, to);
      measure();
      return;
    }
    const started = performance.now();
    const tick = () => {
      setFromStart(el, stepPosition(from, to, performance.now() - started));
      measure();
      if (animation.current) animation.current.frame = requestAnimationFrame(tick);
    };
    animation.current = {
      frame: requestAnimationFrame(tick),
      settle: setTimeout(() => {
        stop();
        setFromStart(el, to);
        measure();
      }, TAB_STEP_SETTLE_MS),
    };
  };

  useEffect(() => stop, []);
  useLayoutEffect(() => {
    measure();
    const el = strip.current;
    if (!el || typeof ResizeObserver === 'undefined') return;
    const observer = new ResizeObserver(measure);
    observer.observe(el);
    return () => observer.disconnect();
  }, [measure, tabs]);

  useWheelSideways(strip, fromStart, setFromStart, measure);

  // The selected tab is kept in view.
  useEffect(() => {
    strip.current?.querySelector<HTMLElement>('[aria-selected="true"]')?.scrollIntoView?.({ block: 'nearest', inline: 'nearest' });
    measure();
  }, [selected, measure]);

  return { strip, arrows, press, measure, rtl };
}

/** The vertical wheel over the strip scrolls it sideways, towards the end for a downward turn. */
function useWheelSideways(
  strip: RefObject<HTMLDivElement | null>,
  fromStart: (el: HTMLElement) => number,
  setFromStart: (el: HTMLElement, value: number) => void,
  measure: () => void,
) {
  useEffect(() => {
    const el = strip.current;
    if (!el) return;
    const onWheel = (event: WheelEvent) => {
      if (Math.abs(event.deltaY) <= Math.abs(event.deltaX)) return;
      event.preventDefault();
      setFromStart(el, Math.max(0, Math.min(el.scrollWidth - el.clientWidth, fromStart(el) + event.deltaY)));
      measure();
    };
    el.addEventListener('wheel', onWheel, { passive: false });
    return () => el.removeEventListener('wheel', onWheel);
  }, [strip, fromStart, setFromStart, measure]);
}
