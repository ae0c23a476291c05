// The link page's accounts: the automatic platform (read-only, never sent) and
// the editable links that a save sends.
import type { BackendRecord } from './home';

export interface PageLink {
  platform: string;
  account: string;
}

/** The first platform marked automatic, or null. */
export function autoPlatform(platforms: readonly BackendRecord[]): BackendRecord | null {
  return platforms.find((platform) => platform.auto === true) ?? null;
}

/** Every link but the automatic platform's, as a save sends it. */
export function editableLinks(links: readonly BackendRecord[], auto: BackendRecord | null): PageLink[] {
  const autoKey = auto ? String(auto.key) : null;
  return links
    .filter((link) => String(link.platform) !== autoKey)
    .map((link) => ({ platform: String(link.platform ?? ''), account: typeof link.account === 'string' ? link.account : '' }));
}
