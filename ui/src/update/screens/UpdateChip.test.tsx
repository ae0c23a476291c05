import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { UpdateState } from '../logic/updateState';
import { UpdateChip } from './UpdateChip';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root | null = null;
const host = document.createElement('div');
afterEach(() => {
  act(() => root?.unmount());
  root = null;
});

const info = { version: '9.9.9', notes: '', date: '', size: 0, mandatory: true };

function render(update: Partial<UpdateState>, appVersion = '0.8.15') {
  const ops = { checkUpdate: vi.fn(async () => null), applyUpdate: vi.fn(async () => true), restartIntoUpdate: vi.fn(async () => {}), flash: vi.fn() };
  root = createRoot(host);
  act(() => root!.render(<UpdateChip update={{ status: 'idle', info: null, pct: 0, error: null, ...update }} appVersion={appVersion} {...ops} />));
  const control = host.firstElementChild as HTMLElement;
  // The text a person reads: without the icon's ligature name.
  const reading = control.cloneNode(true) as HTMLElement;
  reading.querySelectorAll('.zl-icon').forEach((icon) => icon.remove());
  return { ops, text: reading.textContent, control };
}

describe('UpdateChip', () => {
  it.each([
    { name: 'ready', update: { status: 'ready' as const }, text: 'Restart Now', tag: 'BUTTON' },
    { name: 'downloading, rounded', update: { status: 'downloading' as const, pct: 39.6 }, text: 'Downloading update… 40%', tag: 'SPAN' },
    { name: 'available', update: { status: 'available' as const, info }, text: 'Update 9.9.9', tag: 'BUTTON' },
    { name: 'up to date', update: { status: 'none' as const }, text: 'v0.8.15· Zolvex is up to date', tag: 'BUTTON' },
    { name: 'idle', update: {}, text: 'v0.8.15', tag: 'BUTTON' },
  ])('$name reads "$text"', ({ update, text, tag }) => {
    const chip = render(update);
    expect(chip.text).toBe(text);
    expect(chip.control.tagName).toBe(tag);
  });

  it('asks to check for updates without an app version, and is disabled while a check runs', () => {
    expect(render({}, '').text).toBe('Check for Updates');
    act(() => root?.unmount());
    const checking = render({ status: 'checking' });
    expect((checking.control as HTMLButtonElement).disabled).toBe(true);
  });

  it('each form calls its own operation', () => {
    const ready = render({ status: 'ready' });
    act(() => ready.control.click());
    expect(ready.ops.restartIntoUpdate).toHaveBeenCalledOnce();
    act(() => root?.unmount());
    const available = render({ status: 'available', info });
    act(() => available.control.click());
    expect(available.ops.applyUpdate).toHaveBeenCalledWith('9.9.9');
  });
});
