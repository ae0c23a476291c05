// A game page's own actions: verifying the installed files against the catalogue's list,
// and moving the game to another folder.
import type { VerifyReport } from '../../native/records';
import type { GamesStore } from './types';

/** Verifies with the catalogue entry as received (its file list included); null without an entry. */
export async function verifyGame(
  id: string,
  deps: { store: GamesStore; verifyGameFiles(manifest: unknown): Promise<VerifyReport | null> },
): Promise<VerifyReport | null> {
  const manifests = deps.store.get().manifests;
  if (!Object.hasOwn(manifests, id)) return null;
  return deps.verifyGameFiles(manifests[id]);
}

/**
 * Moves an installed game; a new folder makes the installed states resync and shows as a
 * toast. The library folder for new installs stays. Failures are passed on.
 */
export async function moveGame(
  id: string,
  destination: string,
  deps: { store: GamesStore; flash(message: string, icon?: string): void; moveInstalledGame(id: string, destination: string): Promise<string | null>; now(): number },
): Promise<string | null> {
  const folder = await deps.moveInstalledGame(id, destination);
  if (typeof folder === 'string' && folder !== '') {
    deps.store.update((s) => ({ ...s, catalogueSyncedAt: deps.now() }));
    deps.flash(folder, 'folder');
  }
  return folder;
}

/** The folder to move to: the shell's folder dialog, else (null or a failure) the browser's prompt. */
export async function chooseMoveFolder(
  title: string,
  startIn: string | null,
  deps: { pickFolder(title: string, startIn: string | null): Promise<string | null>; prompt(title: string, defaultValue: string): string | null },
): Promise<string | null> {
  const picked = await deps.pickFolder(title, startIn).catch(() => null);
  const folder = picked ?? deps.prompt(title, startIn ?? '');
  return folder && folder.trim() !== '' ? folder : null;
}
