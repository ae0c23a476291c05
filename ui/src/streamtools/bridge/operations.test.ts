import { afterEach, describe, expect, it, vi } from 'vitest';
import { defaultConfig } from '../config';
import { empty, fakeFetch, json } from './fetchFake';
import { rehearsalState, reliability, RehearsalError, startRehearsal, stopRehearsal } from './headerTokenRequests';
import * as bridge from './operations';

afterEach(() => vi.unstubAllGlobals());

const BASE = 'http://127.0.0.1:21211';
const CONFIG = defaultConfig('token-123456');

describe('one operation per bridge path', () => {
  it.each<[string, () => Promise<unknown>, string, string, unknown]>([
    ['loadOverlayConfig', () => bridge.loadOverlayConfig(), 'GET', '/overlay/config?token=', undefined],
    ['loadNetwork', () => bridge.loadNetwork(), 'GET', '/overlay/network?token=', undefined],
    ['loadOverlayState', () => bridge.loadOverlayState(), 'GET', '/overlay/state?token=', undefined],
    ['resetCounters', () => bridge.resetCounters(), 'POST', '/overlay/reset?token=', undefined],
    ['voiceState', () => bridge.voiceState(), 'GET', '/overlay/tts/state?token=', undefined],
    ['skipVoice', () => bridge.skipVoice(), 'POST', '/overlay/tts/skip?token=', undefined],
    ['clearVoiceQueue', () => bridge.clearVoiceQueue(), 'POST', '/overlay/tts/clear?token=', undefined],
    ['blockSpeaker with a user', () => bridge.blockSpeaker('u 1'), 'POST', '/overlay/tts/block?token=', '{"userId":"u 1"}'],
    ['blockSpeaker without one', () => bridge.blockSpeaker(), 'POST', '/overlay/tts/block?token=', '{}'],
    ['replayAlert', () => bridge.replayAlert(), 'POST', '/overlay/alerts/replay?token=', undefined],
    ['listVoices', () => bridge.listVoices(), 'GET', '/overlay/voices?token=', undefined],
    ['listVoices of an engine', () => bridge.listVoices('azure tts'), 'GET', '/overlay/voices?engine=azure%20tts&token=', undefined],
    ['deleteMedia', () => bridge.deleteMedia('m/1'), 'DELETE', '/overlay/media/m%2F1?token=', undefined],
    ['ruleImpact', () => bridge.ruleImpact(), 'GET', '/overlay/rules/impact?token=', undefined],
    ['listStreams', () => bridge.listStreams(), 'GET', '/overlay/streams?token=', undefined],
    ['streamStats', () => bridge.streamStats('s 1'), 'GET', '/overlay/streams/s%201?token=', undefined],
    ['streamRecap', () => bridge.streamRecap('s 1'), 'GET', '/overlay/streams/s%201/recap?token=', undefined],
    ['listSounds', () => bridge.listSounds(), 'GET', '/overlay/sounds?token=', undefined],
    ['addSound', () => bridge.addSound('chime'), 'POST', '/overlay/sounds/chime/add?token=', undefined],
    ['saveOverlayConfig', () => bridge.saveOverlayConfig(CONFIG), 'PUT', '/overlay/config?token=', JSON.stringify(CONFIG)],
  ])('%s', async (_name, call, method, path, body) => {
    const seen = fakeFetch(json({ config: CONFIG }));
    await call();
    expect(seen).toHaveLength(1);
    expect(seen[0]).toMatchObject({ method, url: BASE + path, body, cache: 'no-store' });
    expect(seen[0].headers['content-type']).toBe(body === undefined ? undefined : 'application/json');
    expect(seen[0].headers['x-zolvex-overlay-token']).toBeUndefined();
  });

  it.each<[string, bridge.TestEvent]>([
    ['gift', { kind: 'gift', giftName: 'Lion', diamonds: 5000 }],
    ['follow', { kind: 'follow' }],
    ['like', { kind: 'like' }],
    ['share', { kind: 'share' }],
    ['subscribe', { kind: 'subscribe' }],
    ['comment', { kind: 'comment', text: 'hi' }],
    ['tts', { kind: 'tts', text: 'hello', voice: 'en-US-AriaNeural' }],
  ])('sendTestEvent sends the %s body', async (_name, event) => {
    const seen = fakeFetch(json({ speakUrl: '/speak/1' }));
    await expect(bridge.sendTestEvent(event)).resolves.toEqual({ speakUrl: '/speak/1' });
    expect(seen[0]).toMatchObject({ method: 'POST', url: `${BASE}/overlay/test?token=`, body: JSON.stringify(event) });
  });

  it('builds the media and sound addresses with the token', () => {
    expect(bridge.mediaUrl('clip 1.mp4')).toBe(`${BASE}/overlay/media/clip%201.mp4?token=`);
    expect(bridge.soundUrl('chime')).toBe(`${BASE}/overlay/sounds/chime?token=`);
  });
});

