import { DEFAULT_HOTKEYS, type Hotkeys } from './hotkeys';
import { STORAGE_KEYS } from './storageKeys';
import { readStored, writeStored } from './storage';

/** The launcher settings the page keeps; a stored record may carry further keys, which are kept. */
export interface Settings {
  hotkeys: Hotkeys;
  autostart: boolean;
  minimized: boolean;
  tray: boolean;
  closeTray: boolean;
  autoGame: boolean;
  autoLauncher: boolean;
  notifyRestart: boolean;
  installOnClose: boolean;
  autoBridge: boolean;
  nGameUpd: boolean;
  nLauncher: boolean;
  nNewGame: boolean;
  nAnnounce: boolean;
  concurrent: string;
  limit: string;
  [extra: string]: unknown;
}

export const DEFAULT_SETTINGS: Readonly<Settings> = Object.freeze({
  hotkeys: DEFAULT_HOTKEYS,
  autostart: true,
  minimized: false,
  tray: true,
  closeTray: true,
  autoGame: true,
  autoLauncher: true,
  notifyRestart: true,
  installOnClose: false,
  autoBridge: true,
  nGameUpd: true,
  nLauncher: true,
  nNewGame: true,
  nAnnounce: false,
  concurrent: '2',
  limit: 'Unlimited',
});

function isPlainObject(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

function defaults(): Settings {
  return { ...DEFAULT_SETTINGS, hotkeys: { ...DEFAULT_HOTKEYS } };
}

/**
 * The stored settings over the defaults: every stored key wins (unknown keys are kept),
 * and the stored hotkeys are laid over the default hotkeys action by action.
 * Unreadable storage or a text that is not a JSON object gives the defaults.
 */
export function loadSettings(): Settings {
  try {
    const parsed: unknown = JSON.parse(readStored(STORAGE_KEYS.settings) ?? '{}');
    if (!isPlainObject(parsed)) return defaults();
    const storedHotkeys = isPlainObject(parsed.hotkeys)
      ? Object.fromEntries(Object.entries(parsed.hotkeys).filter(([, value]) => typeof value === 'string'))
      : {};
    return {
      ...DEFAULT_SETTINGS,
      ...parsed,
      hotkeys: { ...DEFAULT_HOTKEYS, ...storedHotkeys },
    } as Settings;
  } catch {
    return defaults();
  }
}

/** Writes the whole record; answers false when the storage refused it. */
export function saveSettings(settings: Settings): boolean {
  return writeStored(STORAGE_KEYS.settings, JSON.stringify(settings));
}
