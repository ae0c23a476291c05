import { createCreatorActions } from './creatorActions';
import type { CreatorResult } from './logic/creatorResult';

const OK: CreatorResult<unknown> = { kind: 'ok', data: { replayed: false }, status: 200 };
const REFUSED: CreatorResult<unknown> = { kind: 'error', status: 400, code: 'x', message: null, body: null };

/** A request whose answer the test gives later. */
function held() {
  let answer: (result: CreatorResult<unknown>) => void = () => {};
  const promise = new Promise<CreatorResult<unknown>>((resolve) => {
    answer = resolve;
  });
  return { start: vi.fn(() => promise), answer };
}
const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

describe('createCreatorActions', () => {
  it('holds the lane busy from the first press: presses in the same task start nothing more', () => {
    const actions = createCreatorActions();
    const call = held();
    expect(actions.run('redeem', '101', null, call.start)).toBe(true);
    expect(actions.run('redeem', '101', null, call.start)).toBe(false);
    expect(actions.run('redeem', '102', null, call.start)).toBe(false);
    expect(call.start).toHaveBeenCalledTimes(1);
    expect(actions.lane('redeem').busy).toBe('101');
    expect(actions.lane('match').busy).toBeNull();
  });

  it.each([
    ['a refusal keeps the key for the next attempt', REFUSED, true],
    ['an offline failure keeps it', { kind: 'offline', message: null } as CreatorResult<unknown>, true],
    ['a success forgets it', OK, false],
  ])('%s', async (_, result, kept) => {
    const actions = createCreatorActions();
    const first = actions.key('redeem', '101', () => 'k1');
    expect(actions.key('redeem', '101', () => 'k2')).toBe('k1');
    expect(actions.key('match', '101', () => 'm1')).toBe('m1');
    const call = held();
    actions.run('redeem', '101', { title: 'Boost' }, call.start);
    call.answer(result);
    await settle();
    expect(actions.lane('redeem')).toEqual({ busy: null, done: { seq: 1, id: '101', detail: { title: 'Boost' }, result } });
    expect(actions.key('redeem', '101', () => 'k3')).toBe(kept ? first : 'k3');
    expect(actions.key('match', '101', () => 'm2')).toBe('m1');
  });

  it('tells its listeners of every change, and after close forgets the keys and drops a late answer', async () => {
    const actions = createCreatorActions();
    const heard = vi.fn();
    actions.subscribe(heard);
    actions.key('redeem', '101', () => 'k1');
    const call = held();
    actions.run('redeem', '101', null, call.start);
    expect(heard).toHaveBeenCalledTimes(1);
    actions.close();
    call.answer(OK);
    await settle();
    expect(heard).toHaveBeenCalledTimes(1);
    expect(actions.key('redeem', '101', () => 'k2')).toBe('k2');
    expect(actions.run('redeem', '101', null, call.start)).toBe(false);
  });
});