describe('configuration answers', () => {
  it('repair the config with its own token and pass the other fields on', async () => {
    const stored = { token: 'own-token-99', scenes: [{ id: 's1' }, { id: 's2' }], activeSceneId: 'gone' };
    fakeFetch(json({ config: stored, sceneUrl: 'http://127.0.0.1:21210/scene', extra: 1 }));
    const answer = await bridge.loadOverlayConfig();
    expect([answer.config.token, answer.config.activeSceneId, answer.configReplaced, answer.sceneUrl, answer.extra]).toEqual([
      'own-token-99',
      's1',
      false,
      'http://127.0.0.1:21210/scene',
      1,
    ]);
  });

  it.each<[string, unknown, string]>([
    ['a record that fails keeps its token', { token: 'own-token-99', lang: 'fr' }, 'own-token-99'],
    ['no config at all gives the default with an empty token', undefined, ''],
  ])('%s and is reported as replaced', async (_name, config, token) => {
    fakeFetch(json({ config, sceneUrl: 's', network: { lanAccess: true, urls: ['http://10.0.0.2:21210'] } }));
    const answer = await bridge.saveOverlayConfig(CONFIG);
    expect(answer.config).toEqual(defaultConfig(token));
    expect(answer.configReplaced).toBe(true);
    expect(answer.network).toEqual({ lanAccess: true, urls: ['http://10.0.0.2:21210'] });
  });
});

describe('uploadMedia', () => {
  const file = (type: string) => new File([new Uint8Array([1, 2, 3])], 'my clip.mp4', { type });

  it('sends the raw bytes with the file\'s type and gives the new item', async () => {
    const item = { id: 'm1', name: 'my clip.mp4', kind: 'video', file: 'm1.mp4' };
    const seen = fakeFetch(json({ item }));
    await expect(bridge.uploadMedia(file('video/mp4'), 'video')).resolves.toEqual(item);
    expect(seen[0]).toMatchObject({ method: 'POST', url: `${BASE}/overlay/media?name=my%20clip.mp4&kind=video&token=` });
    expect(seen[0].headers['content-type']).toBe('video/mp4');
    expect(new Uint8Array(await (seen[0].body as Blob).arrayBuffer())).toEqual(new Uint8Array([1, 2, 3]));
  });

  it.each<[string, Response, string]>([
    ['the bridge\'s sentence', json({ error: 'unsupported file' }, 400), 'unsupported file'],
    ['else the status', empty(413), '413'],
  ])('fails with a plain error: %s', async (_name, answer, message) => {
    const seen = fakeFetch(answer);
    const failure = await bridge.uploadMedia(file(''), 'audio').catch((error: unknown) => error);
    expect(seen[0].headers['content-type']).toBe('application/octet-stream');
    expect(failure).toEqual(new Error(message));
    expect((failure as Error).name).toBe('Error');
  });

  it.each([
    [0, 15_000],
    [1, 16_000],
    [1024 * 1024, 16_000],
    [10 * 1024 * 1024 + 1, 26_000],
    [50 * 1024 * 1024, 65_000],
  ])('a file of %j bytes has %j ms to be taken', (bytes, limit) => expect(bridge.uploadTimeLimitMs(bytes)).toBe(limit));

  it('a bridge that never answers fails the upload as not answering once the file\'s time is up', async () => {
    vi.useFakeTimers();
    try {
      vi.stubGlobal('fetch', vi.fn(() => new Promise<Response>(() => undefined)));
      const big = new File([new Uint8Array(3 * 1024 * 1024)], 'big.mp4', { type: 'video/mp4' });
      const failure = bridge.uploadMedia(big, 'video').catch((error: unknown) => error);
      await vi.advanceTimersByTimeAsync(bridge.uploadTimeLimitMs(big.size) - 1);
      let settled = false;
      void failure.then(() => (settled = true));
      await vi.advanceTimersByTimeAsync(0);
      expect(settled).toBe(false);
      await vi.advanceTimersByTimeAsync(1);
      expect(await failure).toMatchObject({ name: 'OverlayError', key: 'errNotRunning' });
    } finally {
      vi.useRealTimers();
    }
  });

  it('a network failure is the not-answering failure too', async () => {
    fakeFetch(new TypeError('Failed to fetch'));
    await expect(bridge.uploadMedia(file('video/mp4'), 'video')).rejects.toMatchObject({ name: 'OverlayError', key: 'errNotRunning' });
  });
});

describe('header-token calls', () => {
  it.each<[string, () => Promise<unknown>, string, string, unknown]>([
    ['reliability', () => reliability(), 'GET', '/overlay/reliability', undefined],
    ['rehearsalState', () => rehearsalState(), 'GET', '/overlay/rehearsal', undefined],
    ['startRehearsal', () => startRehearsal(42, 60000), 'POST', '/overlay/rehearsal/start', '{"seed":42,"durationMs":60000}'],
    ['stopRehearsal', () => stopRehearsal(), 'POST', '/overlay/rehearsal/stop', '{}'],
  ])('%s carries the header and no query token', async (_name, call, method, path, body) => {
    const seen = fakeFetch(json({ state: {} }));
    await call();
    expect(seen[0]).toMatchObject({ method, url: BASE + path, body, cache: 'no-store' });
    expect(seen[0].headers['x-zolvex-overlay-token']).toBe('');
  });

  it('reliability fails with the status', async () => {
    fakeFetch(empty(401));
    await expect(reliability()).rejects.toThrow(new Error('bridge answered 401'));
  });

  it.each<[string, () => Promise<unknown>, Response, number, unknown]>([
    ['a running rehearsal refuses a start with its state', () => startRehearsal(1, 1000), json({ state: { running: true } }, 409), 409, { running: true }],
    ['a stop without a rehearsal', () => stopRehearsal(), empty(404), 404, undefined],
    ['the state read carries no state', () => rehearsalState(), json({ state: { running: true } }, 500), 500, undefined],
  ])('%s', async (_name, call, answer, status, state) => {
    fakeFetch(answer);
    const failure = await call().catch((error: unknown) => error);
    expect(failure).toBeInstanceOf(RehearsalError);
    expect([(failure as RehearsalError).status, (failure as RehearsalError).state]).toEqual([status, state]);
  });
});
