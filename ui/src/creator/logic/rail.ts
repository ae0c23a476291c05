// Where a horizontal rail stands: whether it overflows, its ends and the current card.

export interface RailMeasure {
  scrollWidth: number;
  clientWidth: number;
  /** How far the rail is scrolled from its leading edge (positive in both directions). */
  scrolled: number;
  /** Each card's leading edge from the rail's leading edge, as laid out now. */
  starts: number[];
}

export interface RailPosition {
  overflow: boolean;
  atStart: boolean;
  atEnd: boolean;
  current: number;
}

const SLACK = 4;

/** Overflow beyond 4 px; the first card at the start; the end within 4 px; the card nearest the leading edge, the last at the end. */
export function railPosition({ scrollWidth, clientWidth, scrolled, starts }: RailMeasure): RailPosition {
  const overflow = scrollWidth - clientWidth > SLACK;
  const atEnd = scrolled >= scrollWidth - clientWidth - SLACK;
  let current = 0;
  starts.forEach((start, index) => {
    if (Math.abs(start) < Math.abs(starts[current])) current = index;
  });
  if (atEnd && overflow) current = Math.max(0, starts.length - 1);
  return { overflow, atStart: current === 0, atEnd, current };
}
