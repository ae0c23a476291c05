// Key names a keys effect may press: exactly the names the native key injection knows.
const LETTERS = 'abcdefghijklmnopqrstuvwxyz'.split('');
const DIGITS = ['1', '2', '3', '4', '5', '6', '7', '8', '9', '0'];
const FUNCTION_KEYS = Array.from({ length: 12 }, (_, i) => `f${i + 1}`);

export const KNOWN_KEYS: readonly string[] = [
  'ctrl',
  'shift',
  'alt',
  ...LETTERS,
  ...DIGITS,
  ...FUNCTION_KEYS,
  'space',
  'enter',
  'tab',
  'escape',
  'backspace',
  'up',
  'down',
  'left',
  'right',
  'minus',
  'equals',
  'comma',
  'period',
  'slash',
];

const KNOWN = new Set(KNOWN_KEYS);

/** True when the combo is not empty and every name, lower-cased, is a known key. */
export function isKnownCombo(combo: readonly string[]): boolean {
  return combo.length > 0 && combo.every((name) => KNOWN.has(name.toLowerCase()));
}
