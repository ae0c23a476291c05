// The tools tab strip's arrow steps: how far, how it eases, and which arrows show.

export const TAB_STEP_MIN = 160;
export const TAB_STEP_SHARE = 0.7;
export const TAB_STEP_ANIMATION_MS = 240;
export const TAB_STEP_SETTLE_MS = 320;
/** The strip counts as scrollable that way when more than this is left. */
export const TAB_EDGE_SLACK = 2;

/** One arrow press: max(160, 70 % of the visible width). */
export const tabStep = (visibleWidth: number) => Math.max(TAB_STEP_MIN, TAB_STEP_SHARE * visibleWidth);

/** Quadratic ease-out of a progress between 0 and 1. */
export const easeOutQuad = (p: number) => {
  const x = Math.min(1, Math.max(0, p));
  return 1 - (1 - x) * (1 - x);
};

/** The scroll position `elapsed` ms into a step from `from` to `to`. */
export function stepPosition(from: number, to: number, elapsed: number): number {
  if (elapsed >= TAB_STEP_ANIMATION_MS) return to;
  return from + (to - from) * easeOutQuad(elapsed / TAB_STEP_ANIMATION_MS);
}

/**
 * Which arrows show, from the distance scrolled away from the start (always ≥ 0, whatever
 * the direction of the layout), the visible width and the content width.
 */
export function tabArrows(fromStart: number, visibleWidth: number, contentWidth: number): { back: boolean; forward: boolean } {
  const left = Math.max(0, contentWidth - visibleWidth - fromStart);
  return { back: fromStart > TAB_EDGE_SLACK, forward: left > TAB_EDGE_SLACK };
}

/** The target of a press, kept inside the scrollable range (distances from the start). */
export function stepTarget(fromStart: number, visibleWidth: number, contentWidth: number, direction: 1 | -1): number {
  const max = Math.max(0, contentWidth - visibleWidth);
  return Math.min(max, Math.max(0, fromStart + direction * tabStep(visibleWidth)));
}
