// Measures the canvas frame: the column's width, and a height that fits what the window shows.
import { useEffect, useState, type RefObject } from 'react';
import { frameHeight, MIN_FRAME_HEIGHT } from './logic/frameSize';
import type { Size } from './logic/layout';

/** The nearest ancestor that scrolls, else the page's own scrolling element. */
function scrolledArea(element: HTMLElement): HTMLElement {
  for (let up = element.parentElement; up; up = up.parentElement) {
    const overflow = getComputedStyle(up).overflowY;
    if (overflow === 'auto' || overflow === 'scroll') return up;
  }
  return (document.scrollingElement as HTMLElement | null) ?? document.documentElement;
}

export function useFrameSize(frame: RefObject<HTMLElement | null>): Size {
  const [size, setSize] = useState<Size>({ w: 0, h: MIN_FRAME_HEIGHT });
  useEffect(() => {
    const element = frame.current;
    if (!element) return;
    const area = scrolledArea(element);
    const measure = () => {
      const top = element.getBoundingClientRect().top - area.getBoundingClientRect().top + area.scrollTop;
      const next = { w: element.clientWidth, h: frameHeight(top, area.clientHeight) };
      setSize((now) => (now.w === next.w && now.h === next.h ? now : next));
    };
    measure();
    const observer = new ResizeObserver(measure);
    observer.observe(element);
    observer.observe(area);
    // Lines appearing above the frame move it down: its column grows.
    if (element.parentElement) observer.observe(element.parentElement);
    return () => observer.disconnect();
  }, [frame]);
  return size;
}
