// The sidebar's items in their order, with their icons and label keys.
import type { TextKey } from '../../i18n/translator';

export interface NavItem {
  id: 'home' | 'games' | 'library' | 'tools' | 'creator' | 'downloads' | 'settings';
  icon: string;
  label: TextKey;
}

export const PRIMARY_NAV: readonly NavItem[] = [
  { id: 'home', icon: 'home', label: 'nHome' },
  { id: 'games', icon: 'sports_esports', label: 'nGames' },
  { id: 'library', icon: 'grid_view', label: 'nLibrary' },
  { id: 'tools', icon: 'auto_awesome', label: 'nTools' },
  { id: 'creator', icon: 'workspace_premium', label: 'nCreator' },
  { id: 'downloads', icon: 'download', label: 'nDownloads' },
];

export const SECONDARY_NAV: readonly NavItem[] = [{ id: 'settings', icon: 'settings', label: 'nSettings' }];

/** The header's title key of a page. */
export function pageTitleKey(page: string): TextKey {
  const keys: Record<string, TextKey> = {
    home: 'nHome',
    library: 'nLibrary',
    downloads: 'nDownloads',
    settings: 'nSettings',
    tools: 'nTools',
    creator: 'nCreator',
  };
  return Object.hasOwn(keys, page) ? keys[page] : 'nGames';
}

export const SIDEBAR_WIDTH = 230;
export const SIDEBAR_COLLAPSED_WIDTH = 62;
export const SIDEBAR_ANIMATION_MS = 160;
