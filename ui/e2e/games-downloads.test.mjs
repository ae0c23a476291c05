// CTest timeout: 240
// Installs from the game screens: the install question with its drive picker, the chain of
// requests and the downloads screen, pause, resume and cancel, and the update queue.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { PROGRESS_EVENT, card, goTo, installed, openGames, progress, release, waitForCalls } from './support/games-screens.mjs';
import { startWorld } from './support/world.mjs';

let world;
before(async () => {
  world = await startWorld();
});
after(async () => {
  await world?.close();
});

const GB = 1e9;
// Orbit Party needs 12 GB on disk.
const DRIVES = [
  { path: 'C:\\', label: 'System', free: 10 * GB, total: 256 * GB, removable: false, base: 'C:\\Zolvex Games', usable: true },
  { path: 'D:\\', label: 'Games', free: 420 * GB, total: 1000 * GB, removable: false, base: 'D:\\Zolvex Games', usable: true },
  { path: 'E:\\', label: 'Stick', free: 60 * GB, total: 128 * GB, removable: true, base: 'E:\\', usable: true },
  { path: 'F:\\', label: 'Backup', free: 80 * GB, total: 500 * GB, removable: false, base: 'F:\\', usable: false },
];
const LIBRARY = 'd:\\zolvex games\\';
const held = { install_game: { hold: true } };

const installFromCard = async (s, title) => {
  await card(s, title).getByRole('button', { name: 'Install' }).click();
  await s.page.getByRole('dialog').locator('[data-confirm-ok]').click();
};

