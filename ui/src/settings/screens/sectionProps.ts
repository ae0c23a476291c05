// What every section reads: the settings record and the change of one key.
import type { Settings } from '../../shared/settings';
import { useSettings } from '../../shared/windowContext';

export interface SettingsEdit {
  settings: Settings;
  /** Writes one key at once; the record is saved and the native side told by the window. */
  setKey<K extends keyof Settings>(key: K, value: Settings[K]): void;
}

/** The settings record and the change of one of its keys. */
export function useSettingsEdit(): SettingsEdit {
  const { settings, setSettings } = useSettings();
  return { settings, setKey: (key, value) => setSettings((current) => ({ ...current, [key]: value })) };
}
