import { act, useEffect } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import type { CreatorResult } from './logic/creatorResult';
import { useCreatorLoad, type CreatorLoad } from './useCreatorLoad';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

type Pending = { resolve: (result: CreatorResult<string>) => void };
const ok = (data: string): CreatorResult<string> => ({ kind: 'ok', data, status: 200 });

function rig() {
  const runs: Pending[] = [];
  const loader = () => new Promise<CreatorResult<string>>((resolve) => runs.push({ resolve }));
  let seen: CreatorLoad<string> | null = null;
  function Probe({ dep }: { dep: string }) {
    const load = useCreatorLoad(loader, [dep]);
    useEffect(() => {
      seen = load;
    });
    return null;
  }
  const root: Root = createRoot(document.createElement('div'));
  return {
    runs,
    root,
    render: (dep: string) => act(() => root.render(<Probe dep={dep} />)),
    get load() {
      return seen!;
    },
  };
}

describe('useCreatorLoad', () => {
  it('keeps only the newest run after a dependency change', async () => {
    const r = rig();
    await r.render('en');
    await r.render('ar');
    expect(r.runs).toHaveLength(2);
    await act(async () => r.runs[1].resolve(ok('ar')));
    await act(async () => r.runs[0].resolve(ok('en')));
    expect(r.load.result).toEqual(ok('ar'));
    act(() => r.root.unmount());
  });

  it('reload keeps the shown result and says it is reloading', async () => {
    const r = rig();
    await r.render('en');
    await act(async () => r.runs[0].resolve(ok('first')));
    await act(async () => r.load.reload());
    expect(r.load).toMatchObject({ result: ok('first'), reloading: true });
    await act(async () => r.runs[1].resolve(ok('second')));
    expect(r.load).toMatchObject({ result: ok('second'), reloading: false });
    act(() => r.root.unmount());
  });

  it('a dependency change clears the result until the new run lands', async () => {
    const r = rig();
    await r.render('en');
    await act(async () => r.runs[0].resolve(ok('en')));
    await r.render('tr');
    expect(r.load.result).toBeNull();
    act(() => r.root.unmount());
  });

  it('keeps nothing after unmount', async () => {
    const r = rig();
    await r.render('en');
    const before = r.load;
    act(() => r.root.unmount());
    await act(async () => r.runs[0].resolve(ok('late')));
    expect(r.load).toBe(before);
    expect(r.load.result).toBeNull();
  });
});
