// CTest timeout: 240
// The library screen and Play: the launcher update check before a game starts, a started
// game with its LIVE configuration read first, Stop, exits, and the tabs.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { RELEASE_FEED_PATH } from './support/fake-game-host.mjs';
import { installed, openGames, waitForCalls } from './support/games-screens.mjs';
import { startWorld } from './support/world.mjs';

let world;
before(async () => {
  world = await startWorld();
});
after(async () => {
  await world?.close();
});

const OFFER = { version: '9.9.9', currentVersion: '0.8.15', notes: '', date: '2026-12-01' };
const FEED = {
  json: { version: '9.9.9', size: 52_000_000, platforms: { 'windows-x86_64': { url: 'https://dl.zolvex.test/ZolvexLauncherSetup.run', size: 52_000_000, signature: 'untrusted comment: sig' } } },
};
const row = (s, title) => s.page.locator('main [role=group][aria-label]', { hasText: title }).filter({ has: s.page.locator('[data-testid=row-art]') });
const tabs = (s) => s.page.getByRole('group', { name: 'Library' }).getByRole('button').allTextContents();

describe('Play from the library', () => {
  it('does not start a game while a launcher update downloads', async () => {
    const s = await openGames(world, {
      page: 'library',
      bridge: {
        list_installed_games: { value: installed({ orbit: '2.0' }) },
        'plugin:app|version': { value: '0.8.15' },
        'plugin:updater|check': { value: OFFER },
        download_launcher_update: { hold: true },
      },
      gameHost: { [RELEASE_FEED_PATH]: FEED },
    });
    try {
      const play = row(s, 'Orbit Party').getByRole('button', { name: 'Play' });
      await play.click();
      await s.page.getByTestId('install-error').getByText('Zolvex 9.9.9 is required before you can play. Downloading it now — this takes a moment.').waitFor();
      await waitForCalls(s, 'download_launcher_update');
      await play.click();
      await s.page.getByTestId('install-error').getByText('Zolvex 9.9.9 is still downloading — this takes a moment.').waitFor();
      assert.deepEqual(await s.calls('launch_game'), []);
      await s.shot('library-play-update-downloading');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('reads the LIVE configuration before launching, then shows Stop game and Recently played; Stop and exits', async () => {
    const s = await openGames(world, {
      page: 'library',
      bridge: { list_installed_games: { value: installed({ orbit: '2.0', sky: '1.3' }) }, 'plugin:updater|check': { value: null } },
    });
    try {
      assert.deepEqual(await tabs(s), ['Installed2', 'Updates0', 'Ready to install4']);
      await row(s, 'Orbit Party').getByRole('button', { name: 'Play' }).click();
      await row(s, 'Orbit Party').getByRole('button', { name: 'Stop game' }).waitFor();
      await s.page.getByText('Starting LIVE services for Orbit Party').waitFor();
      const calls = (await s.calls()).map((c) => c.cmd);
      assert.ok(calls.indexOf('read_game_live_config') < calls.indexOf('launch_game'), calls.join(' '));
      assert.deepEqual((await s.calls('launch_game')).map((c) => c.args), [{ gameId: 'orbit' }]);
      assert.deepEqual(await tabs(s), ['Installed2', 'Updates0', 'Ready to install4', 'Recently played1']);
      assert.equal(await s.stored('zolvex.lastGame.v1'), 'orbit');
      await s.shot('library-running');

      await s.emit('zolvex://game-exited', 'sky');
      await row(s, 'Orbit Party').getByRole('button', { name: 'Stop game' }).waitFor();
      await row(s, 'Orbit Party').getByRole('button', { name: 'Stop game' }).click();
      await s.page.getByText('Game closed — session saved').waitFor();
      assert.deepEqual((await waitForCalls(s, 'stop_game')).map((c) => c.args), [{ gameId: 'orbit' }]);
      await row(s, 'Orbit Party').getByRole('button', { name: 'Play' }).waitFor();
      await s.shot('library-stopped');

      await row(s, 'Orbit Party').getByRole('button', { name: 'Play' }).click();
      await row(s, 'Orbit Party').getByRole('button', { name: 'Stop game' }).waitFor();
      await s.emit('zolvex://game-exited', 'orbit');
      await row(s, 'Orbit Party').getByRole('button', { name: 'Play' }).waitFor();
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it("in Arabic the toasts keep an English game name in its own direction and the line in the page's", async () => {
    const s = await openGames(world, {
      page: 'library',
      language: 'ar',
      bridge: { list_installed_games: { value: installed({ orbit: '2.0' }) }, 'plugin:updater|check': { value: null } },
    });
    try {
      const toast = s.page.locator('[role=status] span[dir=auto]');
      await row(s, 'Orbit Party').getByRole('button', { name: 'العب' }).click();
      await toast.getByText('Orbit Party').waitFor();
      await row(s, 'Orbit Party').getByRole('button', { name: 'أوقف اللعبة' }).click();
      await toast.filter({ hasText: 'أُغلقت اللعبة' }).waitFor();
      // The name leads the line, yet the line reads right to left, its name left to right.
      assert.equal(await toast.evaluate((el) => getComputedStyle(el).direction), 'rtl');
      assert.equal(await toast.locator('bdi').textContent(), 'Orbit Party');
      assert.equal(await toast.locator('bdi').evaluate((el) => getComputedStyle(el).direction), 'ltr');
      await s.shot('library-stopped-arabic');
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});

describe('library tabs', () => {
  it('opens the install question from the ready tab and shows the empty updates tab', async () => {
    const s = await openGames(world, {
      page: 'library',
      language: 'en',
      bridge: { list_installed_games: { value: installed({ orbit: '2.0' }) }, list_drives: { value: [] } },
    });
    try {
      await s.page.getByRole('button', { name: 'Updates 0' }).click();
      await s.page.getByText('Everything is up to date.').waitFor();
      await s.page.getByText('When a game gets a new build it appears here, and Update all downloads them one after another.').waitFor();
      await s.shot('library-updates-empty');

      await s.page.getByRole('button', { name: 'Ready to install 5' }).click();
      await s.page.getByText('Every Zolvex game is still in beta.').count().then((n) => assert.equal(n, 0));
      await row(s, 'Dash Runner').getByRole('button', { name: 'Install' }).click();
      await s.page.getByRole('dialog').getByText('Install Dash Runner?').waitFor();
      await s.shot('library-ready-install');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('lists updates first with the amber border and the update chip, in Arabic', async () => {
    const s = await openGames(world, {
      page: 'library',
      language: 'ar',
      bridge: { list_installed_games: { value: installed({ orbit: '2.0', sky: '1.2' }) } },
    });
    try {
      const first = s.page.locator('main [role=group][aria-label]').filter({ has: s.page.locator('[data-testid=row-art]') }).first();
      await first.getByText('v1.2 → v1.3').waitFor();
      assert.equal(await first.getAttribute('aria-label'), 'Sky Climb');
      assert.equal(await s.page.getByTestId('tab-count-updates').evaluate((el) => getComputedStyle(el).color), 'rgb(224, 163, 63)');
      await s.shot('library-updates-ar');
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});
