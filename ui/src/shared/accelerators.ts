// Accelerator texts: recording one from a key press and showing one to the user. Apart from
// the actions and their defaults, so that the start does not carry what only the hotkey
// recorder uses.

const MODIFIER_CODES = new Set([
  'ControlLeft', 'ControlRight', 'AltLeft', 'AltRight', 'ShiftLeft', 'ShiftRight',
  'MetaLeft', 'MetaRight', 'OSLeft', 'OSRight', 'CapsLock',
]);

const NAMED_CODES = new Set([
  'NumpadAdd', 'NumpadSubtract', 'NumpadMultiply', 'NumpadDivide', 'NumpadDecimal', 'NumpadEnter',
  'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'PageUp', 'PageDown', 'Home', 'End', 'Insert',
  'Delete', 'Backspace', 'Enter', 'Space', 'Tab', 'Escape', 'Minus', 'Equal', 'BracketLeft',
  'BracketRight', 'Backslash', 'Semicolon', 'Quote', 'Comma', 'Period', 'Slash', 'Backquote',
  'NumLock', 'ScrollLock', 'PrintScreen', 'Pause',
]);

function isRecordableCode(code: string): boolean {
  return /^Key[A-Z]$/.test(code) || /^Digit[0-9]$/.test(code) || /^F([1-9]|1[0-2])$/.test(code) ||
    /^Numpad[0-9]$/.test(code) || NAMED_CODES.has(code);
}

export interface KeyPress {
  code: string;
  ctrlKey: boolean;
  altKey: boolean;
  shiftKey: boolean;
  metaKey: boolean;
}

/**
 * The accelerator one key press records, or null when the press is not taken:
 * a modifier or Caps Lock alone, a key outside the supported set, or neither Control nor Alt held.
 */
export function acceleratorFromKey(press: KeyPress): string | null {
  if (MODIFIER_CODES.has(press.code) || !isRecordableCode(press.code)) return null;
  if (!press.ctrlKey && !press.altKey) return null;
  const parts: string[] = [];
  if (press.ctrlKey) parts.push('Control');
  if (press.altKey) parts.push('Alt');
  if (press.shiftKey) parts.push('Shift');
  if (press.metaKey) parts.push('Super');
  parts.push(press.code);
  return parts.join('+');
}

/**
 * Whether an accelerator is one every program relies on to close or switch windows (Alt+F4,
 * Alt+Tab, Ctrl+Tab, Ctrl+Esc, with or without more modifiers): held globally it would take
 * that key from every program, so the recorder refuses it.
 */
export function isSystemAccelerator(accelerator: string): boolean {
  const parts = accelerator.split('+');
  const key = parts.at(-1);
  const held = new Set(parts.slice(0, -1));
  return (key === 'F4' && held.has('Alt')) || (key === 'Tab' && (held.has('Alt') || held.has('Control'))) || (key === 'Escape' && held.has('Control'));
}

const DISPLAY_NAMES: Record<string, string> = {
  Control: 'Ctrl',
  Super: 'Win',
  PageUp: 'Page Up',
  PageDown: 'Page Down',
  ArrowUp: 'Up',
  ArrowDown: 'Down',
  ArrowLeft: 'Left',
  ArrowRight: 'Right',
  Escape: 'Esc',
  Minus: '-',
  Equal: '=',
  BracketLeft: '[',
  BracketRight: ']',
  Semicolon: ';',
  Quote: "'",
  Comma: ',',
  Period: '.',
  Slash: '/',
  PrintScreen: 'Print Screen',
  Backslash: '\\',
  Backquote: '`',
};

function displayPart(part: string): string {
  const named = DISPLAY_NAMES[part];
  if (named !== undefined) return named;
  const key = /^Key(.)$/.exec(part);
  if (key) return key[1];
  const digit = /^Digit(.)$/.exec(part);
  if (digit) return digit[1];
  if (part.startsWith('Numpad')) return `Num ${part.slice('Numpad'.length) || 'Pad'}`;
  return part;
}

/** The accelerator as the user reads it: Control+Alt+PageUp → "Ctrl + Alt + Page Up". */
export function formatAccelerator(accelerator: string): string {
  if (accelerator === '') return '';
  return accelerator.split('+').map(displayPart).join(' + ');
}
