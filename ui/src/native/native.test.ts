import { afterEach, describe, expect, it } from 'vitest';

import { installFakeBridge, removeFakeBridge } from '../testing/fakeBridge';
import { getVersion } from './app';
import { invokeCommand } from './commands';
import { relaunch } from './process';
import { check } from './updater';
import { WebviewWindow } from './webviewWindow';
import { getCurrentWindow } from './window';

afterEach(() => removeFakeBridge());

describe('window handles', () => {
  it.each([
    ['minimize', 'plugin:window|minimize'],
    ['toggleMaximize', 'plugin:window|toggle_maximize'],
    ['close', 'plugin:window|close'],
    ['startDragging', 'plugin:window|start_dragging'],
    ['show', 'plugin:window|show'],
    ['setFocus', 'plugin:window|set_focus'],
  ] as const)('%s of the own window sends %s without a label', async (method, cmd) => {
    const bridge = installFakeBridge();
    await getCurrentWindow()[method]();
    expect(bridge.calls).toEqual([{ cmd, args: {} }]);
  });

  it('finds, shows and focuses another window by label, and creates one with its options', async () => {
    const bridge = installFakeBridge({ 'plugin:window|get_all_windows': () => ['main', 'mini'] });
    const mini = await WebviewWindow.getByLabel('mini');
    expect(await WebviewWindow.getByLabel('other')).toBeNull();
    await mini?.show();
    await mini?.setFocus();
    await WebviewWindow.create('mini', { url: 'index.html?panel=mini', width: 316 });
    expect(bridge.calls.slice(2)).toEqual([
      { cmd: 'plugin:window|show', args: { label: 'mini' } },
      { cmd: 'plugin:window|set_focus', args: { label: 'mini' } },
      { cmd: 'plugin:webview|create_webview_window', args: { label: 'mini', options: { url: 'index.html?panel=mini', width: 316 } } },
    ]);
  });

  it('passes the shell refusal sentence on', async () => {
    installFakeBridge({
      'plugin:window|minimize': () => {
        throw 'Command plugin:window|minimize not allowed by ACL';
      },
    });
    await expect(getCurrentWindow().minimize()).rejects.toBe('Command plugin:window|minimize not allowed by ACL');
  });
});

describe('updater, version and relaunch', () => {
  it('turns an offer into an update and no offer into null', async () => {
    const offer = { version: '0.9.0', currentVersion: '0.8.15', notes: 'Faster installs', date: '2026-12-01' };
    installFakeBridge({ 'plugin:updater|check': () => offer });
    const update = await check();
    expect([update?.version, update?.currentVersion, update?.body, update?.date]).toEqual([
      '0.9.0', '0.8.15', 'Faster installs', '2026-12-01',
    ]);
    installFakeBridge({ 'plugin:updater|check': () => null });
    expect(await check()).toBeNull();
  });

  it('asks the shell for the version and the restart', async () => {
    const bridge = installFakeBridge({ 'plugin:app|version': () => '0.8.15' });
    expect(await getVersion()).toBe('0.8.15');
    await relaunch();
    expect(bridge.calls.map((c) => c.cmd)).toEqual(['plugin:app|version', 'plugin:process|restart']);
  });
});

describe('typed command calls', () => {
  it('send the command with its record, an empty one when it takes none', async () => {
    const bridge = installFakeBridge({ running_game_ids: () => ['g'] });
    await invokeCommand('stop_game', { gameId: 'g' });
    expect(await invokeCommand('running_game_ids')).toEqual(['g']);
    expect(bridge.calls).toEqual([
      { cmd: 'stop_game', args: { gameId: 'g' } },
      { cmd: 'running_game_ids', args: {} },
    ]);
  });
});
