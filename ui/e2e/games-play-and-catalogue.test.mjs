// CTest timeout: 300
// Play as a user drives it: one process per game, several games running side by side, the
// out-of-date sentence, a game host that never answers, a catalogue that failed to load and
// comes back, and a failed update that keeps the game.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { CATALOGUE_PATH, CATALOGUES, GAMES } from './support/fake-catalogue.mjs';
import { RELEASE_FEED_PATH } from './support/fake-game-host.mjs';
import { PROGRESS_EVENT, goTo, installed, openGames, progress, release, waitForCalls } from './support/games-screens.mjs';
import { startWorld } from './support/world.mjs';

let world;
before(async () => {
  world = await startWorld();
});
after(async () => {
  await world?.close();
});

const row = (s, title) => s.page.locator('main [role=group][aria-label]', { hasText: title }).filter({ has: s.page.locator('[data-testid=row-art]') });
const noUpdate = { 'plugin:updater|check': { value: null } };
const withVersion = (id, version) => ({ games: CATALOGUES.mixed.games.map((g) => (g.id === id ? { ...g, version } : g)) });

describe('one game, one process', () => {
  it('a second click on Play while the game launches starts nothing; the launch answers once', async () => {
    const s = await openGames(world, {
      page: 'library',
      bridge: { ...noUpdate, list_installed_games: { value: installed({ orbit: '2.0' }) }, launch_game: { hold: true } },
    });
    try {
      const button = row(s, 'Orbit Party').getByRole('button').last();
      await button.click();
      await s.page.waitForTimeout(120);
      await button.click();
      await row(s, 'Orbit Party').getByText('Launching…').waitFor();
      await waitForCalls(s, 'launch_game');
      await release(s, 'launch_game', { value: null });
      await row(s, 'Orbit Party').getByRole('button', { name: 'Stop game' }).waitFor();
      await row(s, 'Orbit Party').getByRole('button', { name: 'Stop game' }).click({ clickCount: 1 });
      await row(s, 'Orbit Party').getByRole('button', { name: 'Play' }).waitFor();
      assert.equal((await s.calls('launch_game')).length, 1);
      assert.deepEqual((await s.calls('stop_game')).map((c) => c.args), [{ gameId: 'orbit' }]);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('two games run side by side, each with its Stop; the toast names the game that closed', async () => {
    const s = await openGames(world, { page: 'library', bridge: { ...noUpdate, list_installed_games: { value: installed({ orbit: '2.0', sky: '1.3' }) } } });
    try {
      await row(s, 'Orbit Party').getByRole('button', { name: 'Play' }).click();
      await row(s, 'Orbit Party').getByRole('button', { name: 'Stop game' }).waitFor();
      await row(s, 'Sky Climb').getByRole('button', { name: 'Play' }).click();
      await row(s, 'Sky Climb').getByRole('button', { name: 'Stop game' }).waitFor();
      await row(s, 'Orbit Party').getByRole('button', { name: 'Stop game' }).waitFor();
      await s.shot('play-two-games-running');
      await row(s, 'Orbit Party').getByRole('button', { name: 'Stop game' }).click();
      await s.page.getByText('Orbit Party · Game closed — session saved').waitFor();
      await row(s, 'Orbit Party').getByRole('button', { name: 'Play' }).waitFor();
      await row(s, 'Sky Climb').getByRole('button', { name: 'Stop game' }).waitFor();
      await s.emit('zolvex://game-exited', 'sky');
      await row(s, 'Sky Climb').getByRole('button', { name: 'Play' }).waitFor();
      assert.deepEqual((await s.calls('stop_game')).map((c) => c.args), [{ gameId: 'orbit' }]);
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});

describe('Play against the servers', () => {
  it('an out-of-date game says why it waits, after its update has been asked for', async () => {
    const s = await openGames(world, {
      page: 'library',
      bridge: { ...noUpdate, list_installed_games: { value: installed({ orbit: '2.0' }) }, install_game: { hold: true } },
      gameHost: { [CATALOGUE_PATH]: [{ json: CATALOGUES.mixed }, { json: withVersion('orbit', '2.1') }] },
    });
    try {
      await row(s, 'Orbit Party').getByRole('button', { name: 'Play' }).click();
      await s.page.getByTestId('install-error').getByText('Orbit Party is out of date (2.0 -> 2.1). Updating before it can start.').waitFor();
      const installs = await waitForCalls(s, 'install_game');
      assert.equal(installs[0].args.manifest.version, '2.1');
      assert.deepEqual(await s.calls('launch_game'), []);
      await s.shot('play-out-of-date');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('a game host that accepts and never answers: Play goes on after 15 s with the catalogue it has', async () => {
    const s = await openGames(world, {
      page: 'library',
      clock: true,
      bridge: { ...noUpdate, list_installed_games: { value: installed({ orbit: '2.0' }) } },
      gameHost: { [CATALOGUE_PATH]: [{ json: CATALOGUES.mixed }, { hang: true }] },
    });
    try {
      await row(s, 'Orbit Party').getByRole('button', { name: 'Play' }).click();
      await row(s, 'Orbit Party').getByText('Launching…').waitFor();
      await world.gameHost.waitFor(CATALOGUE_PATH, 2);
      await s.page.clock.runFor(14_000);
      assert.deepEqual(await s.calls('launch_game'), []);
      await s.advanceUntil(async () => (await s.calls('launch_game')).length === 1, { limitMs: 3_000 });
      await row(s, 'Orbit Party').getByRole('button', { name: 'Stop game' }).waitFor();
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('a release feed that never answers ends Play with the connection sentence', async () => {
    const s = await openGames(world, {
      page: 'library',
      clock: true,
      bridge: { list_installed_games: { value: installed({ orbit: '2.0' }) }, 'plugin:updater|check': { never: true } },
      gameHost: { [RELEASE_FEED_PATH]: { hang: true } },
    });
    try {
      await row(s, 'Orbit Party').getByRole('button', { name: 'Play' }).click();
      await s.advanceUntil(() => s.page.getByTestId('install-error').isVisible(), { limitMs: 40_000 });
      await s.page
        .getByTestId('install-error')
        .getByText("Can't reach Zolvex right now. The launcher needs to be online to start a game — check your connection and try again.")
        .waitFor();
      await row(s, 'Orbit Party').getByRole('button', { name: 'Play' }).waitFor();
      assert.deepEqual(await s.calls('launch_game'), []);
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});

describe('a catalogue that failed to load', () => {
  it('says so with Try again, lists the installed games, and comes back on Try again, the connection and the minute', async () => {
    const s = await openGames(world, {
      page: 'home',
      clock: true,
      bridge: {
        list_installed_games: { value: installed({ orbit: '2.0', sky: '1.2' }).map((r) => ({ ...r, install_path: `/home/mira/Games/${r.id}` })) },
      },
      gameHost: {
        [CATALOGUE_PATH]: [{ status: 500, json: { error: 'down' } }, { status: 200, body: '<html>busy</html>', type: 'text/html' }, { status: 502, body: 'Bad gateway', type: 'text/plain' }, { json: CATALOGUES.mixed }],
      },
    });
    try {
      const failure = s.page.getByRole('alert').getByText('The game catalogue could not be loaded. Check your connection.');
      await failure.waitFor();
      await s.shot('catalogue-failed-home');
      await goTo(s, 'games');
      await failure.waitFor();
      assert.equal(await s.page.getByText('No games match your filters').count(), 0);
      await goTo(s, 'library');
      await row(s, 'Orbit Party').waitFor();
      await row(s, 'Sky Climb').getByText('/home/mira/Games/sky').waitFor();
      assert.equal(await s.page.getByText('Your library is ready.').count(), 0);
      await s.shot('catalogue-failed-library');

      await goTo(s, 'games');
      await s.page.getByRole('button', { name: 'Try again' }).click();
      await world.gameHost.waitFor(CATALOGUE_PATH, 2);
      await failure.waitFor();
      await s.setOffline(true);
      await s.setOffline(false);
      await world.gameHost.waitFor(CATALOGUE_PATH, 3);
      await failure.waitFor();
      await s.advanceUntil(() => s.page.locator('.zl-card', { hasText: GAMES.dash.name }).isVisible(), { limitMs: 61_000, stepMs: 1_000 });
      assert.equal(world.gameHost.requests(CATALOGUE_PATH).length, 4);
      await s.page.locator('.zl-card', { hasText: 'Sky Climb' }).getByRole('button', { name: 'Update' }).waitFor();
      await s.shot('catalogue-back-games');
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});

describe('a failed update', () => {
  it('keeps the game installed at its old version with the failure and Retry, and Games offers Update', async () => {
    const s = await openGames(world, { page: 'library', bridge: { ...noUpdate, list_installed_games: { value: installed({ sky: '1.2' }) }, install_game: { hold: true } } });
    try {
      await row(s, 'Sky Climb').getByRole('button', { name: 'Update' }).click();
      await waitForCalls(s, 'install_game');
      await s.emit(PROGRESS_EVENT, progress.downloading('sky', 1_000_000, 350_000_000, 3_000_000));
      await s.emit(PROGRESS_EVENT, progress.failed('sky', 'Not enough free disk space.'));
      await release(s, 'install_game', { reject: 'Not enough free disk space.' });
      await row(s, 'Sky Climb').getByTestId('row-update-failure').getByText('Not enough free disk space.').waitFor();
      await row(s, 'Sky Climb').getByText('v1.2 → v1.3').waitFor();
      await row(s, 'Sky Climb').getByRole('button', { name: 'Retry' }).waitFor();
      await s.shot('update-failed-library');
      await goTo(s, 'games');
      await s.page.locator('.zl-card', { hasText: 'Sky Climb' }).getByRole('button', { name: 'Update' }).waitFor();
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});

describe('long texts', () => {
  it('a name and a tag of 100,000 characters without a space stay inside their chip, card and row', async () => {
    const long = { ...GAMES.orbit, name: 'N'.repeat(100_000), tags: ['t'.repeat(100_000), 'party'] };
    const catalogue = { games: [long, GAMES.sky] };
    const s = await openGames(world, {
      page: 'games',
      bridge: { list_installed_games: { value: [{ id: 'orbit', name: long.name, version: '1.0' }] } },
      gameHost: { [CATALOGUE_PATH]: { json: catalogue } },
    });
    try {
      const inside = (inner, outer) => inner.x >= outer.x - 1 && inner.x + inner.width <= outer.x + outer.width + 1;
      const width = s.page.viewportSize().width;
      const cardBox = await s.page.locator('.zl-card').first().boundingBox();
      const titleBox = await s.page.locator('.zl-card').first().locator('.zl-clip').first().boundingBox();
      assert.ok(inside(titleBox, cardBox), JSON.stringify({ titleBox, cardBox }));
      const chips = await s.page.locator('main button[aria-pressed]').evaluateAll((els) => els.map((e) => e.getBoundingClientRect().right));
      assert.ok(chips.every((right) => right <= width), chips.join(' '));
      await s.shot('long-name-games');
      await goTo(s, 'library');
      const row = s.page.locator('main [role=group][aria-label]').filter({ has: s.page.locator('[data-testid=row-art]') }).first();
      const rowTitle = await row.locator('button').first().boundingBox();
      const rowButton = await row.locator('button').last().boundingBox();
      assert.ok(rowTitle.x + rowTitle.width <= rowButton.x, JSON.stringify({ rowTitle, rowButton }));
      await s.shot('long-name-library');
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});
