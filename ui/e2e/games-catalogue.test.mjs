// CTest timeout: 240
// The home and games screens over the fake catalogue: the hero and its LIVE pill, the
// sections, failed and empty catalogues, badges, search, chips, sorts, list view, the detail
// page, installed versions, and the Arabic layout.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { CATALOGUES, CATALOGUE_PATH } from './support/fake-catalogue.mjs';
import { PROGRESS_EVENT, card, cardTitles, goTo, installed, openGames, progress } from './support/games-screens.mjs';
import { startWorld } from './support/world.mjs';

let world;
before(async () => {
  world = await startWorld();
});
after(async () => {
  await world?.close();
});

const headings = (s) => s.page.locator('main section:not([data-testid=hero]) h2').allTextContents();

describe('home screen', () => {
  it('shows the first featured game as the hero with the LIVE pill and every section', async () => {
    const s = await openGames(world);
    try {
      const hero = s.page.getByTestId('hero');
      await hero.getByRole('button', { name: 'Install Sky Climb' }).waitFor();
      assert.equal(await s.page.getByTestId('live-pill').textContent(), 'LIVE Ready');
      assert.equal(await s.page.getByTestId('live-pill').getAttribute('data-tone'), 'good');
      await hero.getByText('Ready when you are, Mira').waitFor();
      assert.deepEqual(await headings(s), ['Featured Games', 'New & Recently Added', 'All games']);
      await s.page.getByText('Everything in your Zolvex catalogue · 6 games').waitFor();
      const background = await hero.evaluate((el) => getComputedStyle(el).backgroundImage);
      assert.match(background, /linear-gradient\(90deg/);
      assert.match(background, /url\("http:\/\/127\.0\.0\.1:\d+\/media\/hero\.svg\?c=3b5ba8"\)/);
      await s.shot('games-home');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('leaves the featured section out when every game besides the hero is featured', async () => {
    const s = await openGames(world, { gameHost: { [CATALOGUE_PATH]: { json: CATALOGUES.allFeatured } }, live: 'Degraded' });
    try {
      await s.page.getByText('All games').waitFor();
      assert.deepEqual(await headings(s), ['New & Recently Added', 'All games']);
      assert.equal(await s.page.getByTestId('live-pill').textContent(), 'LIVE Services reconnecting');
      await s.page.getByText('Event Bridge stopped after 3 failed restarts').waitFor();
      await s.shot('games-home-all-featured');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  for (const [name, answer] of [
    ['a 500', { status: 500, json: { error: 'down' } }],
    ['a non-JSON answer', { status: 200, type: 'text/html', body: '<html>maintenance</html>' }],
  ]) {
    it(`shows neither sections nor the empty text after ${name}`, async () => {
      const s = await openGames(world, { gameHost: { [CATALOGUE_PATH]: answer } });
      try {
        await s.page.waitForTimeout(300);
        assert.deepEqual(await headings(s), []);
        assert.equal(await s.page.getByTestId('hero').count(), 0);
        assert.equal(await s.page.getByText('No games yet').count(), 0);
        await s.shot(`games-home-failed-${name.replace(/\W+/g, '-')}`);
        s.assertClean();
      } finally {
        await s.close();
      }
    });
  }

  it('shows "No games yet" for an empty catalogue', async () => {
    const s = await openGames(world, { gameHost: { [CATALOGUE_PATH]: { json: CATALOGUES.empty } } });
    try {
      await s.page.getByText('No games yet').waitFor();
      assert.equal(await s.page.getByTestId('hero').count(), 0);
      await s.shot('games-home-empty');
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});

describe('badges', () => {
  it('shows no BETA badge when every game is beta', async () => {
    const s = await openGames(world, { page: 'games', gameHost: { [CATALOGUE_PATH]: { json: CATALOGUES.allBeta } } });
    try {
      await card(s, 'Tide Wave').waitFor();
      assert.equal(await s.page.locator('.zl-card', { hasText: 'BETA' }).count(), 0);
      await s.shot('games-all-beta');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('shows BETA on the beta games only in the mixed catalogue', async () => {
    const s = await openGames(world, { page: 'games' });
    try {
      await card(s, 'Tide Wave').waitFor();
      const withBeta = await s.page.locator('.zl-card', { has: s.page.getByText('BETA', { exact: true }) }).allTextContents();
      assert.deepEqual(withBeta.map((text) => ['Dash Runner', 'Moon Hop', 'Tide Wave'].find((t) => text.includes(t))), ['Dash Runner', 'Moon Hop', 'Tide Wave']);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('shows an installed 1.2 against the catalogue 1.3 as an update with its patch size', async () => {
    const s = await openGames(world, { page: 'games', bridge: { list_installed_games: { value: installed({ sky: '1.2', orbit: '2.0' }) } } });
    try {
      const sky = card(s, 'Sky Climb');
      await sky.getByText('v1.2 → v1.3 · 350 MB').waitFor();
      await sky.getByText('UPDATE', { exact: true }).waitFor();
      await sky.getByRole('button', { name: 'Update' }).waitFor();
      await card(s, 'Orbit Party').getByRole('button', { name: 'Play' }).waitFor();
      assert.equal(await s.page.getByTestId('badge-library').textContent(), ' 1');
      await s.shot('games-update-card');
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});

describe('games screen', () => {
  it('finds the runner games by "run", lists sorted and counted chips without internal, and sorts by name and size', async () => {
    const s = await openGames(world, { page: 'games' });
    try {
      await card(s, 'Tide Wave').waitFor();
      const chips = await s.page.locator('main button[aria-pressed]').allTextContents();
      assert.deepEqual(chips, ['All6', 'Climb1', 'One button1', 'Party1', 'Physics1', 'Platformer1', 'Reflex1', 'Runner2', 'Shooter1', 'Waves1']);
      assert.equal(chips.some((c) => /internal|diagnostic/i.test(c)), false);

      await s.page.getByLabel('sort').selectOption('name');
      assert.deepEqual(await cardTitles(s), ['Dash Runner', 'Moon Hop', 'Orbit Party', 'Sky Climb', 'Tide Wave', 'Zen Garden']);
      await s.page.getByLabel('sort').selectOption('size');
      assert.deepEqual(await cardTitles(s), ['Moon Hop', 'Sky Climb', 'Orbit Party', 'Dash Runner', 'Zen Garden', 'Tide Wave']);

      await s.page.getByLabel('search').fill('  RUN ');
      assert.deepEqual(await cardTitles(s), ['Sky Climb', 'Dash Runner']);
      await s.page.getByText('2 games', { exact: true }).waitFor();
      await s.shot('games-search-run');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('shows no match with Clear filters, which resets the search and the tag', async () => {
    const s = await openGames(world, { page: 'games' });
    try {
      await s.page.getByRole('button', { name: 'Party 1' }).click();
      assert.deepEqual(await cardTitles(s), ['Orbit Party']);
      await s.page.getByLabel('search').fill('climb');
      await s.page.getByText('No games match your filters').waitFor();
      await s.shot('games-no-match');
      await s.page.getByRole('button', { name: 'Clear filters' }).click();
      assert.equal(await s.page.getByLabel('search').inputValue(), '');
      assert.equal(await s.page.getByRole('button', { name: 'All 6' }).getAttribute('aria-pressed'), 'true');
      assert.equal((await cardTitles(s)).length, 6);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('shows the list view; a card or row opens the detail page, Back returns, the button does not open it', async () => {
    const s = await openGames(world, { page: 'games' });
    try {
      await card(s, 'Dash Runner').click();
      await s.page.getByTestId('detail').getByText('dash').waitFor();
      await s.page.getByRole('button', { name: 'Back' }).click();
      await card(s, 'Dash Runner').getByRole('button', { name: 'Install' }).click();
      await s.page.getByRole('dialog').getByText('Install Dash Runner?').waitFor();
      assert.equal(await s.page.getByTestId('detail').count(), 0);
      await s.page.getByRole('button', { name: 'Cancel' }).click();

      await s.page.getByLabel('view').click();
      const rows = s.page.getByTestId('games-list').locator('> div');
      assert.equal(await rows.count(), 6);
      await s.page.getByTestId('games-list').getByText('Kite Works · 2.4 GB').waitFor();
      const art = await s.page.getByTestId('list-art').first().boundingBox();
      assert.deepEqual([art.width, art.height], [92, 52]);
      await s.shot('games-list-view');
      await rows.filter({ hasText: 'Zen Garden' }).click();
      await s.page.getByTestId('detail').getByText('zen').waitFor();
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});

describe('Arabic', () => {
  it('sorts the chips in Arabic, turns the hero gradient round and keeps the progress texts left to right', async () => {
    const s = await openGames(world, {
      language: 'ar',
      bridge: { install_game: { hold: true }, list_drives: { value: [] } },
    });
    try {
      const hero = s.page.getByTestId('hero');
      await hero.waitFor();
      assert.match(await hero.evaluate((el) => getComputedStyle(el).backgroundImage), /linear-gradient\(270deg/);
      await s.shot('games-home-ar');

      await goTo(s, 'games');
      const labels = (await s.page.locator('main button[aria-pressed]').allTextContents()).slice(1).map((text) => text.replace(/\d+$/, ''));
      // Climb, Shooter, Runner, Party, Reflex, One button, Physics, Platformer, Waves: the Arabic order.
      assert.deepEqual(labels, ['تسلّق', 'تصويب', 'جري', 'حفلة', 'ردود فعل', 'زر واحد', 'فيزياء', 'منصات', 'موجات']);
      assert.deepEqual(labels, [...labels].sort(new Intl.Collator('ar-u-nu-latn').compare));

      await card(s, 'Dash Runner').getByRole('button').last().click();
      await s.page.getByRole('dialog').locator('[data-confirm-ok]').click();
      await s.page.waitForFunction(() => window.__fakeBridge.calls.some((c) => c.cmd === 'install_game'));
      await s.emit(PROGRESS_EVENT, progress.downloading('dash', 200e6, 800e6, 4 * 1048576));
      const texts = card(s, 'Dash Runner').locator('[dir=ltr]').first();
      await texts.waitFor();
      const text = await texts.textContent();
      assert.match(text, /^25% · 200 MB/);
      // The percentage comes first on the left, the speed after it on the right.
      const [first, second] = await texts.locator('> span').evaluateAll((spans) => spans.map((el) => el.getBoundingClientRect().left));
      assert.ok(first < second, `${first} < ${second}`);
      assert.equal(await texts.evaluate((el) => getComputedStyle(el).direction), 'ltr');
      await card(s, 'Dash Runner').scrollIntoViewIfNeeded();
      await s.shot('games-progress-ar');
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});
