import { afterEach, describe, expect, it, vi } from 'vitest';
import { installFakeBridge, removeFakeBridge } from '../testing/fakeBridge';
import { COMMAND_ARGUMENT_KEYS } from './commands';
import {
  checkGameHealth,
  clearInstallCache,
  creatorApply,
  creatorConnect,
  creatorRequest,
  downloadLauncherUpdate,
  ensureEventBridgeRunning,
  installTarget,
  listInstalledGames,
  moveInstalledGame,
  pickFolder,
  pressKeys,
  restartEventBridge,
  runningGameIds,
  setAutostart,
  setHotkeys,
  setWindowBehaviour,
  waitForEventBridge,
  writeGameLiveConfig,
} from './commandCalls';

afterEach(() => {
  removeFakeBridge();
  vi.restoreAllMocks();
});

describe('command wrappers', () => {
  it('give the empty answers outside the shell', async () => {
    await expect(listInstalledGames()).resolves.toEqual([]);
    await expect(runningGameIds()).resolves.toEqual([]);
    await expect(clearInstallCache()).resolves.toBe(0);
    await expect(setHotkeys([{ action: 'autoplay', accelerator: 'Control+Alt+F9' }])).resolves.toBeNull();
    await expect(writeGameLiveConfig('g', '{}')).resolves.toBe(false);
  });

  it('keep the installed games that have the fields the page reads', async () => {
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    installFakeBridge({
      list_installed_games: () => [
        { id: 'a', name: 'A', version: '1.0', install_path: '/g/a', future: 1 },
        { id: 'b', name: 'B' },
        'junk',
      ],
    });
    await expect(listInstalledGames()).resolves.toEqual([
      { id: 'a', name: 'A', version: '1.0', install_path: '/g/a', future: 1 },
    ]);
  });

  it('count a missing cache answer as 0 bytes', async () => {
    installFakeBridge({ clear_install_cache: () => null });
    await expect(clearInstallCache()).resolves.toBe(0);
  });

  it('leave empty accelerators out of set_hotkeys', async () => {
    const bridge = installFakeBridge({
      set_hotkeys: () => [{ action: 'autoplay', accelerator: 'Control+Alt+F9', error: null }],
    });
    const results = await setHotkeys([
      { action: 'autoplay', accelerator: 'Control+Alt+F9' },
      { action: 'railUp', accelerator: '' },
    ]);
    expect(bridge.calls[0].args).toEqual({ bindings: [{ action: 'autoplay', accelerator: 'Control+Alt+F9' }] });
    expect(results).toEqual([{ action: 'autoplay', accelerator: 'Control+Alt+F9', error: null }]);
  });

  it('omit the account of a bridge restart without TikTok', async () => {
    const bridge = installFakeBridge();
    await restartEventBridge();
    await restartEventBridge({ tiktokKey: 'k', tiktokUsername: 'streamer' });
    expect(bridge.calls.map((c) => c.args)).toEqual([{}, { tiktokKey: 'k', tiktokUsername: 'streamer' }]);
  });

  it.each([
    ['install_target', () => installTarget('g', null)],
    ['move_installed_game', () => moveInstalledGame('g', '/d')],
    ['check_game_health', () => checkGameHealth('g')],
    ['pick_folder', () => pickFolder('Choose', null)],
    ['write_game_live_config', () => writeGameLiveConfig('g', '{}')],
    ['set_autostart', () => setAutostart(true, false)],
    ['set_window_behaviour', () => setWindowBehaviour(true)],
    ['ensure_event_bridge_running', () => ensureEventBridgeRunning()],
    ['wait_for_event_bridge', () => waitForEventBridge(5)],
    ['press_keys', () => pressKeys({ combo: ['A'], holdMs: 1, repeat: 1, gapMs: 0, targetProcess: 'g.exe' })],
    ['creator_apply', () => creatorApply('1', 'me', null)],
    ['creator_request', () => creatorRequest('GET', '/x')],
    ['creator_connect', () => creatorConnect('1', 't')],
    ['download_launcher_update', () => downloadLauncherUpdate('https://h/f', 1, 's')],
  ] as const)('send %s the argument keys of its map entry', async (command, send) => {
    const bridge = installFakeBridge();
    await send();
    expect(bridge.calls[0].cmd).toBe(command);
    expect(Object.keys(bridge.calls[0].args ?? {})).toEqual(COMMAND_ARGUMENT_KEYS[command]);
  });
});
