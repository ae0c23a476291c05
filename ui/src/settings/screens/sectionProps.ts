// What every section gets: the settings record and the change of one key.
import type { Settings } from '../../shared/settings';

export interface SettingsEdit {
  settings: Settings;
  /** Writes one key at once; the record is saved and the native side told by the window. */
  setKey<K extends keyof Settings>(key: K, value: Settings[K]): void;
}
