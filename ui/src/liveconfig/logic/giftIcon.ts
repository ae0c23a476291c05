// A gift's picture address comes from the gift list or the game's file: it is shown only
// when it is an http or https address, and only as an image's source.

/** The address to load, or null when the gift shows the gift symbol instead. */
export function giftIconSource(icon: unknown): string | null {
  if (typeof icon !== 'string' || icon.trim() === '') return null;
  try {
    const url = new URL(icon);
    return url.protocol === 'http:' || url.protocol === 'https:' ? url.href : null;
  } catch {
    return null;
  }
}
