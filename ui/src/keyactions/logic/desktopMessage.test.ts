import { describe, expect, it } from 'vitest';
import { desktopKeyPress } from './desktopMessage';

const KEYS = { type: 'keys', combo: ['ctrl', 'z'], holdMs: 60, repeat: 2, gapMs: 120, targetProcess: 'game', ruleId: 'r1', ruleName: 'Rose undo' };

describe('desktopKeyPress', () => {
  it.each([
    { name: 'a keys message: exactly the five fields', data: KEYS, press: { combo: ['ctrl', 'z'], holdMs: 60, repeat: 2, gapMs: 120, targetProcess: 'game' } },
    { name: 'targetProcess null: the empty text', data: { ...KEYS, targetProcess: null }, press: { combo: ['ctrl', 'z'], holdMs: 60, repeat: 2, gapMs: 120, targetProcess: '' } },
    { name: 'odd values: passed on as they are', data: { ...KEYS, combo: ['home'], holdMs: 99999, repeat: -1 }, press: { combo: ['home'], holdMs: 99999, repeat: -1, gapMs: 120, targetProcess: 'game' } },
  ])('$name', ({ data, press }) => {
    const result = desktopKeyPress(JSON.stringify(data));
    expect(result).toEqual(press);
    expect(Object.keys(result ?? {}).sort()).toEqual(['combo', 'gapMs', 'holdMs', 'repeat', 'targetProcess']);
  });

  it('a field missing: the call goes on without it (the native side refuses it)', () => {
    const { holdMs: _dropped, ...rest } = KEYS;
    expect(desktopKeyPress(JSON.stringify(rest))).toStrictEqual({ combo: ['ctrl', 'z'], repeat: 2, gapMs: 120, targetProcess: 'game' });
  });

  it.each([
    { name: 'another type', data: JSON.stringify({ ...KEYS, type: 'alert' }) },
    { name: 'no type', data: JSON.stringify({ combo: ['a'] }) },
    { name: 'not JSON', data: 'keys ctrl+z' },
    { name: 'a JSON list', data: JSON.stringify([KEYS]) },
    { name: 'JSON null', data: 'null' },
    { name: 'a JSON text', data: '"keys"' },
  ])('$name presses nothing', ({ data }) => {
    expect(desktopKeyPress(data)).toBeNull();
  });
});
