import { act, useState } from 'react';
import { createRoot } from 'react-dom/client';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { ScreenBoundary } from './ScreenBoundary';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

afterEach(() => vi.restoreAllMocks());

let breaks = true;
function Fragile() {
  if (breaks) throw new TypeError('verdict.neverFired.filter is not a function');
  return <p>rehearsal</p>;
}

function Window() {
  const [tick, setTick] = useState(0);
  return (
    <>
      <nav>sidebar {tick}</nav>
      <button type="button" onClick={() => setTick((n) => n + 1)}>tick</button>
      <ScreenBoundary>
        <Fragile />
      </ScreenBoundary>
    </>
  );
}

describe('a tool screen that fails to render', () => {
  it('fails alone: its own notice, the rest of the window stays and keeps working, and Try again renders it afresh', () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const host = document.createElement('div');
    document.body.append(host);
    const root = createRoot(host);
    breaks = true;
    act(() => root.render(<Window />));
    expect(host.querySelector('[data-screen-failed]')?.textContent).toContain('This screen stopped working');
    expect(host.querySelector('nav')?.textContent).toBe('sidebar 0');

    act(() => host.querySelector<HTMLButtonElement>('button:not([data-screen-failed] button)')!.click());
    expect(host.querySelector('nav')?.textContent).toBe('sidebar 1');

    breaks = false;
    act(() => host.querySelector<HTMLButtonElement>('[data-screen-failed] button')!.click());
    expect(host.querySelector('[data-screen-failed]')).toBeNull();
    expect(host.textContent).toContain('rehearsal');
    act(() => root.unmount());
  });
});
