// The security token as dots, and links with their token shown as dots.

export const MASK_DOTS_MAX = 24;

export const maskToken = (token: string) => '•'.repeat(Math.min(MASK_DOTS_MAX, token.length));

/** The link with every "token=" value in its query masked like the token itself. */
export function maskLinkToken(url: string): string {
  return url.replace(/([?&]token=)([^&#]*)/g, (_all, head: string, value: string) => head + maskToken(value));
}
