// Moving along a tab bar by keyboard: Left and Right (mirrored right to
// left), Home and End; the ends wrap round.

/** The index a key moves to from `index` among `count` tabs, null for a key that moves nothing. */
export function tabAfterKey(key: string, index: number, count: number, rightToLeft: boolean): number | null {
  if (count <= 0) return null;
  const forward = rightToLeft ? 'ArrowLeft' : 'ArrowRight';
  const back = rightToLeft ? 'ArrowRight' : 'ArrowLeft';
  if (key === forward) return (index + 1) % count;
  if (key === back) return (index - 1 + count) % count;
  if (key === 'Home') return 0;
  if (key === 'End') return count - 1;
  return null;
}
