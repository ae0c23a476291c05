import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { createAutosave, type SaveStatus } from './autosave';

describe('createAutosave', () => {
  let statuses: SaveStatus[];
  let writes: string[];
  let answer: boolean;
  const make = () =>
    createAutosave<string>(
      (record) => {
        writes.push(record);
        return Promise.resolve(answer);
      },
      (status) => statuses.push(status),
    );

  beforeEach(() => {
    vi.useFakeTimers();
    statuses = [];
    writes = [];
    answer = true;
  });
  afterEach(() => vi.useRealTimers());

  it('writes only the last of two quick edits, 250 ms after the second', async () => {
    const saver = make();
    saver.edit('a');
    await vi.advanceTimersByTimeAsync(200);
    saver.edit('b');
    await vi.advanceTimersByTimeAsync(249);
    expect(writes).toEqual([]);
    await vi.advanceTimersByTimeAsync(1);
    expect(writes).toEqual(['b']);
  });

  it.each([
    { answer: true, shown: 'saved', lasts: 1800 },
    { answer: false, shown: 'error', lasts: 4000 },
  ] as const)('a $answer answer shows $shown for $lasts ms', async ({ answer: given, shown, lasts }) => {
    answer = given;
    const saver = make();
    saver.edit('a');
    await vi.advanceTimersByTimeAsync(250);
    expect(statuses).toEqual(['saving', shown]);
    await vi.advanceTimersByTimeAsync(lasts - 1);
    expect(statuses.at(-1)).toBe(shown);
    await vi.advanceTimersByTimeAsync(1);
    expect(statuses).toEqual(['saving', shown, 'idle']);
  });

  it('a rejected write counts as a failed one', async () => {
    const saver = createAutosave<string>(() => Promise.reject(new Error('gone')), (s) => statuses.push(s));
    saver.edit('a');
    await vi.advanceTimersByTimeAsync(250);
    expect(statuses).toEqual(['saving', 'error']);
  });

  it('flushes a waiting record at once and shows no answer for it; nothing when none waits', async () => {
    const saver = make();
    saver.flush();
    expect(writes).toEqual([]);
    saver.edit('a');
    expect(saver.pending()).toBe(true);
    saver.flush();
    expect([writes, saver.pending()]).toEqual([['a'], false]);
    await vi.advanceTimersByTimeAsync(5000);
    expect(writes).toEqual(['a']);
    expect(statuses).toEqual(['saving', 'idle']);
  });

  it('an answer to an earlier write does not hide a later edit still saving', async () => {
    let finish: (ok: boolean) => void = () => {};
    const saver = createAutosave<string>(
      (record) => {
        writes.push(record);
        return new Promise((resolve) => (finish = resolve));
      },
      (s) => statuses.push(s),
    );
    saver.edit('a');
    await vi.advanceTimersByTimeAsync(250);
    saver.edit('b');
    finish(true);
    await vi.advanceTimersByTimeAsync(0);
    expect(statuses.at(-1)).toBe('saving');
    await vi.advanceTimersByTimeAsync(250);
    finish(true);
    await vi.advanceTimersByTimeAsync(0);
    expect([writes, statuses.at(-1)]).toEqual([['a', 'b'], 'saved']);
  });

  it('close writes what waits and reports nothing after', async () => {
    const saver = make();
    saver.edit('a');
    saver.close();
    saver.edit('b');
    await vi.advanceTimersByTimeAsync(5000);
    expect(writes).toEqual(['a']);
    expect(statuses).toEqual(['saving']);
  });
});
