// The install question: its texts, the drive picker's rules, and the steps that show it,
// change the library folder from it and install from it.
import type { DriveInfo } from '../../native/records';
import type { Translate } from '../../i18n/translator';
import { chooseFolder } from '../../shared/chooseFolder';
import { formatBytes } from './format';
import { failureText, type Installer } from './installs';
import type { CatalogueGame, DownloadKind, GamesFeedback, GamesStore } from './types';

/** Width of the question with and without the drive picker. */
export const QUESTION_WIDTH = { withDrives: 520, withoutDrives: 436 } as const;

/** "Download 1.2 GB  ·  3.4 GB on disk", each part only when its size is known. */
export function sizeLine(m: CatalogueGame, t: Translate): string {
  const parts: string[] = [];
  if (m.download?.size !== undefined) parts.push(t('qDownloadSize', { s: formatBytes(m.download.size) }));
  if (m.installSize !== undefined) parts.push(t('qDiskSize', { s: formatBytes(m.installSize) }));
  return parts.join('  ·  ');
}

/** The question's body: the size line (when any) and the target folder, "..." while unknown. */
export function questionBody(sizes: string, target: string, t: Translate): string {
  const where = `${t('qInstallTo')}\n${target || '...'}`;
  return sizes ? `${sizes}\n\n${where}` : where;
}

/** Space the game needs: its installed size, else its download size, else 0. */
export function neededBytes(m: CatalogueGame): number {
  return m.installSize ?? m.download?.size ?? 0;
}

/** A folder text compared without letter case and trailing separators. */
export function normaliseRoot(path: string): string {
  return path.toUpperCase().replace(/[\\/]+$/, '');
}

const withoutTrailingSeparators = (path: string) => path.replace(/[\\/]+$/, '');

export type DriveStatus = 'free' | 'full' | 'noWrite';

export interface DriveRow {
  drive: DriveInfo;
  pickable: boolean;
  selected: boolean;
  status: DriveStatus;
  /** Path shown in bold, without trailing separators. */
  path: string;
  /** Used share of the drive, 0–100. */
  usedPercent: number;
  /** The library base shown under the path, when it differs from it. */
  base?: string;
}

/** How the picker shows one drive for a game that needs `needed` bytes. */
export function driveRow(drive: DriveInfo, selectedRoot: string, needed: number): DriveRow {
  const pickable = drive.usable && drive.free >= needed;
  const used = drive.total > 0 ? ((drive.total - drive.free) / drive.total) * 100 : 0;
  const row: DriveRow = {
    drive,
    pickable,
    selected: drive.usable && normaliseRoot(drive.base) === normaliseRoot(selectedRoot),
    status: pickable ? 'free' : drive.usable ? 'full' : 'noWrite',
    path: withoutTrailingSeparators(drive.path) || drive.path,
    usedPercent: Math.min(100, Math.max(0, used)),
  };
  if (drive.usable && normaliseRoot(drive.base) !== normaliseRoot(drive.path)) row.base = drive.base;
  return row;
}

/** The drive that holds the folder: the one whose path is the longest start of it. */
export function driveOfFolder(list: readonly DriveInfo[], folder: string): DriveInfo | null {
  const root = normaliseRoot(folder);
  let best: DriveInfo | null = null;
  for (const drive of list) {
    const path = normaliseRoot(drive.path);
    const holds = path === '' || root === path || root.startsWith(`${path}\\`) || root.startsWith(`${path}/`);
    if (holds && (!best || path.length > normaliseRoot(best.path).length)) best = drive;
  }
  return best;
}

/** True while the drive of the chosen folder has less free space than the game needs. */
export function lacksRoom(list: readonly DriveInfo[], folder: string, needed: number): boolean {
  const drive = driveOfFolder(list, folder);
  return drive !== null && drive.free < needed;
}

/** The question as the frame's confirm dialog shows it. */
export interface InstallQuestion {
  title: string;
  body: string;
  okLabel: string;
  onOk(): void;
  /** Why Install cannot go (the chosen drive lacks the room); absent when it can. */
  okBlocked?: string;
  /** The third button, "Another folder..."; the dialog closes before it runs. */
  extraLabel: string;
  onExtra(): void;
  /** The drive picker, when there are drives. */
  drives?: { list: DriveInfo[]; selected: string; needed: number; onPick(base: string): void };
}

export interface PromptDeps {
  store: GamesStore;
  feedback: Pick<GamesFeedback, 'setInstallError'>;
  installer: Pick<Installer, 'install' | 'chooseLibrary'>;
  listDrives(): Promise<DriveInfo[]>;
  getLibraryPath(): Promise<string | null>;
  installTarget(gameId: string, root: string | null): Promise<string | null>;
  pickFolder(title: string, startIn: string | null): Promise<string | null>;
  /** The page's own folder field, used when the folder dialog fails; null when dismissed. */
  askFolder(title: string, value: string, okLabel: string): Promise<string | null>;
  /** Opens the confirm dialog with the question. */
  confirm(question: InstallQuestion): void;
}

const orNull = <T>(pending: Promise<T>): Promise<T | null> => pending.catch(() => null);

/** Asks before installing (kind "install" of a catalogue game); anything else installs at once. */
export async function promptInstall(id: string, kind: DownloadKind, t: Translate, deps: PromptDeps): Promise<void> {
  const manifests = deps.store.get().manifests;
  if (kind !== 'install' || !Object.hasOwn(manifests, id)) {
    deps.installer.install(id, kind);
    return;
  }
  const m = manifests[id];
  const needed = neededBytes(m);
  const drives = (await orNull(deps.listDrives())) ?? [];
  const sizes = sizeLine(m, t);

  const show = async (root: string): Promise<void> => {
    const selected = root || (await orNull(deps.getLibraryPath())) || '';
    const target = (await orNull(deps.installTarget(id, root || null))) || '';
    const onPick = (base: string) => {
      deps.installer
        .chooseLibrary(base)
        .then((folder) => show(folder || base))
        .catch((failure) => deps.feedback.setInstallError(failureText(failure)));
    };
    const onExtra = () => {
      const title = t('qChangeFolder');
      (async () => {
        // A cancel (null) keeps the folder; a dialog that fails gives way to the page's own field.
        const picked = await chooseFolder(title, target || null, t('qChangeFolderOk'), deps);
        const folder = picked ? await deps.installer.chooseLibrary(picked) : null;
        await show(folder || root);
      })().catch((failure) => {
        deps.feedback.setInstallError(failureText(failure));
        void show(root);
      });
    };
    deps.confirm({
      title: t('qInstallTitle', { g: m.name }),
      body: questionBody(sizes, target, t),
      okLabel: t('qInstallOk'),
      onOk: () => deps.installer.install(id, kind),
      ...(lacksRoom(drives, selected, needed) && { okBlocked: t('qDiskFull') }),
      extraLabel: t('qCustomFolder'),
      onExtra,
      ...(drives.length > 0 && { drives: { list: drives, selected, needed, onPick } }),
    });
  };
  await show('');
}
