import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { ToastMessage } from './flash';
import { TOAST_MS, createFlash } from './flash';

describe('flash', () => {
  let shown: ToastMessage | null;
  let flash: ReturnType<typeof createFlash>;
  beforeEach(() => {
    vi.useFakeTimers();
    shown = null;
    flash = createFlash((toast) => (shown = toast), { setTimeout: (run, ms) => setTimeout(run, ms), clearTimeout: (h) => clearTimeout(h as number) });
  });
  afterEach(() => vi.useRealTimers());

  it('defaults to check_circle in #3FBF7F and hides after 3.2 s', () => {
    flash('Saved');
    expect(shown).toEqual({ msg: 'Saved', icon: 'check_circle', color: '#3FBF7F' });
    vi.advanceTimersByTime(TOAST_MS - 1);
    expect(shown).not.toBeNull();
    vi.advanceTimersByTime(1);
    expect(shown).toBeNull();
  });

  it('a second call within 3.2 s shows the second message for a full 3.2 s after it', () => {
    flash('First');
    vi.advanceTimersByTime(2_000);
    flash('Second', 'error', '#C4392F');
    vi.advanceTimersByTime(TOAST_MS - 1);
    expect(shown).toEqual({ msg: 'Second', icon: 'error', color: '#C4392F' });
    vi.advanceTimersByTime(1);
    expect(shown).toBeNull();
  });
});
