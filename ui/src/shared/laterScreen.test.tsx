import { act, Component, type ReactNode } from 'react';
import { createRoot } from 'react-dom/client';
import { laterScreen } from './laterScreen';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

function Greeting({ name }: { name: string }) {
  return <p>hello {name}</p>;
}

class Boundary extends Component<{ children: ReactNode }, { failed: string | null }> {
  state = { failed: null as string | null };
  static getDerivedStateFromError(error: unknown) {
    return { failed: String(error) };
  }
  render() {
    return this.state.failed ? <p>failed: {this.state.failed}</p> : this.props.children;
  }
}

/** Mounts `node`; answers the host and a clean-up. */
function mount(node: ReactNode) {
  const host = document.createElement('div');
  document.body.append(host);
  const root = createRoot(host);
  act(() => root.render(node));
  return { host, unmount: () => act(() => root.unmount()) };
}

/** A load that resolves (or rejects) when the test says so. */
function deferredLoad<T>() {
  let settle!: { resolve: (value: T) => void; reject: (error: unknown) => void };
  const promise = new Promise<T>((resolve, reject) => (settle = { resolve, reject }));
  return { load: vi.fn(() => promise), settle };
}

describe('laterScreen', () => {
  it('shows nothing until its chunk is in, then the screen with its props; the chunk loads once', async () => {
    const { load, settle } = deferredLoad<typeof Greeting>();
    const later = laterScreen(load);
    const first = mount(<later.Screen name="ada" />);
    expect(first.host.innerHTML).toBe('');
    await act(async () => settle.resolve(Greeting));
    expect(first.host.textContent).toBe('hello ada');
    const second = mount(<later.Screen name="bo" />);
    expect(second.host.textContent).toBe('hello bo');
    expect(load).toHaveBeenCalledTimes(1);
    first.unmount();
    second.unmount();
  });

  it('renders in the same pass as a direct import once preloaded', async () => {
    const later = laterScreen(() => Promise.resolve(Greeting));
    await later.preload();
    const view = mount(<later.Screen name="cy" />);
    expect(view.host.textContent).toBe('hello cy');
    view.unmount();
  });

  it('hands a chunk that cannot load to the error boundary', async () => {
    const { load, settle } = deferredLoad<typeof Greeting>();
    const later = laterScreen(load);
    const spy = vi.spyOn(console, 'error').mockImplementation(() => {});
    const view = mount(
      <Boundary>
        <later.Screen name="di" />
      </Boundary>,
    );
    await act(async () => settle.reject(new Error('no chunk')));
    expect(view.host.textContent).toBe('failed: Error: no chunk');
    spy.mockRestore();
    view.unmount();
  });
});
