// The hotkeys' registration failures and the recording switch, from the window's key
// actions to the settings screen's hotkey rows.
import { createContext, useContext } from 'react';
import type { HotkeyActions } from './useHotkeyActions';

/** Until the key actions are in: no failures, and nothing to suspend. */
export const NO_HOTKEY_ACTIONS: HotkeyActions = { failures: {}, setRecording: () => {} };

export const HotkeyActionsContext = createContext<HotkeyActions>(NO_HOTKEY_ACTIONS);

/** The failures by action and setRecording, for the hotkey rows. */
export const useHotkeyActionsState = (): HotkeyActions => useContext(HotkeyActionsContext);
