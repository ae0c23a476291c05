import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { LIVE_CONFIG_WRITTEN_EVENT } from '../shared/events';
import { DEFAULT_HOTKEYS, type Hotkeys } from '../shared/hotkeys';
import { makeTranslator } from '../i18n/translator';
import { installFakeBridge, removeFakeBridge, type FakeHandler } from '../testing/fakeBridge';
import { createWindowStore } from '../shared/store';
import { initialKeyActionsPart } from './keyActionsPart';
import { useHotkeyActions, type HotkeyActions, type HotkeyActionsApi } from './useHotkeyActions';
import type { HotkeyPageState } from './logic/runHotkeyAction';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const HOTKEY = 'zolvex://hotkey';
let root: Root | null = null;
let hook: HotkeyActions | null = null;

/** A window whose page state can change between presses, over a shell with LIVE files. */
function rig({ handlers = {} as Record<string, FakeHandler>, desktop = true } = {}) {
  const files = new Map<string, string>();
  const bridge = desktop
    ? installFakeBridge({
        read_game_live_config: (args) => files.get(String(args?.gameId)) ?? null,
        write_game_live_config: (args) => void files.set(String(args?.gameId), String(args?.json)),
        ...handlers,
      })
    : null;
  let page: HotkeyPageState = { running: 'racer', lastGameId: null, manifests: {} };
  const toasts: string[] = [];
  const written: string[] = [];
  const onWritten = (event: Event) => written.push(String((event as CustomEvent).detail));
  window.addEventListener(LIVE_CONFIG_WRITTEN_EVENT, onWritten);
  const part = createWindowStore(initialKeyActionsPart());
  const api = (hotkeys: Hotkeys): HotkeyActionsApi => ({
    store: { get: () => page },
    part,
    flash: (message) => toasts.push(message),
    settings: { hotkeys },
  });
  function Harness({ hotkeys }: { hotkeys: Hotkeys }) {
    hook = useHotkeyActions(api(hotkeys), makeTranslator('en'));
    return null;
  }
  const render = async (hotkeys: Hotkeys = { ...DEFAULT_HOTKEYS }) => {
    root ??= createRoot(document.createElement('div'));
    await act(async () => root!.render(<Harness hotkeys={hotkeys} />));
  };
  const hotkeyCalls = () => bridge?.calls.filter((c) => c.cmd === 'set_hotkeys').map((c) => c.args?.bindings) ?? [];
  const cleanup = () => window.removeEventListener(LIVE_CONFIG_WRITTEN_EVENT, onWritten);
  return { bridge, files, toasts, written, render, hotkeyCalls, cleanup, setPage: (next: HotkeyPageState) => (page = next) };
}

let cleanups: (() => void)[] = [];
afterEach(() => {
  act(() => root?.unmount());
  root = null;
  hook = null;
  removeFakeBridge();
  for (const cleanup of cleanups) cleanup();
  cleanups = [];
});
const started = (r: ReturnType<typeof rig>) => (cleanups.push(r.cleanup), r);

