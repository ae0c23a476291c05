import { useCallback, useEffect, useLayoutEffect, useRef, useState, type DependencyList } from 'react';
import type { CreatorResult } from './logic/creatorResult';

export interface CreatorLoad<T> {
  /** null while the first run (or a run after a dependency change) is on its way. */
  result: CreatorResult<T> | null;
  /** Runs the loader again, keeping the shown result until the new one is in. */
  reload: () => void;
  reloading: boolean;
}

/**
 * Runs a creator loader on mount and whenever a dependency changes, clearing the result first.
 * Only the newest run's result is kept, and none after unmount.
 */
export function useCreatorLoad<T>(loader: () => Promise<CreatorResult<T>>, deps: DependencyList): CreatorLoad<T> {
  const [result, setResult] = useState<CreatorResult<T> | null>(null);
  const [reloading, setReloading] = useState(false);
  const latest = useRef(0);
  const loaderRef = useRef(loader);
  useLayoutEffect(() => {
    loaderRef.current = loader;
  });

  const run = useCallback((keep: boolean) => {
    const id = ++latest.current;
    if (keep) setReloading(true);
    else setResult(null);
    loaderRef.current()
      .catch((): CreatorResult<T> => ({ kind: 'offline', message: null }))
      .then((next) => {
        if (latest.current !== id) return;
        setResult(next);
        setReloading(false);
      });
  }, []);

  useEffect(() => {
    run(false);
    return () => {
      latest.current += 1;
    };
    // The dependencies are the caller's: the loader itself changes on every render.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, deps);

  const reload = useCallback(() => run(true), [run]);
  return { result, reload, reloading };
}
