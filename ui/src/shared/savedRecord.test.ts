import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { mergeJson } from './recordMerge';
import { SavedRecord, type RecordPeer } from './savedRecord';

interface Rule {
  id: string;
  name: string;
}
interface Rec {
  name: string;
  alerts: boolean;
  goal: boolean;
  muted: boolean;
  color: string;
  rules: Rule[];
}

const START: Rec = { name: 'Rule', alerts: true, goal: true, muted: false, color: '#ffffff', rules: [{ id: 'r1', name: 'Gift' }] };
const clone = <T,>(value: T): T => JSON.parse(JSON.stringify(value)) as T;

class Unauthorized extends Error {}

/**
 * A bridge over the fake clock: a request is handled when it arrives (a read takes its copy
 * then, a write stores then) and answered after its latency; `latency` scripts the next ones.
 */
function fakeBridge() {
  const bridge = {
    stored: clone(START),
    down: false,
    token: 'old',
    acceptedToken: 'old',
    readLatency: [] as number[],
    writeLatency: [] as number[],
    writes: [] as Rec[],
    writeAttempts: 0,
    inFlight: 0,
    maxInFlight: 0,
    reconnects: 0,
    readTimes: [] as number[],
  };
  const answer = <R,>(ms: number, value: () => R) =>
    new Promise<R>((resolve, reject) =>
      setTimeout(() => {
        try {
          resolve(value());
        } catch (failure) {
          reject(failure as Error);
        }
      }, ms),
    );
  const refuse = () => {
    if (bridge.down) throw new Error('not running');
    if (bridge.token !== bridge.acceptedToken) throw new Unauthorized('401');
  };
  const peer: RecordPeer<Rec> = {
    read: () => {
      const ms = bridge.readLatency.shift() ?? 10;
      bridge.readTimes.push(Date.now());
      let copy: Rec | null = null;
      let failure: unknown = null;
      try {
        refuse();
        copy = clone(bridge.stored);
      } catch (f) {
        failure = f;
      }
      return answer(ms, () => {
        if (failure) throw failure;
        return copy as Rec;
      });
    },
    write: (record) => {
      const ms = bridge.writeLatency.shift() ?? 10;
      bridge.writeAttempts += 1;
      let failure: unknown = null;
      try {
        refuse();
        bridge.stored = clone(record);
        bridge.writes.push(clone(record));
      } catch (f) {
        failure = f;
      }
      bridge.inFlight += 1;
      bridge.maxInFlight = Math.max(bridge.maxInFlight, bridge.inFlight);
      const copy = clone(record);
      return answer(ms, () => {
        bridge.inFlight -= 1;
        if (failure) throw failure;
        return copy;
      });
    },
  };
  const reconnect = async () => {
    bridge.reconnects += 1;
    if (bridge.down) throw new Error('not running');
    bridge.token = bridge.acceptedToken;
  };
  return { bridge, peer, reconnect };
}

/** A lock shared by the windows of one test. */
function sharedLock() {
  let tail: Promise<unknown> = Promise.resolve();
  return <R,>(work: () => Promise<R>): Promise<R> => {
    const run = tail.then(work, work);
    tail = run.catch(() => undefined);
    return run;
  };
}

const COLOR = /^#[0-9a-f]{6}$/i;
const check = (record: Rec) => (COLOR.test(record.color) ? null : `color: ${record.color} is not a colour`);

function world() {
  const { bridge, peer, reconnect } = fakeBridge();
  const lock = sharedLock();
  const windows: SavedRecord<Rec>[] = [];
  const open = () => {
    const record: SavedRecord<Rec> = new SavedRecord<Rec>({
      delayMs: 500,
      peer,
      check,
      lock,
      reconnect,
      isUnauthorized: (failure) => failure instanceof Unauthorized,
      announce: (stored) => windows.filter((w) => w !== record).forEach((w) => w.received(clone(stored))),
    });
    windows.push(record);
    return record;
  };
  return { bridge, open, windows };
}

