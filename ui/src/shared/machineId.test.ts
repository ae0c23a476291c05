import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { installFakeBridge, removeFakeBridge, type FakeHandler } from '../testing/fakeBridge';

const KEY = 'zolvex.machine.v1';
const UUID_V4 = /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/;

// Each test gets a fresh module, so the page-lifetime cache starts empty.
async function freshMachineId() {
  vi.resetModules();
  return (await import('./machineId')).machineId;
}

beforeEach(() => localStorage.clear());
afterEach(() => {
  removeFakeBridge();
  localStorage.clear();
  vi.restoreAllMocks();
});

describe('machineId', () => {
  const fingerprint = 'ab'.repeat(32);
  const rows: { name: string; handler?: FakeHandler; stored?: string; expected: string | RegExp }[] = [
    { name: 'the fingerprint wins over a stored id', handler: () => fingerprint, stored: 'old-id', expected: fingerprint },
    { name: 'no fingerprint falls back to the stored id', handler: () => null, stored: 'old-id', expected: 'old-id' },
    { name: 'a failing fingerprint counts as none', handler: () => { throw 'denied'; }, stored: 'old-id', expected: 'old-id' },
    { name: 'nothing at all gives a new UUID', handler: () => null, expected: UUID_V4 },
    { name: 'outside the shell the stored id is used', stored: 'old-id', expected: 'old-id' },
  ];

  it.each(rows)('$name, and stores it', async ({ handler, stored, expected }) => {
    if (handler) installFakeBridge({ machine_fingerprint: handler });
    if (stored) localStorage.setItem(KEY, stored);
    const id = await (await freshMachineId())();
    if (typeof expected === 'string') expect(id).toBe(expected);
    else expect(id).toMatch(expected);
    expect(localStorage.getItem(KEY)).toBe(id);
  });

  it('is found once per page lifetime', async () => {
    const bridge = installFakeBridge({ machine_fingerprint: () => null });
    const machineId = await freshMachineId();
    const [first, second] = await Promise.all([machineId(), machineId()]);
    const third = await machineId();
    expect(first).toMatch(UUID_V4);
    expect(new Set([first, second, third]).size).toBe(1);
    expect(bridge.calls.filter((c) => c.cmd === 'machine_fingerprint')).toHaveLength(1);
  });

  it('still answers when the storage refuses the write', async () => {
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new Error('QuotaExceededError');
    });
    const id = await (await freshMachineId())();
    expect(id).toMatch(UUID_V4);
  });
});
