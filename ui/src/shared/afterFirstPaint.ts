/**
 * Runs `work` once the page has painted the frame being prepared: after the next animation frame
 * (whose rendering comes right after its callbacks), in a task of its own. Returns the
 * cancellation, for an effect's clean-up.
 */
export function afterFirstPaint(work: () => void): () => void {
  let timer: ReturnType<typeof setTimeout> | undefined;
  const frame = requestAnimationFrame(() => {
    timer = setTimeout(work, 0);
  });
  return () => {
    cancelAnimationFrame(frame);
    if (timer !== undefined) clearTimeout(timer);
  };
}
