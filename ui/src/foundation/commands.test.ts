import { afterEach, describe, expect, it, vi } from 'vitest';
import { installFakeBridge, removeFakeBridge } from '../testing/fakeBridge';
import {
  clearInstallCache,
  listInstalledGames,
  restartEventBridge,
  runningGameIds,
  setHotkeys,
  writeGameLiveConfig,
} from './commands';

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
});
