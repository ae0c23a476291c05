import { act, useState } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { installFakeBridge, removeFakeBridge, type FakeHandler } from '../testing/fakeBridge';
import { loadSettings, type Settings } from './settings';
import { markStartupChosen } from './startupChoice';
import { useSettingsEffects } from './useSettingsEffects';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const KEY = 'zolvex.settings.v1';
let root: Root | null = null;
let change: (update: (s: Settings) => Settings) => void = () => {};

function Harness() {
  const [settings, setSettings] = useState(loadSettings);
  useSettingsEffects(settings, setSettings);
  change = (update) => setSettings(update);
  return null;
}

async function mount() {
  root = createRoot(document.createElement('div'));
  await act(async () => root!.render(<Harness />));
  await act(async () => {}); // let get_autostart's answer land
}

const stored = () => JSON.parse(localStorage.getItem(KEY) ?? 'null') as Settings;

beforeEach(() => localStorage.clear());
afterEach(() => {
  act(() => root?.unmount());
  root = null;
  removeFakeBridge();
  localStorage.clear();
  vi.restoreAllMocks();
});

function bridgeWith(autostart: unknown, extra: Record<string, FakeHandler> = {}) {
  return installFakeBridge({ get_autostart: () => autostart, ...extra });
}

describe('useSettingsEffects', () => {
  // A user who passed the onboarding's start-up step (the first start of a fresh install is below).
  beforeEach(() => localStorage.setItem('zolvex.startupChosen.v1', '1'));

  it('at first start stores the defaults and passes them to the native side', async () => {
    const bridge = bridgeWith(true);
    await mount();
    expect(bridge.calls.map((c) => [c.cmd, c.args ?? {}])).toEqual([
      ['set_autostart', { enabled: true, startMinimized: false }],
      ['set_window_behaviour', { closeToTrayEnabled: true }],
      ['get_autostart', {}],
    ]);
    expect(stored().autostart).toBe(true);
  });

  it('lets a differing native autostart answer overwrite the record and passes it on again', async () => {
    const bridge = bridgeWith(false);
    await mount();
    expect(stored().autostart).toBe(false);
    expect(bridge.calls.filter((c) => c.cmd === 'set_autostart').map((c) => c.args)).toEqual([
      { enabled: true, startMinimized: false },
      { enabled: false, startMinimized: false },
    ]);
    expect(bridge.calls.filter((c) => c.cmd === 'set_window_behaviour')).toHaveLength(1);
  });

  it.each([
    { name: 'no answer', answer: null },
    { name: 'an answer that is not a bool', answer: 'true' },
  ])('keeps autostart on $name', async ({ answer }) => {
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    bridgeWith(answer);
    await mount();
    expect(stored().autostart).toBe(true);
  });

  it('calls only the command whose settings changed', async () => {
    const bridge = bridgeWith(true);
    await mount();
    bridge.calls.length = 0;

    await act(async () => change((s) => ({ ...s, closeTray: false })));
    await act(async () => change((s) => ({ ...s, minimized: true })));
    await act(async () => change((s) => ({ ...s, limit: '10 Mbit/s' })));

    expect(bridge.calls).toEqual([
      { cmd: 'set_window_behaviour', args: { closeToTrayEnabled: false } },
      { cmd: 'set_autostart', args: { enabled: true, startMinimized: true } },
    ]);
    expect(stored()).toMatchObject({ closeTray: false, minimized: true, limit: '10 Mbit/s' });
  });

  it('does not fail the page when set_autostart is refused', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    bridgeWith(true, { set_autostart: () => { throw 'could not update startup setting: denied'; } });
    await mount();
    expect(warn).toHaveBeenCalledWith('[zolvex] set_autostart failed', 'could not update startup setting: denied');
  });

  it('outside the shell only stores the record', async () => {
    await mount();
    await act(async () => change((s) => ({ ...s, autostart: false })));
    expect(stored().autostart).toBe(false);
  });
});

describe('useSettingsEffects before the start-up choice', () => {
  it.each([
    { name: 'a fresh install', storage: {}, chosen: false },
    { name: 'an onboarding finished earlier', storage: { 'zolvex.onboarded.v1': '1' }, chosen: true },
  ])('writes the entry at start only after the choice: $name', async ({ storage, chosen }) => {
    for (const [key, value] of Object.entries(storage)) localStorage.setItem(key, value);
    const bridge = bridgeWith(false);
    await mount();
    const autostartCalls = bridge.calls.filter((c) => c.cmd !== 'set_window_behaviour').map((c) => c.cmd);
    expect(autostartCalls).toEqual(chosen ? ['set_autostart', 'get_autostart', 'set_autostart'] : []);
    expect(stored().autostart).toBe(!chosen);
  });

  it('on a fresh install writes the switch as left when the step is passed, then follows it; the native answer is not asked over it', async () => {
    const bridge = bridgeWith(false);
    await mount();
    await act(async () => change((s) => ({ ...s, minimized: true })));
    expect(bridge.calls.map((c) => c.cmd)).toEqual(['set_window_behaviour']);

    await act(async () => markStartupChosen());
    await act(async () => markStartupChosen());
    await act(async () => change((s) => ({ ...s, autostart: false })));
    expect(bridge.calls.filter((c) => c.cmd !== 'set_window_behaviour')).toEqual([
      { cmd: 'set_autostart', args: { enabled: true, startMinimized: true } },
      { cmd: 'set_autostart', args: { enabled: false, startMinimized: true } },
    ]);
    expect(localStorage.getItem('zolvex.startupChosen.v1')).toBe('1');
    expect(stored()).toMatchObject({ autostart: false, minimized: true });
  });
});
