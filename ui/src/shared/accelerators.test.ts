import { describe, expect, it } from 'vitest';
import { acceleratorFromKey, formatAccelerator, isSystemAccelerator, type KeyPress } from './accelerators';

describe('formatAccelerator', () => {
  it.each([
    ['Control+Alt+PageUp', 'Ctrl + Alt + Page Up'],
    ['Control+Alt+PageDown', 'Ctrl + Alt + Page Down'],
    ['Control+Alt+F9', 'Ctrl + Alt + F9'],
    ['Control+Shift+KeyA', 'Ctrl + Shift + A'],
    ['Alt+Super+Digit7', 'Alt + Win + 7'],
    ['Control+Numpad5', 'Ctrl + Num 5'],
    ['Control+NumpadAdd', 'Ctrl + Num Add'],
    ['Control+Numpad', 'Ctrl + Num Pad'],
    ['Control+ArrowUp', 'Ctrl + Up'],
    ['Control+ArrowDown', 'Ctrl + Down'],
    ['Control+ArrowLeft', 'Ctrl + Left'],
    ['Control+ArrowRight', 'Ctrl + Right'],
    ['Control+Escape', 'Ctrl + Esc'],
    ['Alt+Minus', 'Alt + -'],
    ['Alt+Equal', 'Alt + ='],
    ['Alt+BracketLeft', 'Alt + ['],
    ['Alt+BracketRight', 'Alt + ]'],
    ['Alt+Semicolon', 'Alt + ;'],
    ['Alt+Quote', "Alt + '"],
    ['Alt+Comma', 'Alt + ,'],
    ['Alt+Period', 'Alt + .'],
    ['Alt+Slash', 'Alt + /'],
    ['Alt+Backslash', 'Alt + \\'],
    ['Alt+Backquote', 'Alt + `'],
    ['Control+PrintScreen', 'Ctrl + Print Screen'],
    ['Control+Home', 'Ctrl + Home'],
    ['', ''],
  ])('%s shows as "%s"', (accelerator, shown) => {
    expect(formatAccelerator(accelerator)).toBe(shown);
  });
});

describe('acceleratorFromKey', () => {
  const press = (code: string, mods: Partial<KeyPress> = {}): KeyPress => ({
    code,
    ctrlKey: false,
    altKey: false,
    shiftKey: false,
    metaKey: false,
    ...mods,
  });

  it.each([
    { name: 'all modifiers in their fixed order', key: press('KeyA', { metaKey: true, shiftKey: true, altKey: true, ctrlKey: true }), expected: 'Control+Alt+Shift+Super+KeyA' },
    { name: 'Ctrl with a function key', key: press('F9', { ctrlKey: true }), expected: 'Control+F9' },
    { name: 'Alt with a digit', key: press('Digit0', { altKey: true }), expected: 'Alt+Digit0' },
    { name: 'Ctrl with Escape', key: press('Escape', { ctrlKey: true }), expected: 'Control+Escape' },
    { name: 'Alt with a numpad key', key: press('NumpadEnter', { altKey: true }), expected: 'Alt+NumpadEnter' },
    { name: 'Shift alone is not enough', key: press('KeyA', { shiftKey: true }), expected: null },
    { name: 'Super alone is not enough', key: press('F9', { metaKey: true }), expected: null },
    { name: 'a modifier key itself', key: press('ControlLeft', { ctrlKey: true }), expected: null },
    { name: 'Caps Lock', key: press('CapsLock', { ctrlKey: true }), expected: null },
    { name: 'an OS key', key: press('OSLeft', { altKey: true }), expected: null },
    { name: 'a key outside the set', key: press('F13', { ctrlKey: true }), expected: null },
    { name: 'a media key', key: press('AudioVolumeUp', { ctrlKey: true }), expected: null },
    { name: 'a bare Numpad code', key: press('Numpad', { ctrlKey: true }), expected: null },
  ])('$name', ({ key, expected }) => {
    expect(acceleratorFromKey(key)).toBe(expected);
  });

  it('records what formatAccelerator can show', () => {
    const recorded = acceleratorFromKey(press('PageUp', { ctrlKey: true, altKey: true }));
    expect(formatAccelerator(recorded!)).toBe('Ctrl + Alt + Page Up');
  });
});

describe('isSystemAccelerator', () => {
  it.each([
    ['Alt+F4', true],
    ['Control+Alt+F4', true],
    ['Alt+Tab', true],
    ['Alt+Shift+Tab', true],
    ['Control+Tab', true],
    ['Control+Shift+Tab', true],
    ['Control+Escape', true],
    ['Control+Shift+Escape', true],
    ['Control+F4', false],
    ['Alt+F5', false],
    ['Control+Alt+PageUp', false],
    ['Alt+Escape', false],
    ['', false],
  ])('%s: %s', (accelerator, refused) => {
    expect(isSystemAccelerator(accelerator)).toBe(refused);
  });
});
