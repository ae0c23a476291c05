import { useEffect, useState, type ComponentType } from 'react';

export interface LaterScreen<P extends object> {
  /** The screen: itself once its chunk is in, nothing until then. */
  Screen: ComponentType<P>;
  /** Fetches the chunk (once); the page calls it right after its first paint. */
  preload: () => Promise<ComponentType<P>>;
}

/**
 * A screen in a chunk of its own. Once the chunk is in, the screen renders in the same pass as
 * if it were imported directly; before that it renders nothing and appears as soon as the chunk
 * arrives (no suspense boundary, whose reveal would wait on a timer). A chunk that cannot load
 * throws from the render, to the error boundary.
 */
export function laterScreen<P extends object>(load: () => Promise<ComponentType<P>>): LaterScreen<P> {
  let loaded: ComponentType<P> | null = null;
  let pending: Promise<ComponentType<P>> | null = null;
  const preload = () =>
    (pending ??= load().then((component) => {
      loaded = component;
      return component;
    }));

  function Screen(props: P) {
    const [state, setState] = useState<{ screen: ComponentType<P> | null; failure?: unknown }>(() => ({ screen: loaded }));
    useEffect(() => {
      if (state.screen || state.failure) return;
      let live = true;
      preload().then(
        (screen) => live && setState({ screen }),
        (failure: unknown) => live && setState({ screen: null, failure }),
      );
      return () => {
        live = false;
      };
    }, [state]);
    if (state.failure) throw state.failure;
    const Loaded = state.screen;
    return Loaded ? <Loaded {...props} /> : null;
  }
  return { Screen, preload };
}
