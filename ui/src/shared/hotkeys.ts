// Global hotkeys: the actions and their default accelerators.

export const HOTKEY_ACTIONS = [
  { action: 'autoplay', label: 'hkAutoplay', hint: 'hkAutoplayH' },
  { action: 'neverLose', label: 'hkNeverLose', hint: 'hkNeverLoseH' },
  { action: 'railUp', label: 'hkRailUp', hint: 'hkRailH' },
  { action: 'railDown', label: 'hkRailDown', hint: 'hkRailH' },
  { action: 'likeGoalUp', label: 'hkLikeUp', hint: 'hkLikeH' },
  { action: 'likeGoalDown', label: 'hkLikeDown', hint: 'hkLikeH' },
] as const;

export type HotkeyAction = (typeof HOTKEY_ACTIONS)[number]['action'];

/** Action → accelerator text; the empty text means the action has no hotkey. */
export type Hotkeys = Record<string, string>;

export const DEFAULT_HOTKEYS: Readonly<Record<HotkeyAction, string>> = Object.freeze({
  autoplay: 'Control+Alt+F9',
  neverLose: 'Control+Alt+F10',
  railUp: 'Control+Alt+PageUp',
  railDown: 'Control+Alt+PageDown',
  likeGoalUp: 'Control+Alt+F12',
  likeGoalDown: 'Control+Alt+F11',
});
