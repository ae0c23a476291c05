// CTest timeout: 180
// The game screens inside the signed-in window: the catalogue loads at start, the sidebar's
// badges count updates and downloads, the header's search filters the games, and the install
// question opens in the frame's confirmation dialog.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { installed } from './support/games-screens.mjs';
import { SIGNED_IN } from './support/signed-in.mjs';
import { startWorld } from './support/world.mjs';

let world;
before(async () => {
  world = await startWorld({ eventBridge: true });
});
after(async () => {
  await world?.close();
});

describe('the game screens in the window', () => {
  it('loads the catalogue at start, badges the update and the download, searches from the header and asks before installing', async () => {
    const s = await world.open('/', {
      storage: SIGNED_IN,
      bridge: {
        list_installed_games: { value: installed({ sky: '1.2', orbit: '2.0' }) },
        list_drives: { value: [{ path: 'D:\\', label: 'Games', free: 400e9, total: 1000e9, removable: false, base: 'D:\\Zolvex Games', usable: true }] },
        get_library_path: { value: 'D:\\Zolvex Games' },
        install_game: { hold: true },
      },
    });
    try {
      const { page } = s;
      await page.getByTestId('hero').getByText('Ready when you are, ana').waitFor();
      await page.getByTestId('hero').getByRole('button', { name: 'Update Sky Climb' }).waitFor();
      assert.equal(await page.locator('[data-badge="library"]').textContent(), '1');
      await s.shot('frame-games-home');

      await page.locator('[data-nav="games"]').click();
      await page.getByRole('searchbox', { name: 'Search games, categories, developers' }).fill('dash');
      const cards = page.locator('.zl-card');
      await page.waitForFunction(() => document.querySelectorAll('.zl-card').length === 1);
      assert.equal(await cards.first().getAttribute('aria-label'), 'Dash Runner');
      await cards.first().getByRole('button', { name: 'Install' }).click();
      const dialog = page.getByRole('dialog');
      await dialog.getByText('Install Dash Runner?').waitFor();
      await dialog.getByText('Choose a drive').waitFor();
      // The stage behind the dialog stays where it was (it is never scrolled by the focus move).
      const stageScroll = await page.evaluate(() => {
        const stage = document.querySelector('[data-frame="stage"]');
        return [stage.scrollLeft, stage.scrollTop];
      });
      assert.deepEqual(stageScroll, [0, 0]);
      await s.shot('frame-games-install-question');
      await dialog.locator('[data-confirm-ok]').click();
      await page.waitForFunction(() => window.__fakeBridge.calls.some((c) => c.cmd === 'install_game'));
      await page.locator('[data-badge="downloads"]').getByText('1').waitFor();
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});
