import { afterEach, describe, expect, it } from 'vitest';
import { installFakeBridge, removeFakeBridge } from '../testing/fakeBridge';
import { invoke, listen } from '.';

afterEach(() => removeFakeBridge());

const outcome = (call: Promise<unknown>) => call.then((value) => ({ value }), (reject: unknown) => ({ reject }));

describe('the fake shell bridge', () => {
  it('answers by value, in turn, by the arguments or with a failure, and logs every call', async () => {
    const bridge = installFakeBridge({
      app_version: { value: '9.9.9' },
      live_status: [{ value: 'connecting' }, { reject: 'no room' }, { value: 'connected' }],
      install_target: (args) => `/games/${String(args.gameId)}`,
      launch_game: () => {
        throw 'That game is not installed.';
      },
      remove_game: { reject: 'That game is running.' },
    });
    const answers = [];
    for (const [cmd, args] of [
      ['app_version', {}],
      ['live_status', {}],
      ['live_status', {}],
      ['live_status', {}],
      ['live_status', {}],
      ['install_target', { gameId: 'orbit' }],
      ['launch_game', { gameId: 'orbit' }],
      ['remove_game', { gameId: 'orbit' }],
      ['unscripted', {}],
    ] as const) {
      answers.push(await outcome(invoke(cmd, args)));
    }
    expect(answers).toEqual([
      { value: '9.9.9' },
      { value: 'connecting' },
      { reject: 'no room' },
      { value: 'connected' },
      { value: 'connected' },
      { value: '/games/orbit' },
      { reject: 'That game is not installed.' },
      { reject: 'That game is running.' },
      { value: null },
    ]);
    expect(bridge.calls.slice(5).map(({ cmd, args }) => [cmd, args])).toEqual([
      ['install_target', { gameId: 'orbit' }],
      ['launch_game', { gameId: 'orbit' }],
      ['remove_game', { gameId: 'orbit' }],
      ['unscripted', {}],
    ]);
    expect(bridge.calls.every((call) => typeof call.at === 'number')).toBe(true);
  });

  it('holds calls until released, starts a list again when scripted anew, and emits events', async () => {
    const bridge = installFakeBridge({ download_launcher_update: { hold: true }, tick: [{ value: 1 }, { value: 2 }] });
    const held = [outcome(invoke('download_launcher_update')), outcome(invoke('download_launcher_update'))];
    expect(bridge.release('download_launcher_update', { reject: 'The download stopped.' })).toBe(2);
    expect(await Promise.all(held)).toEqual([{ reject: 'The download stopped.' }, { reject: 'The download stopped.' }]);

    expect(await invoke('tick')).toBe(1);
    bridge.script('tick', [{ value: 10 }, { value: 20 }]);
    expect([await invoke('tick'), await invoke('tick'), await invoke('tick')]).toEqual([10, 20, 20]);

    const heard: unknown[] = [];
    const stop = listen('zolvex://hotkey', (payload) => heard.push(payload));
    bridge.emit('zolvex://hotkey', 'railUp');
    stop();
    bridge.emit('zolvex://hotkey', 'railDown');
    expect(heard).toEqual(['railUp']);
    expect(bridge.listenerCount('zolvex://hotkey')).toBe(0);
  });
});
