// Writes a text to the clipboard, giving up after 1.2 s.

export const COPY_TIMEOUT_MS = 1200;

/** True when the clipboard took the text in time; false on timeout, failure or no clipboard. */
export async function copyText(text: string, timeoutMs: number = COPY_TIMEOUT_MS): Promise<boolean> {
  const clipboard = globalThis.navigator?.clipboard;
  if (typeof clipboard?.writeText !== 'function') return false;
  let timer: ReturnType<typeof setTimeout> | undefined;
  const timeout = new Promise<boolean>((resolve) => {
    timer = setTimeout(() => resolve(false), timeoutMs);
  });
  try {
    return await Promise.race([clipboard.writeText(text).then(() => true), timeout]);
  } catch {
    return false;
  } finally {
    clearTimeout(timer);
  }
}
