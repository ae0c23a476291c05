// How big the canvas frame is drawn: its width is the column's, its height what the window shows.

/** The frame is never drawn lower than this, however little of the window is left. */
export const MIN_FRAME_HEIGHT = 280;
/** Room kept below the frame so its bottom edge is seen. */
const BELOW = 16;

/**
 * The frame's height: from its top to the bottom of the scrolled area as it is first shown,
 * so the whole canvas is in view; when too little is left, the scrolled area's height, so
 * one scroll shows it whole.
 */
export function frameHeight(frameTop: number, visibleHeight: number): number {
  const left = visibleHeight - frameTop - BELOW;
  if (left >= MIN_FRAME_HEIGHT) return Math.floor(left);
  return Math.max(MIN_FRAME_HEIGHT, Math.floor(visibleHeight - BELOW));
}
