import { describe, expect, it } from 'vitest';
import { isRoomConnected, liveStateOf, readLiveStatus, tiktokConnection } from './liveStatus';

const connected = (roomId: string, extra: Record<string, unknown> = {}) =>
  readLiveStatus({ providerId: 'tiktok', provider: { state: 'connected', roomId, ...extra } });

describe('readLiveStatus', () => {
  it.each([null, 'text', 3, [1]])('reads %j as no status', (answer) => {
    expect(readLiveStatus(answer)).toBeNull();
  });

  it('drops members of the wrong type and keeps the rest', () => {
    const status = readLiveStatus({
      providerId: 7,
      provider: { state: 'connecting', roomId: 42, lastEventAt: 'soon' },
      connectedGames: 'two',
      pipeline: { received: 12 },
      extra: true,
    });
    expect(status).toEqual({ provider: { state: 'connecting' }, pipeline: { received: 12 }, extra: true });
    expect(readLiveStatus({ provider: 'up', pipeline: null })).toEqual({});
  });
});

describe('liveStateOf', () => {
  it.each([
    { name: 'no status', answer: null, state: 'Attention Needed' },
    { name: 'connecting', answer: { provider: { state: 'connecting' } }, state: 'Degraded' },
    { name: 'reconnecting', answer: { provider: { state: 'reconnecting' } }, state: 'Degraded' },
    { name: 'connected', answer: { provider: { state: 'connected', roomId: 'r1' } }, state: 'Ready' },
    { name: 'the simulator', answer: { providerId: 'simulator' }, state: 'Ready' },
    { name: 'an empty record', answer: {}, state: 'Ready' },
    { name: 'a provider state of the wrong type', answer: { provider: { state: 3 } }, state: 'Ready' },
  ])('$name → $state', ({ answer, state }) => {
    expect(liveStateOf(answer === null ? null : readLiveStatus(answer))).toBe(state);
  });
});

describe('isRoomConnected', () => {
  it.each([
    { name: 'a real room', answer: { providerId: 'tiktok', provider: { state: 'connected', roomId: 'r1' } }, ok: true },
    { name: 'no provider id', answer: { provider: { state: 'connected', roomId: 'r1' } }, ok: true },
    { name: 'the development room', answer: { provider: { state: 'connected', roomId: 'dev-room' } }, ok: false },
    { name: 'an empty room id', answer: { provider: { state: 'connected', roomId: '' } }, ok: false },
    { name: 'no room id', answer: { provider: { state: 'connected' } }, ok: false },
    { name: 'the simulator', answer: { providerId: 'simulator', provider: { state: 'connected', roomId: 'r1' } }, ok: false },
    { name: 'still connecting', answer: { provider: { state: 'connecting', roomId: 'r1' } }, ok: false },
    { name: 'no status', answer: null, ok: false },
  ])('$name → $ok', ({ answer, ok }) => {
    expect(isRoomConnected(answer === null ? null : readLiveStatus(answer))).toBe(ok);
  });
});

describe('tiktokConnection', () => {
  const now = Date.UTC(2026, 0, 1, 12);
  const minutesAgo = (m: number, s = 0) => now - m * 60_000 - s * 1000;

  it.each([
    { name: 'no last event', status: connected('r1'), expected: { kind: 'receiving', room: 'r1' } },
    { name: '3 min 59 s quiet', status: connected('r1', { lastEventAt: minutesAgo(3, 59) }), expected: { kind: 'receiving', room: 'r1' } },
    { name: 'exactly 4 min quiet', status: connected('r1', { lastEventAt: minutesAgo(4) }), expected: { kind: 'quiet', room: 'r1', minutes: 4 } },
    { name: '9 min 59 s quiet', status: connected('r1', { lastEventAt: minutesAgo(9, 59) }), expected: { kind: 'quiet', room: 'r1', minutes: 9 } },
    { name: 'the development room', status: connected('dev-room', { lastEventAt: minutesAgo(10) }), expected: { kind: 'notConnected' } },
    { name: 'no status', status: null, expected: { kind: 'notConnected' } },
  ])('$name', ({ status, expected }) => {
    expect(tiktokConnection(status, now)).toEqual(expected);
  });
});
