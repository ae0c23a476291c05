import { useState } from 'react';

/**
 * A bar's move of at least this many points glides; a smaller one (a running download's or
 * rehearsal's steady report) lands at once: gliding every report would keep the bar
 * repainting every frame for as long as the work runs, for a move of a pixel or two.
 */
export const GLIDE_FROM_POINTS = 2;

/** Whether a bar's latest move (of `percent`, 0-100) glides; kept until the next move. */
export function useGlide(percent: number): boolean {
  const [last, setLast] = useState({ percent, glide: false });
  if (last.percent === percent) return last.glide;
  const glide = Math.abs(percent - last.percent) >= GLIDE_FROM_POINTS;
  setLast({ percent, glide });
  return glide;
}
