import { afterEach, describe, expect, it } from 'vitest';
import { savedRecord, forgetSavedRecords } from './savedRecords';
import { answerShellSaveRequests } from './shellSaveRequest';

afterEach(() => {
  forgetSavedRecords();
  delete window.__zolvexFinishSaves;
});

/** A record whose peer stores what it is given, answering each write only when released. */
function heldRecord(name: string) {
  const stored = { value: { name: 'old' } };
  const writes: { record: { name: string }; leaving: boolean }[] = [];
  const releases: (() => void)[] = [];
  const record = savedRecord(name, () => ({
    delayMs: 60_000, // nothing is written by the delay during the test
    lock: (work) => work(),
    announce: () => {},
    peer: {
      read: async () => structuredClone(stored.value),
      write: (next, context) =>
        new Promise((resolve) => {
          writes.push({ record: next, leaving: context.leaving });
          releases.push(() => {
            stored.value = next;
            resolve(next);
          });
        }),
    },
  }));
  return { record, writes, release: () => releases.shift()?.(), stored };
}

describe("the shell's request to finish the saves", () => {
  it('writes every record with pending changes and answers only once each write has settled', async () => {
    answerShellSaveRequests();
    const a = heldRecord('a');
    const b = heldRecord('b');
    await Promise.all([a.record.load(), b.record.load()]);
    a.record.edit((c) => ({ ...c, name: 'typed A' }));
    b.record.edit((c) => ({ ...c, name: 'typed B' }));

    let answered = false;
    const request = window.__zolvexFinishSaves!().then(() => void (answered = true));
    await expect.poll(() => a.writes.length + b.writes.length).toBe(2);
    expect([a.writes[0].record.name, b.writes[0].record.name]).toEqual(['typed A', 'typed B']);
    // The page is still whole: the writes are ordinary requests.
    expect([a.writes[0].leaving, b.writes[0].leaving]).toEqual([false, false]);
    a.release();
    await Promise.resolve();
    expect(answered).toBe(false);
    b.release();
    await request;
    expect([a.stored.value.name, b.stored.value.name]).toEqual(['typed A', 'typed B']);
  });

  it('answers at once when nothing is pending', async () => {
    answerShellSaveRequests();
    const a = heldRecord('a');
    await a.record.load();
    await window.__zolvexFinishSaves!();
    expect(a.writes).toEqual([]);
  });

  it('on pagehide the pending changes are written too', async () => {
    const a = heldRecord('a');
    await a.record.load();
    a.record.edit((c) => ({ ...c, name: 'typed' }));
    window.dispatchEvent(new Event('pagehide'));
    await expect.poll(() => a.writes.map((w) => w.record.name)).toEqual(['typed']);
  });
});