describe('useHotkeyActions', () => {
  it('outside the desktop app subscribes to nothing and registers nothing', async () => {
    const r = started(rig({ desktop: false }));
    await r.render();
    expect(r.hotkeyCalls()).toEqual([]);
    expect(hook?.failures).toEqual({});
  });

  it('registers the six defaults once subscribed, and unsubscribes on unmount', async () => {
    const r = started(rig());
    await r.render();
    expect(r.bridge!.listenerCount(HOTKEY)).toBe(1);
    expect(r.hotkeyCalls()).toEqual([
      [
        { action: 'autoplay', accelerator: 'Control+Alt+F9' },
        { action: 'neverLose', accelerator: 'Control+Alt+F10' },
        { action: 'railUp', accelerator: 'Control+Alt+PageUp' },
        { action: 'railDown', accelerator: 'Control+Alt+PageDown' },
        { action: 'likeGoalUp', accelerator: 'Control+Alt+F12' },
        { action: 'likeGoalDown', accelerator: 'Control+Alt+F11' },
      ],
    ]);
    await r.render({ ...DEFAULT_HOTKEYS });
    expect(r.hotkeyCalls()).toHaveLength(1);
    act(() => root?.unmount());
    root = null;
    expect(r.bridge!.listenerCount(HOTKEY)).toBe(0);
  });

  it('three presses change the file in turn; each run reads the newest page state', async () => {
    const r = started(rig());
    await r.render();
    await act(async () => {
      r.bridge!.emit(HOTKEY, 'railUp');
      r.bridge!.emit(HOTKEY, 'railUp');
      r.setPage({ running: null, lastGameId: 'racer', manifests: {} });
      r.bridge!.emit(HOTKEY, 'railUp');
    });
    await vi.waitFor(() => expect(r.toasts).toHaveLength(3));
    expect(r.toasts).toEqual(['Gift rail 110%', 'Gift rail 120%', 'Gift rail 130%']);
    expect(JSON.parse(r.files.get('racer')!).railScale).toBe(1.3);
    expect(r.files.get('racer')).toContain('\n  "railScale": 1.3');
    expect(r.written).toEqual(['racer', 'racer', 'racer']);
    r.setPage({ running: null, lastGameId: null, manifests: {} });
    await act(async () => r.bridge!.emit(HOTKEY, 'neverLose'));
    await vi.waitFor(() => expect(r.toasts).toHaveLength(4));
    expect(r.toasts[3]).toBe('No game to change — start one first.');
  });

  it('a change whose write fails waits in the game\'s record: said so, written by the retry, then confirmed', async () => {
    let refusals = 1;
    const files = new Map<string, string>();
    const r = started(rig({
      handlers: {
        read_game_live_config: (args) => files.get(String(args?.gameId)) ?? null,
        write_game_live_config: (args) => {
          const json = String(args?.json);
          if (JSON.parse(json).railScale === 1.1 && refusals-- > 0) throw new Error('No space left on device (os error 28)');
          files.set(String(args?.gameId), json);
        },
      },
    }));
    await r.render();
    await act(async () => r.bridge!.emit(HOTKEY, 'railUp'));
    await vi.waitFor(() => expect(r.toasts).toHaveLength(1));
    expect(r.toasts).toEqual(['Not saved yet — Zolvex keeps trying and writes it as soon as it can.']);
    expect(r.written).toEqual([]);
    await vi.waitFor(() => expect(r.toasts).toHaveLength(2), { timeout: 4_000 });
    expect(r.toasts[1]).toBe('Gift rail 110%');
    expect(JSON.parse(files.get('racer')!).railScale).toBe(1.1);
    expect(r.written).toEqual(['racer']);
  });

  it('recording holds no hotkey; its end registers the set again, and failures follow the answers', async () => {
    const r = started(
      rig({
        handlers: {
          set_hotkeys: (args) =>
            (args?.bindings as { action: string; accelerator: string }[]).map((b) => ({
              ...b,
              error: b.action === 'railDown' ? 'That combination is already in use.' : null,
            })),
        },
      }),
    );
    await r.render({ ...DEFAULT_HOTKEYS, railDown: 'Control+Alt+PageUp' });
    await vi.waitFor(() => expect(hook?.failures).toEqual({ railDown: { kind: 'duplicate', detail: 'That combination is already in use.' } }));
    await act(async () => hook!.setRecording(true));
    expect(r.hotkeyCalls().at(-1)).toEqual([]);
    expect(hook?.failures).toEqual({ railDown: { kind: 'duplicate', detail: 'That combination is already in use.' } });
    await act(async () => hook!.setRecording(false));
    expect(r.hotkeyCalls().at(-1)).toHaveLength(6);
  });

  it('a failed set_hotkeys warns and marks every binding', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    const r = started(rig({ handlers: { set_hotkeys: () => { throw 'The shortcut service is not running.'; } } }));
    await r.render({ ...DEFAULT_HOTKEYS, autoplay: '' });
    await vi.waitFor(() => expect(Object.keys(hook?.failures ?? {})).toHaveLength(5));
    expect(hook?.failures.railUp).toEqual({ kind: 'conflict', detail: 'The shortcut service is not running.' });
    expect(warn).toHaveBeenCalledWith('[zolvex] set_hotkeys failed', 'The shortcut service is not running.');
    warn.mockRestore();
  });
});
