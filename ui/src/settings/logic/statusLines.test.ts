import { describe, expect, it } from 'vitest';
import { bridgeLine, registryAge, serviceStatusLine, tiktokLine, updateControl } from './statusLines';
import { sectionOf, SETTINGS_SECTIONS } from './sections';

const NOW = Date.UTC(2026, 11, 16, 20, 0, 0);
const MIN = 60_000;
const room = (roomId: string, extra: Record<string, unknown> = {}, providerId = 'tiktok') => ({
  providerId,
  provider: { state: 'connected', roomId, ...extra },
});

describe('the TikTok LIVE connection line', () => {
  it.each([
    { name: 'no status yet', status: null, line: { kind: 'checking' } },
    { name: 'a room without events yet', status: room('streamer'), line: { kind: 'receiving', room: 'streamer', tone: 'good' } },
    { name: '3 minutes quiet', status: room('streamer', { lastEventAt: NOW - 3 * MIN }), line: { kind: 'receiving', room: 'streamer', tone: 'good' } },
    { name: '3 min 59 s quiet', status: room('streamer', { lastEventAt: NOW - 4 * MIN + 1000 }), line: { kind: 'receiving', room: 'streamer', tone: 'good' } },
    { name: '4 minutes quiet', status: room('streamer', { lastEventAt: NOW - 4 * MIN }), line: { kind: 'quiet', room: 'streamer', minutes: 4, tone: 'warn' } },
    { name: '5 min 59 s quiet counts whole minutes', status: room('streamer', { lastEventAt: NOW - 6 * MIN + 1000 }), line: { kind: 'quiet', room: 'streamer', minutes: 5, tone: 'warn' } },
    { name: 'the development room', status: room('dev-room'), line: { kind: 'notConnected', tone: 'warn' } },
    { name: 'the simulator', status: room('streamer', {}, 'simulator'), line: { kind: 'notConnected', tone: 'warn' } },
    { name: 'still connecting', status: { providerId: 'tiktok', provider: { state: 'connecting', roomId: 'streamer' } }, line: { kind: 'notConnected', tone: 'warn' } },
    { name: 'a status without a provider', status: {}, line: { kind: 'notConnected', tone: 'warn' } },
  ])('$name', ({ status, line }) => {
    expect(tiktokLine(status, NOW)).toEqual(line);
  });
});

describe('the service status and Event Bridge lines', () => {
  it.each([
    { live: 'Ready', service: { key: 'stReady', tone: 'good' }, bridge: { key: 'bridgeOn', tone: 'good' } },
    { live: 'Degraded', service: { key: 'stDeg', tone: 'warn' }, bridge: { key: 'bridgeOff', tone: 'warn' } },
    { live: 'Attention Needed', service: { key: 'stAttn', tone: 'bad' }, bridge: { key: 'bridgeOff', tone: 'warn' } },
  ])('$live', ({ live, service, bridge }) => {
    expect(serviceStatusLine(live)).toEqual(service);
    expect(bridgeLine(live)).toEqual(bridge);
  });
});

describe('the game registry line', () => {
  it.each([
    { name: 'never fetched', syncedAt: null, age: { synced: false } },
    { name: 'just now', syncedAt: NOW, age: { synced: true, seconds: 0 } },
    { name: 'a clock that went back', syncedAt: NOW + 5000, age: { synced: true, seconds: 0 } },
    { name: '1.4 s rounds down', syncedAt: NOW - 1400, age: { synced: true, seconds: 1 } },
    { name: '1.5 s rounds up', syncedAt: NOW - 1500, age: { synced: true, seconds: 2 } },
    { name: 'ten minutes stays in seconds', syncedAt: NOW - 10 * MIN, age: { synced: true, seconds: 600 } },
  ])('$name', ({ syncedAt, age }) => {
    expect(registryAge(syncedAt, NOW)).toEqual(age);
  });
});

describe('the update control', () => {
  it.each([
    { name: 'ready', update: { status: 'ready', pct: 100, error: null }, checking: false, control: { kind: 'restart' } },
    { name: 'downloading, rounded', update: { status: 'downloading', pct: 39.6, error: null }, checking: false, control: { kind: 'downloading', pct: 40 } },
    { name: 'never checked', update: { status: 'idle', pct: 0, error: null }, checking: false, control: { kind: 'check', checking: false, result: null } },
    { name: 'a check running elsewhere', update: { status: 'checking', pct: 0, error: null }, checking: false, control: { kind: 'check', checking: true, result: null } },
    { name: 'found nothing', update: { status: 'none', pct: 0, error: null }, checking: false, control: { kind: 'check', checking: false, result: { upToDate: true } } },
    { name: 'failed with a text', update: { status: 'error', pct: 0, error: 'The feed is down.' }, checking: false, control: { kind: 'check', checking: false, result: { failed: 'The feed is down.' } } },
    { name: 'failed without a text', update: { status: 'error', pct: 0, error: '' }, checking: false, control: { kind: 'check', checking: false, result: { failed: null } } },
    { name: 'an offer not yet downloading', update: { status: 'available', pct: 0, error: null }, checking: true, control: { kind: 'check', checking: true, result: null } },
  ])('$name', ({ update, checking, control }) => {
    expect(updateControl(update, checking)).toEqual(control);
  });
});

describe('the sections', () => {
  it('are the nine in order, and an unknown id shows the first', () => {
    expect(SETTINGS_SECTIONS.map((s) => s.id)).toEqual(['general', 'downloads', 'live', 'hotkeys', 'updates', 'notifications', 'account', 'advanced', 'report']);
    expect(sectionOf('hotkeys')).toBe('hotkeys');
    expect(sectionOf('nope')).toBe('general');
  });
});
