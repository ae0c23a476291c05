import { describe, expect, it, vi } from 'vitest';
import { changeLibrary } from './libraryChange';

describe('changeLibrary', () => {
  it.each([
    { picked: null, saved: 'never', chosen: [], failures: [] },
    { picked: '/media/ssd', saved: '/media/ssd/zolvex', chosen: ['/media/ssd'], failures: [] },
    { picked: '/root', saved: 'reject', chosen: ['/root'], failures: ['cannot use /root: Permission denied (os error 13)'] },
    { picked: '/root', saved: 'error', chosen: ['/root'], failures: ['The folder cannot be written to.'] },
  ])('a dialog answering $picked and a save answering $saved', async ({ picked, saved, chosen, failures }) => {
    const chooseFolder = vi.fn(async () => picked);
    const chooseLibrary = vi.fn(async (path: string) => {
      if (saved === 'reject') throw 'cannot use /root: Permission denied (os error 13)';
      if (saved === 'error') throw new Error('The folder cannot be written to.');
      return `${path}/zolvex`;
    });
    const showFailure = vi.fn();
    await changeLibrary('/games', { chooseFolder, chooseLibrary, showFailure });
    expect(chooseFolder).toHaveBeenCalledWith('/games');
    expect(chooseLibrary.mock.calls).toEqual(chosen.map((path) => [path]));
    expect(showFailure.mock.calls).toEqual(failures.map((text) => [text]));
  });
});
