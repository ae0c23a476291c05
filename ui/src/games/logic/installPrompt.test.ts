import { describe, expect, it, vi } from 'vitest';
import type { DriveInfo } from '../../native/records';
import { driveOfFolder, driveRow, lacksRoom, promptInstall, questionBody, sizeLine, type InstallQuestion, type PromptDeps } from './installPrompt';
import { catalogueGame, en, settle, storeWith } from './testSupport';

const GB = 1e9;
const drive = (fields: Partial<DriveInfo> = {}): DriveInfo => ({
  path: 'D:\\', label: 'Games', free: 50 * GB, total: 100 * GB, removable: false, base: 'D:\\Zolvex Games', usable: true, ...fields,
});

describe('the question texts', () => {
  it.each([
    { name: 'both sizes', fields: { download: { url: 'https://x', size: 1.2 * GB }, installSize: 3.4 * GB }, line: 'Download 1.2 GB  ·  3.4 GB on disk' },
    { name: 'the download only', fields: { download: { url: 'https://x', size: 5e8 } }, line: 'Download 500 MB' },
    { name: 'the disk size only', fields: { download: { url: 'https://x' }, installSize: 2 * GB }, line: '2.0 GB on disk' },
    { name: 'no size', fields: { download: { url: 'https://x' } }, line: '' },
  ])('size line with $name', ({ fields, line }) => {
    expect(sizeLine(catalogueGame('a', fields), en)).toBe(line);
  });

  it.each([
    ['Download 1.2 GB', '/games/a', 'Download 1.2 GB\n\nInstalling to:\n/games/a'],
    ['', '/games/a', 'Installing to:\n/games/a'],
    ['Download 1.2 GB', '', 'Download 1.2 GB\n\nInstalling to:\n...'],
  ])('body of %j and %j', (sizes, target, body) => {
    expect(questionBody(sizes, target, en)).toBe(body);
  });
});

describe('driveRow', () => {
  it.each([
    { name: 'room to spare', d: drive(), needed: 12 * GB, pickable: true, status: 'free' },
    { name: '10 GB free for 12 GB', d: drive({ free: 10 * GB }), needed: 12 * GB, pickable: false, status: 'full' },
    { name: 'exactly enough', d: drive({ free: 12 * GB }), needed: 12 * GB, pickable: true, status: 'free' },
    { name: 'not usable', d: drive({ usable: false }), needed: 0, pickable: false, status: 'noWrite' },
  ])('$name', ({ d, needed, pickable, status }) => {
    expect(driveRow(d, '', needed)).toMatchObject({ pickable, status });
  });

  it.each([
    { name: 'the same base', base: 'D:\\Zolvex Games', selected: 'D:\\Zolvex Games', is: true },
    { name: 'case and trailing separators', base: 'd:\\zolvex games\\', selected: 'D:\\ZOLVEX GAMES//', is: true },
    { name: 'another folder', base: 'D:\\Zolvex Games', selected: 'D:\\Other', is: false },
    { name: 'an unusable drive', base: 'D:\\Zolvex Games', selected: 'D:\\Zolvex Games', usable: false, is: false },
  ])('selected: $name', ({ base, selected, usable = true, is }) => {
    expect(driveRow(drive({ base, usable }), selected, 0).selected).toBe(is);
  });

  it.each([
    { name: 'half used', d: drive(), used: 50, path: 'D:', base: 'D:\\Zolvex Games' },
    { name: 'total 0', d: drive({ total: 0, free: 0 }), used: 0, path: 'D:', base: 'D:\\Zolvex Games' },
    { name: 'free above total', d: drive({ total: 10, free: 20 }), used: 0, path: 'D:', base: 'D:\\Zolvex Games' },
    { name: 'base equal to the path', d: drive({ path: '/media/usb/', base: '/MEDIA/USB' }), used: 50, path: '/media/usb', base: undefined },
    { name: 'unusable hides the base', d: drive({ usable: false }), used: 50, path: 'D:', base: undefined },
    { name: 'the root "/" keeps its name', d: drive({ path: '/', base: '/home/u/Zolvex Games' }), used: 50, path: '/', base: '/home/u/Zolvex Games' },
  ])('lines: $name', ({ d, used, path, base }) => {
    const row = driveRow(d, '', 0);
    expect({ used: row.usedPercent, path: row.path, base: row.base }).toEqual({ used, path, base });
  });
});

