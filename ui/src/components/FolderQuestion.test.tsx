import { act, useState } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { ConfirmRequest } from '../shared/confirm';
import { ConfirmDialog } from './ConfirmDialog';
import { folderQuestion } from './FolderQuestion';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root | null = null;

function Asking({ request }: { request: ConfirmRequest }) {
  const [confirm, setConfirm] = useState<ConfirmRequest | null>(request);
  return <ConfirmDialog confirm={confirm} setConfirm={setConfirm} />;
}

function ask(): { answer: ReturnType<typeof vi.fn>; field: HTMLInputElement } {
  const answer = vi.fn();
  const host = document.createElement('div');
  document.body.append(host);
  root = createRoot(host);
  act(() => root!.render(<Asking request={folderQuestion('Install folder', '/games', 'Change', answer)} />));
  return { answer, field: document.querySelector<HTMLInputElement>('[data-folder-field]')! };
}

const type = (field: HTMLInputElement, text: string) =>
  act(() => {
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')!.set!.call(field, text);
    field.dispatchEvent(new Event('input', { bubbles: true }));
  });
const press = (target: Element, key: string) => act(() => void target.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true })));
const button = (name: string) => [...document.querySelectorAll('button')].find((b) => b.textContent === name)!;

afterEach(() => {
  act(() => root?.unmount());
  document.body.innerHTML = '';
  root = null;
});

describe('folderQuestion', () => {
  it.each([
    { how: 'OK', close: () => act(() => button('Change').click()), answer: '/media/ssd' },
    { how: 'Enter', close: (field: HTMLInputElement) => press(field, 'Enter'), answer: '/media/ssd' },
    { how: 'Cancel', close: () => act(() => button('Cancel').click()), answer: null },
    { how: 'Escape', close: (field: HTMLInputElement) => press(field, 'Escape'), answer: null },
  ])('answers once on $how', ({ close, answer: expected }) => {
    const { answer, field } = ask();
    expect(field.value).toBe('/games');
    expect(field.getAttribute('aria-label')).toBe('Install folder');
    type(field, '/media/ssd');
    close(field);
    expect(answer.mock.calls).toEqual([[expected]]);
    expect(document.querySelector('[data-folder-field]')).toBeNull();
  });
});