type World = ReturnType<typeof world>;

/** Waits for the first loads, the fake clock running. */
async function loaded(loads: Promise<unknown>) {
  await vi.advanceTimersByTimeAsync(20);
  await loads;
}
type Step = [at: number, act: (w: World, main: SavedRecord<Rec>, other: SavedRecord<Rec>) => void];

const rename = (name: string) => (r: Rec) => ({ ...r, name });

interface Case {
  name: string;
  steps: Step[];
  until: number;
  stored: Partial<Rec>;
  /** What the main window shows at the end (defaults to `stored`). */
  view?: Partial<Rec>;
  state?: string;
  writes?: number;
  extra?: (w: World, main: SavedRecord<Rec>) => void;
}

const CASES: Case[] = [
  {
    name: 'slow read: the second rename waits for the first write and lands last',
    steps: [
      [0, (w) => w.bridge.readLatency.push(10, 1_500)],
      [0, (_w, m) => m.edit(rename('Renamed A'))],
      [700, (_w, m) => m.edit(rename('Renamed AB'))],
    ],
    until: 5_000,
    stored: { name: 'Renamed AB' },
    state: 'idle',
    writes: 2,
  },
  {
    name: 'slow write: a switch made while the first write is answered late goes into the next',
    steps: [
      [0, (w) => w.bridge.writeLatency.push(3_000)],
      [0, (_w, m) => m.edit((r) => ({ ...r, alerts: false }))],
      [700, (_w, m) => m.edit((r) => ({ ...r, goal: false }))],
    ],
    until: 6_000,
    stored: { alerts: false, goal: false },
    writes: 2,
  },
  {
    name: 'answers out of order: a load answered after the write never puts the old name back',
    steps: [
      [0, (w) => w.bridge.readLatency.push(10, 10, 3_000)],
      [0, (_w, m) => m.edit(rename('New'))],
      [400, (_w, m) => void m.load()],
      [505, (_w, m) => void m.load().catch(() => undefined)],
    ],
    until: 5_000,
    stored: { name: 'New' },
  },
  {
    name: 'a failed write stays pending and is sent by itself once the bridge is back',
    steps: [
      [0, (w) => (w.bridge.down = true)],
      [0, (_w, m) => m.edit(rename('Offline edit'))],
      [2_000, (_w, m) => void m.load().catch(() => undefined)],
      [5_000, (w) => (w.bridge.down = false)],
    ],
    until: 9_000,
    stored: { name: 'Offline edit' },
    state: 'saved',
  },
  {
    name: '"Try again" after the bridge is back reloads and keeps the edit, written at once',
    steps: [
      [0, (w) => (w.bridge.down = true)],
      [0, (_w, m) => m.edit(rename('Kept'))],
      [4_000, (w) => (w.bridge.down = false)],
      [4_100, (_w, m) => void m.load()],
    ],
    until: 4_300,
    stored: { name: 'Kept' },
  },
  {
    name: '401: the handshake is made again and the pending edit written after it',
    steps: [
      [0, (w) => (w.bridge.acceptedToken = 'new')],
      [0, (_w, m) => m.edit(rename('After handshake'))],
    ],
    until: 3_000,
    stored: { name: 'After handshake' },
    extra: (w) => expect(w.bridge.reconnects).toBe(1),
  },
  {
    name: 'offline: every edit stays, shown as not saved, tried again with back-off, not every tick',
    steps: [
      [0, (w) => (w.bridge.down = true)],
      [0, (_w, m) => m.edit(rename('One'))],
      [800, (_w, m) => m.edit((r) => ({ ...r, muted: true }))],
    ],
    until: 20_000,
    stored: { name: 'Rule', muted: false },
    view: { name: 'One', muted: true },
    state: 'failed',
    extra: (w) => expect(w.bridge.writeAttempts).toBe(0),
  },
  {
    name: 'two writers on one record: both windows keep what they changed',
    steps: [
      [0, (_w, m) => m.edit((r) => ({ ...r, muted: true }))],
      [100, (_w, _m, o) => o.edit((r) => ({ ...r, rules: [...r.rules, { id: 'r2', name: 'Follow' }] }))],
      [150, (_w, m) => m.editTo({ ...(m.snapshot().view as Rec), name: 'Main edit' })],
    ],
    until: 3_000,
    stored: { muted: true, name: 'Main edit', rules: [{ id: 'r1', name: 'Gift' }, { id: 'r2', name: 'Follow' }] },
    extra: (_w, m) => expect(m.snapshot().view?.rules).toHaveLength(2),
  },
  {
    name: 'a close inside the delay writes the edit at once',
    steps: [
      [0, (_w, m) => m.edit(rename('Closing'))],
      [100, (_w, m) => void m.flush({ leaving: true })],
    ],
    until: 200,
    stored: { name: 'Closing' },
  },
  {
    name: 'a refused value is not written and the rest of the record still saves',
    steps: [
      [0, (_w, m) => m.edit((r) => ({ ...r, color: '#fff' }), 'color')],
      [100, (_w, m) => m.edit(rename('Still saved'), 'name')],
    ],
    until: 2_000,
    stored: { name: 'Still saved', color: '#ffffff' },
    extra: (w, m) => {
      expect(m.snapshot().refused).toEqual([{ field: 'color', reason: 'color: #fff is not a colour' }]);
      expect(w.bridge.writes.every((r) => COLOR.test(r.color))).toBe(true);
    },
  },
];