describe('the room check', () => {
  const C = drive({ path: 'C:\\', free: 10 * GB, base: 'C:\\Zolvex Games' });
  const D = drive({ path: 'D:\\', free: 420 * GB });
  const ROOT = drive({ path: '/', free: 5 * GB, base: '/home/u/Zolvex Games' });
  const MEDIA = drive({ path: '/media/usb', free: 60 * GB, base: '/media/usb' });
  it.each([
    { name: 'the folder on a full drive', list: [C, D], folder: 'C:\\Zolvex Games', drive: C, lacks: true },
    { name: 'the folder on a roomy drive, case ignored', list: [C, D], folder: 'd:\\zolvex games\\', drive: D, lacks: false },
    { name: 'a drive root itself', list: [C, D], folder: 'C:\\', drive: C, lacks: true },
    { name: 'the longest path wins over "/"', list: [ROOT, MEDIA], folder: '/media/usb/games', drive: MEDIA, lacks: false },
    { name: 'a folder under "/" only', list: [ROOT, MEDIA], folder: '/home/u/Zolvex Games', drive: ROOT, lacks: true },
    { name: 'a path that only starts with the same letters', list: [MEDIA], folder: '/media/usb2/games', drive: null, lacks: false },
    { name: 'no drive listed', list: [], folder: 'C:\\Zolvex Games', drive: null, lacks: false },
  ])('$name', ({ list, folder, drive: holder, lacks }) => {
    expect(driveOfFolder(list, folder)).toBe(holder);
    expect(lacksRoom(list, folder, 12 * GB)).toBe(lacks);
  });

  it('exactly enough room is room', () => {
    expect(lacksRoom([drive({ free: 12 * GB })], 'D:\\Zolvex Games', 12 * GB)).toBe(false);
  });
});

function promptSetup(drives: DriveInfo[] = [drive()]) {
  const store = storeWith([catalogueGame('a', { name: 'Alpha', installSize: 3 * GB })]);
  const questions: InstallQuestion[] = [];
  const deps = {
    store,
    feedback: { setInstallError: vi.fn() },
    installer: { install: vi.fn(), chooseLibrary: vi.fn(async (path: string) => `${path}/saved`) },
    listDrives: vi.fn(async () => drives),
    getLibraryPath: vi.fn(async () => 'D:\\Zolvex Games'),
    installTarget: vi.fn(async (id: string, root: string | null) => `${root ?? 'D:\\Zolvex Games'}\\${id}`),
    pickFolder: vi.fn(async (): Promise<string | null> => null),
    askFolder: vi.fn(async (): Promise<string | null> => '/typed'),
    confirm: vi.fn((q: InstallQuestion) => questions.push(q)),
  } satisfies PromptDeps;
  return { deps, questions, last: () => questions[questions.length - 1] };
}

