// An overlay link fit to show when copying failed: its token value masked.

export function maskedLink(url: string): string {
  return url.replace(/([?&]token=)([^&#]*)/g, (_all, head: string, value: string) => head + '•'.repeat(Math.max(value.length, 1)));
}