describe('a saved record', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it.each(CASES.map((c) => [c.name, c] as const))('%s', async (_name, c) => {
    const w = world();
    const main = w.open();
    const other = w.open();
    await loaded(Promise.all([main.load(), other.load()]));
    let now = 0;
    const steps = [...c.steps].sort((a, b) => a[0] - b[0]);
    for (const [at, act] of steps) {
      await vi.advanceTimersByTimeAsync(at - now);
      now = at;
      act(w, main, other);
    }
    await vi.advanceTimersByTimeAsync(c.until - now);

    expect(w.bridge.stored).toMatchObject(c.stored);
    expect(main.snapshot().view).toMatchObject(c.view ?? c.stored);
    expect(w.bridge.maxInFlight).toBeLessThanOrEqual(1);
    if (c.state) expect(main.snapshot().state.kind).toBe(c.state);
    if (c.writes !== undefined) expect(w.bridge.writes).toHaveLength(c.writes);
    c.extra?.(w, main);
  });

  it('shows "saving", then "saved", then nothing, and keeps a refused change out of the view', async () => {
    const w = world();
    const main = w.open();
    await loaded(main.load());
    main.edit(rename('X'));
    expect(main.snapshot()).toMatchObject({ state: { kind: 'waiting' }, pending: true, view: { name: 'X' } });
    await vi.advanceTimersByTimeAsync(505);
    expect(main.snapshot().state.kind).toBe('saving');
    await vi.advanceTimersByTimeAsync(20);
    expect(main.snapshot()).toMatchObject({ state: { kind: 'saved' }, pending: false });
    await vi.advanceTimersByTimeAsync(1_600);
    expect(main.snapshot().state.kind).toBe('idle');
    main.edit((r) => ({ ...r, color: 'red' }), 'color');
    expect(main.snapshot()).toMatchObject({ view: { color: '#ffffff' }, pending: false, refused: [{ field: 'color' }] });
    main.edit((r) => ({ ...r, color: '#ff0000' }), 'color');
    expect(main.snapshot()).toMatchObject({ view: { color: '#ff0000' }, refused: [] });
  });

  it('tries again after 1, 2, 4, 8 s while the bridge stays away', async () => {
    const w = world();
    const main = w.open();
    await loaded(main.load());
    w.bridge.down = true;
    const from = Date.now();
    main.edit(rename('X'));
    await vi.advanceTimersByTimeAsync(16_000);
    expect(w.bridge.readTimes.slice(1).map((at) => at - from)).toEqual([500, 1_510, 3_520, 7_530, 15_540]);
    expect(main.snapshot().state.kind).toBe('failed');
  });

  it('keeps "not saved" shown through the retries it makes by itself; "Try again" shows "saving"', async () => {
    const w = world();
    const main = w.open();
    await loaded(main.load());
    w.bridge.down = true;
    const seen: string[] = [];
    main.subscribe(() => seen.push(main.snapshot().state.kind));
    main.edit(rename('X'));
    await vi.advanceTimersByTimeAsync(520);
    expect(main.snapshot().state.kind).toBe('failed');
    seen.length = 0;
    await vi.advanceTimersByTimeAsync(8_000);
    expect(w.bridge.writeAttempts + w.bridge.readTimes.length).toBeGreaterThan(3);
    expect(seen.filter((kind) => kind !== 'failed')).toEqual([]);
    w.bridge.down = false;
    main.retry();
    expect(main.snapshot().state.kind).toBe('saving');
    await vi.advanceTimersByTimeAsync(30);
    expect(w.bridge.stored.name).toBe('X');
    expect(main.snapshot().state.kind).toBe('saved');
  });
});

