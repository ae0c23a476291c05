import { nudgeDue, readNudgedAt, readSeenId, storeNudgedAt, storeSeenId } from './assistantMemory';

const memoryStore = (entries: Record<string, string> = {}) => {
  const data = new Map(Object.entries(entries));
  return { getItem: (key: string) => data.get(key) ?? null, setItem: (key: string, value: string) => void data.set(key, value), data };
};
const broken = () => ({
  getItem: () => { throw new Error('denied'); },
  setItem: () => { throw new Error('denied'); },
});

describe('the assistant’s memory', () => {
  it.each([
    [{}, 0], [{ 'zolvex.assistant.seen': '41' }, 41], [{ 'zolvex.assistant.seen': 'x' }, 0],
  ])('seen id of %j is %i', (entries, id) => {
    const store = memoryStore(entries);
    expect(readSeenId(() => store)).toBe(id);
  });

  it('a storage error reads as seen 0 and as a nudge shown just now', () => {
    expect(readSeenId(broken)).toBe(0);
    expect(readNudgedAt(5_000, broken)).toBe(5_000);
    expect(() => storeSeenId(3, broken)).not.toThrow();
    expect(() => storeNudgedAt(3, broken)).not.toThrow();
  });

  it('stores the seen id and the nudge time', () => {
    const store = memoryStore();
    storeSeenId(7, () => store);
    storeNudgedAt(1234, () => store);
    expect(readSeenId(() => store)).toBe(7);
    expect(readNudgedAt(9999, () => store)).toBe(1234);
  });

  it.each([
    [0, 86_400_000, true], [1_000, 86_400_999, false], [1_000, 86_401_000, true], [5_000, 5_000, false],
  ])('nudged at %i, now %i: due %s', (at, now, due) => {
    expect(nudgeDue(now, at)).toBe(due);
  });
});
