// The settings screen's sections, in the order of its column.
import type { TextKey } from '../../i18n/translator';

export interface SettingsSection {
  id: string;
  icon: string;
  title: TextKey;
}

export const SETTINGS_SECTIONS = [
  { id: 'general', icon: 'tune', title: 'setGeneral' },
  { id: 'downloads', icon: 'download', title: 'setDownloads' },
  { id: 'live', icon: 'sensors', title: 'setLive' },
  { id: 'hotkeys', icon: 'keyboard', title: 'setHotkeys' },
  { id: 'updates', icon: 'system_update_alt', title: 'setUpdates' },
  { id: 'notifications', icon: 'notifications', title: 'setNotif' },
  { id: 'account', icon: 'person', title: 'setAccount' },
  { id: 'advanced', icon: 'build', title: 'setAdvanced' },
  { id: 'report', icon: 'bug_report', title: 'setReport' },
] as const satisfies readonly SettingsSection[];

export type SettingsSectionId = (typeof SETTINGS_SECTIONS)[number]['id'];

/** The section to show: the stored id when it is one of the nine, else the first. */
export const sectionOf = (id: string): SettingsSectionId =>
  SETTINGS_SECTIONS.find((section) => section.id === id)?.id ?? 'general';

/** The choices of the two download menus, as stored. */
export const CONCURRENT_CHOICES = ['1', '2', '3', '4'] as const;
export const LIMIT_CHOICES = ['Unlimited', '10 Mbit/s', '25 Mbit/s', '50 Mbit/s'] as const;