describe('merging one window\'s change onto the newest record', () => {
  const base = { a: 1, b: { c: 1, d: 1 }, list: [{ id: 'x', v: 1 }, { id: 'y', v: 1 }], ids: ['u1'], order: [3, 1] };
  it.each([
    ['untouched here: theirs', base, { ...base, a: 2 }, { ...base, a: 2 }],
    ['changed here only: mine', { ...base, a: 5 }, base, { ...base, a: 5 }],
    ['different keys of one object both stay', { ...base, b: { c: 2, d: 1 } }, { ...base, b: { c: 1, d: 3 } }, { ...base, b: { c: 2, d: 3 } }],
    ['the same key changed both places: mine', { ...base, a: 5 }, { ...base, a: 7 }, { ...base, a: 5 }],
    ['an item added elsewhere stays when one is edited here',
      { ...base, list: [{ id: 'x', v: 2 }, { id: 'y', v: 1 }] },
      { ...base, list: [{ id: 'x', v: 1 }, { id: 'y', v: 1 }, { id: 'z', v: 1 }] },
      { ...base, list: [{ id: 'x', v: 2 }, { id: 'y', v: 1 }, { id: 'z', v: 1 }] }],
    ['an item removed here stays removed', { ...base, list: [{ id: 'y', v: 1 }] }, { ...base, a: 9 }, { ...base, a: 9, list: [{ id: 'y', v: 1 }] }],
    ['an untouched item removed elsewhere goes', { ...base, list: [...base.list, { id: 'n', v: 0 }] }, { ...base, list: [{ id: 'x', v: 1 }] },
      { ...base, list: [{ id: 'x', v: 1 }, { id: 'n', v: 0 }] }],
    ['ids blocked both places are both kept', { ...base, ids: ['u1', 'u2'] }, { ...base, ids: ['u1', 'u3'] }, { ...base, ids: ['u1', 'u3', 'u2'] }],
    ['an id unblocked here goes though one was added elsewhere', { ...base, ids: [] }, { ...base, ids: ['u1', 'u3'] }, { ...base, ids: ['u3'] }],
    ['a key removed here goes', { a: 1, b: base.b, list: base.list, ids: base.ids }, { ...base, a: 4 }, { a: 4, b: base.b, list: base.list, ids: base.ids }],
  ])('%s', (_name, mine, theirs, merged) => {
    expect(mergeJson(base, mine, theirs)).toEqual(merged);
  });
});
