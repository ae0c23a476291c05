import { afterEach, expect, it, vi } from 'vitest';
import type { RecordPeer } from './savedRecord';

interface Rec {
  muted: boolean;
  name: string;
}

/** Two windows of the page: the registry module loaded twice, each with its own records. */
async function twoWindows() {
  vi.resetModules();
  const main = await import('./savedRecords');
  vi.resetModules();
  const mini = await import('./savedRecords');
  return { main, mini };
}

let stored: Rec = { muted: false, name: 'Rule' };
const peer: RecordPeer<Rec> = {
  read: async () => ({ ...stored }),
  write: async (record) => (stored = { ...record }),
};
const options = () => ({ delayMs: 500, peer });

afterEach(() => {
  stored = { muted: false, name: 'Rule' };
});

it('one record per name in a window; a write is heard by the other window at once', async () => {
  const { main, mini } = await twoWindows();
  const a = main.savedRecord('config', options);
  expect(main.savedRecord('config', options)).toBe(a);
  const b = mini.savedRecord('config', options);
  await Promise.all([a.load(), b.load()]);
  a.edit((r) => ({ ...r, muted: true }));
  expect(await main.flushAll()).toBe(true);
  await vi.waitFor(() => expect(b.snapshot().view).toEqual({ muted: true, name: 'Rule' }));
  main.forgetSavedRecords();
  mini.forgetSavedRecords();
});

it('writes pending changes when the page goes away or is hidden', async () => {
  const { main } = await twoWindows();
  const a = main.savedRecord('config', options);
  await a.load();
  a.edit((r) => ({ ...r, name: 'Closing' }));
  window.dispatchEvent(new Event('pagehide'));
  await vi.waitFor(() => expect(stored.name).toBe('Closing'));
  a.edit((r) => ({ ...r, name: 'Hidden' }));
  vi.spyOn(document, 'visibilityState', 'get').mockReturnValue('hidden');
  document.dispatchEvent(new Event('visibilitychange'));
  await vi.waitFor(() => expect(stored.name).toBe('Hidden'));
  main.forgetSavedRecords();
});