describe('promptInstall', () => {
  it('asks with the sizes, the target and the library drive, and installs on OK', async () => {
    const { deps, last } = promptSetup();
    await promptInstall('a', 'install', en, deps);
    expect(deps.installTarget).toHaveBeenCalledWith('a', null);
    expect(last()).toMatchObject({
      title: 'Install Alpha?',
      body: 'Download 2.0 GB  ·  3.0 GB on disk\n\nInstalling to:\nD:\\Zolvex Games\\a',
      okLabel: 'Install',
      extraLabel: 'Another folder...',
      drives: { selected: 'D:\\Zolvex Games', needed: 3 * GB },
    });
    expect(last().okBlocked).toBeUndefined();
    last().onOk();
    expect(deps.installer.install).toHaveBeenCalledWith('a', 'install');
  });

  it.each([
    { name: 'an update', id: 'a', kind: 'update' as const },
    { name: 'a game not in the catalogue', id: 'zz', kind: 'install' as const },
  ])('installs $name at once', async ({ id, kind }) => {
    const { deps } = promptSetup();
    await promptInstall(id, kind, en, deps);
    expect(deps.confirm).not.toHaveBeenCalled();
    expect(deps.installer.install).toHaveBeenCalledWith(id, kind);
  });

  it('blocks Install with "Not enough room" while the chosen drive lacks the room', async () => {
    const { deps, last } = promptSetup([drive({ free: 2 * GB })]);
    await promptInstall('a', 'install', en, deps);
    expect(last().okBlocked).toBe('Not enough room');
  });

  it('shows no picker without drives, and an unknown target as "..."', async () => {
    const { deps, last } = promptSetup([]);
    deps.installTarget.mockRejectedValueOnce('no library');
    await promptInstall('a', 'install', en, deps);
    expect(last().drives).toBeUndefined();
    expect(last().body.endsWith('Installing to:\n...')).toBe(true);
  });

  it('a picked drive becomes the library and the question shows again for it; a failure is shown', async () => {
    const { deps, last, questions } = promptSetup();
    await promptInstall('a', 'install', en, deps);
    last().drives!.onPick('E:\\Zolvex Games');
    await settle();
    expect(deps.installer.chooseLibrary).toHaveBeenCalledWith('E:\\Zolvex Games');
    expect(questions).toHaveLength(2);
    expect(last().drives!.selected).toBe('E:\\Zolvex Games/saved');
    deps.installer.chooseLibrary.mockRejectedValueOnce('Access is denied. (os error 5)');
    last().drives!.onPick('F:\\');
    await settle();
    expect(deps.feedback.setInstallError).toHaveBeenCalledWith('Access is denied. (os error 5)');
    expect(questions).toHaveLength(2);
  });

  it('another folder falls back to the page\'s own field with the title and target when the dialog fails, then asks again', async () => {
    const { deps, last, questions } = promptSetup();
    await promptInstall('a', 'install', en, deps);
    deps.pickFolder.mockRejectedValueOnce('The folder dialog failed.');
    last().onExtra();
    await settle();
    expect(deps.pickFolder).toHaveBeenCalledWith('Change folder', 'D:\\Zolvex Games\\a');
    expect(deps.askFolder).toHaveBeenCalledWith('Change folder', 'D:\\Zolvex Games\\a', 'Change');
    expect(deps.installer.chooseLibrary).toHaveBeenCalledWith('/typed');
    expect(questions).toHaveLength(2);
    expect(deps.installTarget).toHaveBeenLastCalledWith('a', '/typed/saved');
  });

  it.each([
    { name: 'the folder dialog cancelled', dialog: 'cancel', field: '/typed', asked: false },
    { name: 'the field dismissed after the dialog failed', dialog: 'fail', field: null, asked: true },
    { name: 'the field left blank after the dialog failed', dialog: 'fail', field: '   ', asked: true },
  ])('another folder: $name changes nothing and asks again with the previous root', async ({ dialog, field, asked }) => {
    const { deps, last, questions } = promptSetup();
    await promptInstall('a', 'install', en, deps);
    if (dialog === 'fail') deps.pickFolder.mockRejectedValueOnce('The folder dialog failed.');
    deps.askFolder.mockResolvedValueOnce(field);
    last().onExtra();
    await settle();
    expect(deps.askFolder).toHaveBeenCalledTimes(asked ? 1 : 0);
    expect(deps.installer.chooseLibrary).not.toHaveBeenCalled();
    expect(deps.feedback.setInstallError).not.toHaveBeenCalled();
    expect(questions).toHaveLength(2);
    expect(deps.installTarget).toHaveBeenLastCalledWith('a', null);
  });

  it('another folder: the field dismissed or the chosen folder refused asks again with the previous root', async () => {
    const { deps, last, questions } = promptSetup();
    await promptInstall('a', 'install', en, deps);
    deps.pickFolder.mockRejectedValueOnce('The folder dialog failed.');
    deps.askFolder.mockResolvedValueOnce(null);
    last().onExtra();
    await settle();
    expect(deps.installer.chooseLibrary).not.toHaveBeenCalled();
    expect(questions).toHaveLength(2);
    deps.pickFolder.mockResolvedValueOnce('/picked');
    deps.installer.chooseLibrary.mockRejectedValueOnce('Access is denied. (os error 5)');
    last().onExtra();
    await settle();
    expect(deps.feedback.setInstallError).toHaveBeenCalledWith('Access is denied. (os error 5)');
    expect(questions).toHaveLength(3);
    expect(deps.installTarget).toHaveBeenLastCalledWith('a', null);
  });
});
