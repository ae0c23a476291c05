// A game page's own actions: verifying the installed files against the catalogue's list,
// and moving the game to another folder.
import type { VerifyReport } from '../../native/records';
import { chooseFolder, type FolderAsk } from '../../shared/chooseFolder';
import { failureText } from './installs';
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
 * toast. The library folder for new installs stays. A refusal shows its native sentence as
 * the red failure toast and answers null.
 */
export async function moveGame(
  id: string,
  destination: string,
  deps: {
    store: GamesStore;
    flash(message: string, icon?: string): void;
    showFailure(text: string): void;
    moveInstalledGame(id: string, destination: string): Promise<string | null>;
    now(): number;
  },
): Promise<string | null> {
  let folder: string | null;
  try {
    folder = await deps.moveInstalledGame(id, destination);
  } catch (failure) {
    deps.showFailure(failureText(failure));
    return null;
  }
  if (typeof folder === 'string' && folder !== '') {
    deps.store.update((s) => ({ ...s, catalogueSyncedAt: deps.now() }));
    deps.flash(folder, 'folder');
  }
  return folder;
}

/**
 * The folder to move to, asked in the library folder (the native one while the games area
 * has none yet): the shell's folder dialog, or the page's own field when it has none.
 */
export async function chooseMoveFolder(
  title: string,
  okLabel: string,
  deps: FolderAsk & { store: GamesStore; getLibraryPath(): Promise<string | null> },
): Promise<string | null> {
  const startIn = deps.store.get().libraryPath ?? (await deps.getLibraryPath().catch(() => null));
  return chooseFolder(title, startIn || null, okLabel, deps);
}
