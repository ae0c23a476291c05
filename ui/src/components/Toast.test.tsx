import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { Toast, useToast } from './Toast';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root | null = null;
let flash: ReturnType<typeof useToast>['flash'] = () => {};
const host = document.createElement('div');

function Harness() {
  const toast = useToast();
  flash = toast.flash;
  return <Toast toast={toast.toast} />;
}

beforeEach(async () => {
  vi.useFakeTimers();
  root = createRoot(host);
  await act(async () => root!.render(<Harness />));
});
afterEach(() => {
  act(() => root?.unmount());
  vi.useRealTimers();
});

const shown = () => host.querySelector('[role=status]')?.textContent ?? null;

describe('the toast', () => {
  it('shows one message at a time; a new call replaces it and restarts the 3.2 s', async () => {
    act(() => flash('First'));
    expect(shown()).toBe('check_circleFirst');
    await act(async () => vi.advanceTimersByTime(3_000));
    act(() => flash('Second', 'error', '#C4392F'));
    expect(shown()).toBe('errorSecond');
    await act(async () => vi.advanceTimersByTime(3_199));
    expect(shown()).toBe('errorSecond');
    await act(async () => vi.advanceTimersByTime(1));
    expect(shown()).toBeNull();
  });

  it("isolates its message, so a sentence in another direction keeps its own", () => {
    act(() => flash('That code is not right.'));
    expect(host.querySelector('[role=status] [dir=auto]')?.textContent).toBe('That code is not right.');
  });
});
