import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { DEFAULT_HOTKEYS } from './hotkeys';
import { DEFAULT_SETTINGS, loadSettings, saveSettings } from './settings';

const KEY = 'zolvex.settings.v1';

beforeEach(() => localStorage.clear());
afterEach(() => localStorage.clear());

describe('loadSettings', () => {
  const defaults = { ...DEFAULT_SETTINGS, hotkeys: { ...DEFAULT_HOTKEYS } };

  it.each([
    { name: 'nothing stored', stored: null },
    { name: 'text that is not JSON', stored: '{"autostart": fal' },
    { name: 'JSON null', stored: 'null' },
    { name: 'a JSON list', stored: '[1,2]' },
  ])('gives the defaults for $name', ({ stored }) => {
    if (stored !== null) localStorage.setItem(KEY, stored);
    expect(loadSettings()).toEqual(defaults);
  });

  it('lays a partial record over the defaults, hotkeys action by action', () => {
    localStorage.setItem(KEY, JSON.stringify({ minimized: true, hotkeys: { railUp: '' } }));
    const settings = loadSettings();
    expect(settings).toEqual({ ...defaults, minimized: true, hotkeys: { ...DEFAULT_HOTKEYS, railUp: '' } });
  });

  it('keeps keys this version does not know and ignores hotkeys that are not texts', () => {
    localStorage.setItem(KEY, JSON.stringify({ futureKey: { a: 1 }, hotkeys: { autoplay: 7, extraAction: 'Alt+KeyQ' } }));
    const settings = loadSettings();
    expect(settings.futureKey).toEqual({ a: 1 });
    expect(settings.hotkeys).toEqual({ ...DEFAULT_HOTKEYS, extraAction: 'Alt+KeyQ' });
  });

  it('does not let a loaded record change the defaults', () => {
    const first = loadSettings();
    first.hotkeys.autoplay = 'Alt+KeyZ';
    expect(loadSettings().hotkeys.autoplay).toBe('Control+Alt+F9');
    expect(DEFAULT_SETTINGS.hotkeys.autoplay).toBe('Control+Alt+F9');
  });

  it('reads back what saveSettings wrote', () => {
    const changed = { ...loadSettings(), limit: '25 Mbit/s', closeTray: false };
    expect(saveSettings(changed)).toBe(true);
    expect(loadSettings()).toEqual(changed);
  });
});
