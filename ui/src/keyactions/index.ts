// What other areas may use of the key actions: the hotkeys' failures and the recording switch.
export { useHotkeyActionsState } from './hotkeyActionsContext';
export type { HotkeyFailure, HotkeyFailures } from './logic/registration';
export type { HotkeyActions } from './useHotkeyActions';