describe('the install question', () => {
  it('shows the drives, ignores the full and the selected drive, and installs with the manifest', async () => {
    const s = await openGames(world, {
      page: 'games',
      bridge: { ...held, list_drives: { value: DRIVES }, get_library_path: { value: LIBRARY }, install_target: { value: 'D:\\Zolvex Games\\orbit' } },
    });
    try {
      await card(s, 'Orbit Party').getByRole('button', { name: 'Install' }).click();
      const dialog = s.page.getByRole('dialog');
      await dialog.getByText('Install Orbit Party?').waitFor();
      await dialog.getByText('Choose a drive').waitFor();
      assert.match(await dialog.textContent(), /Download 1\.1 GB {2}· {2}12\.0 GB on disk/);
      // As drawn, not only as written: the two spaces on each side stay.
      assert.match(await dialog.locator('p').first().innerText(), /^Download 1\.1 GB {2}· {2}12\.0 GB on disk\n/);
      await dialog.getByText('D:\\Zolvex Games\\orbit').waitFor();
      const drive = (path) => dialog.locator('li button', { hasText: path });
      await drive('C:').getByText('Not enough room').waitFor();
      await drive('F:').getByText("Can't install here").waitFor();
      await drive('E:').getByText('Stick · USB').waitFor();
      assert.equal(await drive('C:').evaluate((el) => getComputedStyle(el).opacity), '0.42');
      assert.equal(await drive('D:').getAttribute('aria-current'), 'true');
      assert.equal((await dialog.boundingBox()).width, 520);
      await s.shot('downloads-question-drives');

      await drive('C:').click({ force: true });
      await drive('D:').click();
      assert.deepEqual(await s.calls('set_library_path'), []);

      await dialog.locator('[data-confirm-ok]').click();
      const [call] = await waitForCalls(s, 'install_game');
      assert.equal(call.args.manifest.id, 'orbit');
      assert.equal(call.args.manifest.version, '2.0');
      assert.equal(call.args.manifest.download.size, 1.1 * GB);
      assert.match(call.args.manifest.download.url, /\/files\/orbit\.zip$/);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('disables Install with "Not enough room" beside it while the chosen drive lacks the room', async () => {
    const s = await openGames(world, {
      page: 'games',
      bridge: {
        ...held,
        list_drives: { value: DRIVES },
        get_library_path: [{ value: 'C:\\Zolvex Games' }],
        install_target: (args) => `${args.root ?? 'C:\\Zolvex Games'}\\orbit`,
        set_library_path: (args) => args.path,
      },
    });
    try {
      await card(s, 'Orbit Party').getByRole('button', { name: 'Install' }).click();
      const dialog = s.page.getByRole('dialog');
      await dialog.getByText('Install Orbit Party?').waitFor();
      const ok = dialog.locator('[data-confirm-ok]');
      await dialog.locator('#confirm-ok-blocked', { hasText: 'Not enough room' }).waitFor();
      assert.equal(await ok.isDisabled(), true);
      await s.shot('downloads-question-no-room');
      await ok.click({ force: true });
      assert.deepEqual(await s.calls('install_game'), []);

      await dialog.locator('li button', { hasText: 'D:' }).click();
      await dialog.getByText('D:\\Zolvex Games\\orbit').waitFor();
      assert.equal(await ok.isDisabled(), false);
      assert.equal(await dialog.locator('#confirm-ok-blocked').count(), 0);
      await ok.click();
      await waitForCalls(s, 'install_game');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('a cancelled folder dialog changes nothing: no prompt, the same question', async () => {
    const s = await openGames(world, {
      page: 'games',
      bridge: { ...held, list_drives: { value: DRIVES }, get_library_path: { value: LIBRARY }, install_target: { value: 'D:\\Zolvex Games\\orbit' }, pick_folder: { value: null } },
    });
    try {
      const prompts = [];
      s.page.on('dialog', (box) => {
        prompts.push(box.message());
        void box.dismiss();
      });
      await card(s, 'Orbit Party').getByRole('button', { name: 'Install' }).click();
      const dialog = s.page.getByRole('dialog');
      await dialog.getByRole('button', { name: 'Another folder...' }).click();
      await waitForCalls(s, 'pick_folder');
      await dialog.getByText('Install Orbit Party?').waitFor();
      await dialog.getByText('D:\\Zolvex Games\\orbit').waitFor();
      assert.deepEqual(prompts, []);
      assert.deepEqual(await s.calls('set_library_path'), []);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('asks for another folder in the page\'s own field when the folder dialog fails, then asks again there; a dismissed field changes nothing', async () => {
    const s = await openGames(world, {
      page: 'games',
      bridge: {
        ...held,
        list_drives: { value: DRIVES },
        get_library_path: { value: LIBRARY },
        install_target: { value: 'D:\\Zolvex Games\\orbit' },
        pick_folder: { reject: 'The folder dialog could not be opened.' },
        set_library_path: { value: 'E:\\Games' },
      },
    });
    try {
      const prompts = [];
      s.page.on('dialog', (box) => {
        prompts.push(box.message());
        void box.dismiss();
      });
      await card(s, 'Orbit Party').getByRole('button', { name: 'Install' }).click();
      const dialog = s.page.getByRole('dialog');
      await dialog.getByText('Install Orbit Party?').waitFor();

      // Dismissed: the question comes back for the same folder.
      await dialog.getByRole('button', { name: 'Another folder...' }).click();
      const asked = s.page.getByRole('dialog', { name: 'Change folder' });
      const field = asked.getByRole('textbox', { name: 'Change folder' });
      assert.equal(await field.inputValue(), 'D:\\Zolvex Games\\orbit');
      await asked.getByRole('button', { name: 'Cancel' }).click();
      await dialog.getByText('Install Orbit Party?').waitFor();
      await dialog.getByText('D:\\Zolvex Games\\orbit').waitFor();
      assert.deepEqual(await s.calls('set_library_path'), []);

      await dialog.getByRole('button', { name: 'Another folder...' }).click();
      const picks = await waitForCalls(s, 'pick_folder', 2);
      assert.deepEqual(picks[1].args, { title: 'Change folder', startIn: 'D:\\Zolvex Games\\orbit' });
      await field.fill('E:\\Games');
      await asked.getByRole('button', { name: 'Change' }).click();
      const [chosen] = await waitForCalls(s, 'set_library_path');
      assert.deepEqual(chosen.args, { path: 'E:\\Games' });
      // The question comes back for the new library.
      await dialog.getByText('Install Orbit Party?').waitFor();
      assert.deepEqual(prompts, []);
      assert.equal(await s.calls('install_game').then((calls) => calls.length), 0);
      await s.shot('downloads-question-folder-field');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('refuses games whose package is not downloadable with their English sentence', async () => {
    for (const [title, sentence] of [
      ['Zen Garden', 'Zen Garden is not available to download yet.'],
      ['Moon Hop', 'Moon Hop is not available to download yet.'],
    ]) {
      const s = await openGames(world, { page: 'games', language: 'ar', bridge: { ...held, list_drives: { value: null }, get_library_path: { value: LIBRARY } } });
      try {
        await card(s, title).getByRole('button').last().click();
        const dialog = s.page.getByRole('dialog');
        await dialog.locator('[data-confirm-ok]').click();
        await s.page.getByTestId('install-error').getByText(sentence).waitFor();
        assert.deepEqual(await s.calls('install_game'), []);
        s.assertClean();
      } finally {
        await s.close();
      }
    }
  });

  it('shows no drive picker when the core lists no drives', async () => {
    const s = await openGames(world, { page: 'games', bridge: { ...held, list_drives: { value: null }, get_library_path: { value: LIBRARY } } });
    try {
      await card(s, 'Dash Runner').getByRole('button', { name: 'Install' }).click();
      const dialog = s.page.getByRole('dialog');
      await dialog.getByText('Install Dash Runner?').waitFor();
      await dialog.getByText('Installing to:').waitFor();
      assert.equal(await dialog.getByText('Choose a drive').count(), 0);
      assert.equal((await dialog.boundingBox()).width, 436);
      await s.shot('downloads-question-no-drives');
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});

describe('the downloads screen', () => {
  it('runs two installs one after the other, the second queued under Up next', async () => {
    const s = await openGames(world, { page: 'games', bridge: { ...held, list_drives: { value: [] } } });
    try {
      await installFromCard(s, 'Orbit Party');
      await waitForCalls(s, 'install_game');
      await installFromCard(s, 'Dash Runner');
      await s.emit(PROGRESS_EVENT, progress.downloading('orbit', 0.3 * GB, 1.1 * GB, 6 * 1048576));
      assert.equal(await s.page.getByTestId('badge-downloads').textContent(), ' 2');
      await goTo(s, 'downloads');
      await s.page.getByText('Current download').waitFor();
      const upNext = s.page.locator('section', { has: s.page.getByRole('heading', { name: 'Up next' }) });
      await upNext.getByText('Dash Runner').waitFor();
      await upNext.getByText('Queued').waitFor();
      assert.equal((await s.calls('install_game')).length, 1);
      await s.shot('downloads-two-installs');

      await s.emit(PROGRESS_EVENT, progress.complete('orbit'));
      await release(s, 'install_game', { value: null });
      const calls = await waitForCalls(s, 'install_game', 2);
      assert.equal(calls[1].args.manifest.id, 'dash');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('pauses to "Paused" with "Resume all", and a cancelled paused download raises no failure and is not installed', async () => {
    const s = await openGames(world, { page: 'games', bridge: { ...held, list_drives: { value: [] } } });
    try {
      await installFromCard(s, 'Orbit Party');
      await waitForCalls(s, 'install_game');
      await s.emit(PROGRESS_EVENT, progress.downloading('orbit', 0.5 * GB, 1.1 * GB, 6 * 1048576));
      await goTo(s, 'downloads');
      await s.page.getByRole('button', { name: 'Pause', exact: true }).click();
      await waitForCalls(s, 'pause_install');
      await release(s, 'install_game', { reject: 'Install paused. __zolvex_paused__' });
      await s.emit(PROGRESS_EVENT, progress.paused('orbit'));
      await s.page.getByText('Paused', { exact: true }).first().waitFor();
      await s.page.getByRole('button', { name: 'Resume all' }).waitFor();
      await s.shot('downloads-paused');

      await s.page.getByRole('button', { name: 'Cancel download' }).click();
      await waitForCalls(s, 'cancel_install');
      await s.emit(PROGRESS_EVENT, progress.failed('orbit', 'Cancelled.'));
      await s.page.getByText('No active downloads').waitFor();
      await goTo(s, 'games');
      await card(s, 'Orbit Party').getByText('Not installed').waitFor();
      assert.equal(await s.page.getByTestId('install-error').count(), 0);
      assert.deepEqual((await s.calls()).filter((c) => /_install$/.test(c.cmd)).map((c) => c.cmd), ['pause_install', 'resume_install', 'cancel_install']);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('updates two games through the queue, one failing: "1 updated · 1 failed" and Retry', async () => {
    const s = await openGames(world, {
      page: 'library',
      bridge: { ...held, list_installed_games: { value: installed({ sky: '1.2', orbit: '1.9' }) } },
    });
    try {
      await s.page.getByRole('button', { name: 'Update all (2)' }).click();
      const [first] = await waitForCalls(s, 'install_game');
      assert.equal(first.args.manifest.id, 'sky');
      // One download entry and one waiting queue item.
      assert.equal(await s.page.getByTestId('badge-downloads').textContent(), ' 2');
      await goTo(s, 'downloads');
      await s.emit(PROGRESS_EVENT, progress.downloading('sky', 0.1 * GB, 0.35 * GB, 5 * 1048576));
      await s.page.getByText('Update queue').waitFor();
      await s.shot('downloads-queue-running');
      await s.emit(PROGRESS_EVENT, progress.complete('sky'));
      await release(s, 'install_game', { value: null });

      const calls = await waitForCalls(s, 'install_game', 2);
      assert.equal(calls[1].args.manifest.id, 'orbit');
      await s.emit(PROGRESS_EVENT, progress.failed('orbit', 'Downloaded file failed verification. The download may be corrupt.'));
      await release(s, 'install_game', { reject: 'Downloaded file failed verification. The download may be corrupt.' });
      await s.page.getByText('1 updated · 1 failed').waitFor();
      const failedRow = s.page.locator('li', { hasText: 'Orbit Party' });
      await failedRow.getByRole('button', { name: 'Retry' }).waitFor();
      await s.shot('downloads-queue-finished');
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});
