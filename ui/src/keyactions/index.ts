// What other areas may use of the key actions: their part of the window store (the hotkeys'
// failures and the recording switch).
export { initialKeyActionsPart, useKeyActionsPart, type KeyActionsPart } from './keyActionsPart';
export type { HotkeyFailure, HotkeyFailures } from './logic/registration';
export type { HotkeyActions } from './useHotkeyActions';
