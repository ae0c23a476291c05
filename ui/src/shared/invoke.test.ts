import { afterEach, describe, expect, it, vi } from 'vitest';
import { installFakeBridge, removeFakeBridge } from '../testing/fakeBridge';
import { onGameExited, onHotkey, onInstallProgress } from './events';
import { invokeSafe, invokeVoid, isDesktopApp } from '../native/invoke';
import { openExternal } from './openExternal';

afterEach(() => {
  removeFakeBridge();
  vi.restoreAllMocks();
});

describe('outside the shell', () => {
  it('answers without calling anything', async () => {
    expect(isDesktopApp()).toBe(false);
    await expect(invokeSafe('list_installed_games')).resolves.toBeNull();
    await expect(invokeVoid('write_game_live_config', { gameId: 'g', json: '{}' })).resolves.toBe(false);
  });

  it('subscribes to nothing and hands back a harmless unsubscribe', () => {
    const callback = vi.fn();
    for (const subscribe of [onInstallProgress, onGameExited, onHotkey]) {
      const unsubscribe = subscribe(callback);
      expect(() => unsubscribe()).not.toThrow();
    }
    // A bridge that appears later does not receive the earlier subscriptions.
    const bridge = installFakeBridge();
    bridge.emit('zolvex://hotkey', 'autoplay');
    expect(callback).not.toHaveBeenCalled();
  });
});

describe('inside the shell', () => {
  it('passes the arguments and gives the answer', async () => {
    const bridge = installFakeBridge({ install_target: (args) => `/games/${String(args?.gameId)}` });
    await expect(invokeSafe('install_target', { gameId: 'orbit', root: null })).resolves.toBe('/games/orbit');
    expect(bridge.calls).toEqual([{ cmd: 'install_target', args: { gameId: 'orbit', root: null } }]);
  });

  it('rejects with the command sentence and leaves the decision to the caller', async () => {
    installFakeBridge({ launch_game: () => { throw 'That game is not installed.'; } });
    await expect(invokeSafe('launch_game', { gameId: 'x' })).rejects.toBe('That game is not installed.');
  });

  it('invokeVoid gives true on an answer and false with a console line on an error', async () => {
    const log = vi.spyOn(console, 'error').mockImplementation(() => {});
    installFakeBridge({
      write_game_live_config: (args) => {
        if (args?.gameId === 'broken') throw 'could not write x: denied';
        return null;
      },
    });
    await expect(invokeVoid('write_game_live_config', { gameId: 'ok', json: '{}' })).resolves.toBe(true);
    expect(log).not.toHaveBeenCalled();
    await expect(invokeVoid('write_game_live_config', { gameId: 'broken', json: '{}' })).resolves.toBe(false);
    expect(log).toHaveBeenCalledWith('[zolvex] write_game_live_config failed', 'could not write x: denied');
  });

  it('delivers checked event payloads until unsubscribed', () => {
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    const bridge = installFakeBridge();
    const progress = vi.fn();
    const exited = vi.fn();
    const stopProgress = onInstallProgress(progress);
    onGameExited(exited);

    bridge.emit('zolvex://install-progress', { phase: 'downloading', gameId: 'g', received: 5, total: 10, bytesPerSec: 1 });
    bridge.emit('zolvex://install-progress', { phase: 'failed', gameId: 'g' });
    bridge.emit('zolvex://install-progress', { phase: 'downloading', gameId: 'g' }); // numbers missing: dropped
    bridge.emit('zolvex://install-progress', { phase: 'exploded', gameId: 'g' }); // unknown phase: dropped
    bridge.emit('zolvex://game-exited', 'g');
    bridge.emit('zolvex://game-exited', 42); // not an id: dropped

    expect(progress.mock.calls.map(([p]) => p.phase)).toEqual(['downloading', 'failed']);
    expect(exited.mock.calls).toEqual([['g']]);

    stopProgress();
    expect(bridge.listenerCount('zolvex://install-progress')).toBe(0);
    expect(bridge.listenerCount('zolvex://game-exited')).toBe(1);
  });
});

describe('openExternal', () => {
  const refusals = [
    { url: 'mailto:help@example.com', warning: 'openExternal: refusing scheme mailto' },
    { url: 'file:///etc/passwd', warning: 'openExternal: refusing scheme file' },
    { url: 'zolvex://open', warning: 'openExternal: refusing scheme zolvex' },
    { url: 'not an address', warning: 'openExternal: refusing unparseable url' },
  ];

  it.each(refusals)('refuses $url in and outside the shell', async ({ url, warning }) => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    const open = vi.spyOn(window, 'open').mockImplementation(() => null);
    await expect(openExternal(url)).resolves.toBe(false);
    const bridge = installFakeBridge();
    await expect(openExternal(url)).resolves.toBe(false);
    expect(warn.mock.calls.map(([text]) => text)).toEqual([warning, warning]);
    expect(open).not.toHaveBeenCalled();
    expect(bridge.calls).toEqual([]);
  });

  it('opens a new context without opener or referrer outside the shell', async () => {
    const open = vi.spyOn(window, 'open').mockImplementation(() => null);
    await expect(openExternal('https://zolvex.example/link?code=AB12')).resolves.toBe(true);
    expect(open).toHaveBeenCalledWith('https://zolvex.example/link?code=AB12', '_blank', 'noopener,noreferrer');
  });

  it('goes through the shell opener inside, and reports its refusal as false', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    const bridge = installFakeBridge({
      'plugin:opener|open_url': (args) => {
        if (!String(args?.url).startsWith('https://')) throw 'Command plugin:opener|open_url not allowed by ACL';
        return null;
      },
    });
    await expect(openExternal('https://zolvex.example/')).resolves.toBe(true);
    await expect(openExternal('http://zolvex.example/')).resolves.toBe(false);
    expect(bridge.calls.map((c) => c.args)).toEqual([{ url: 'https://zolvex.example/' }, { url: 'http://zolvex.example/' }]);
    expect(warn).toHaveBeenCalledWith('openExternal: the system browser did not open', expect.anything());
  });
});
