// CTest timeout: 330
// The gift table of the LIVE settings editor and its gift picker on Sky Climb's page: the
// picker over the fake game host's gift list, removing and adding a gift back, the restore
// button's 4 s question, a move arrow, the rail's slots, and the rescue gifts of the run tab.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { CATALOGUE_PATH, CATALOGUES, giftIcon } from './support/fake-catalogue.mjs';
import { GIFT_LIST_PATH } from './support/fake-gift-list.mjs';
import { installed } from './support/games-screens.mjs';
import { withLiveConfigFiles } from './support/live-config-files.mjs';
import { SIGNED_IN } from './support/signed-in.mjs';
import { startWorld } from './support/world.mjs';

let world;
before(async () => {
  world = await startWorld({ eventBridge: true });
});
after(async () => {
  await world?.close();
});

const file = (value) => JSON.stringify({ version: 1, ...value }, null, 2);
const SKY_FILE = file({ likeGoal: 500 });
const helping = (giftName, coins, extra = {}) => ({ giftName, coins, effect: 'boostUp', enabled: true, intensity: 2, ...extra });

/** Opens the signed-in window with Sky Climb installed and shows its page on the given tab. */
async function openSky({ files = { sky: SKY_FILE }, storage = {}, clock = false, gameHost = {} } = {}) {
  const s = await world.open('/', {
    clock,
    storage: { ...SIGNED_IN, ...storage },
    bridge: { list_installed_games: { value: installed({ sky: '1.3' }) } },
    gameHost: { [CATALOGUE_PATH]: { json: CATALOGUES.live }, ...gameHost },
  });
  const live = await withLiveConfigFiles(s, { files });
  await s.page.locator('[data-nav="games"]').click();
  const card = s.page.locator('.zl-card[aria-label="Sky Climb"]');
  await card.focus();
  await s.page.keyboard.press('Enter');
  await section(s).getByRole('tablist').waitFor();
  return { s, live };
}

const section = (s) => s.page.locator('[data-section="live-events"]');
const gifts = (s) => s.page.locator('[data-section="gifts"]');
const picker = (s) => s.page.getByRole('dialog', { name: /^(Add a gift|Choose the rescue gift)$/ });
const skyFile = async (live) => JSON.parse((await live.files()).sky);
/** Waits until the fake's file of Sky Climb passes a check (the files live in this process). */
async function fileUntil(live, check) {
  for (let tries = 0; tries < 100; tries += 1) {
    const text = (await live.files()).sky;
    if (text && check(JSON.parse(text))) return JSON.parse(text);
    await new Promise((done) => setTimeout(done, 50));
  }
  assert.fail('the file of sky never passed its check');
}
/** Waits until every picture of the gift rows in view has loaded. */
const rowPictures = (s) => s.page.waitForFunction(() => [...document.querySelectorAll('[data-gift-row] img')].every((img) => img.complete && img.naturalWidth > 0));

/** Holds the gift list's answer until release() (the page's request waits in the browser). */
async function holdGiftList(s) {
  let release;
  const gate = new Promise((done) => { release = done; });
  await s.page.route(`**${GIFT_LIST_PATH}`, async (route) => {
    await gate;
    await route.fallback();
  });
  return () => release();
}

describe('the gift table', () => {
  it('opens the picker: loading, then 40 TikTok gifts with band counts and Rose and Lion taken', async () => {
    const { s } = await openSky();
    try {
      await gifts(s).getByRole('heading', { name: 'GIFTS' }).waitFor();
      await gifts(s).getByText('2 of 2 live').waitFor();
      assert.deepEqual(await gifts(s).locator('[data-gift-row]').evaluateAll((rows) => rows.map((r) => r.dataset.giftRow)), ['Rose', 'Lion']);
      await gifts(s).getByText('HELPS YOU').waitFor();
      await gifts(s).getByText('1 of 1 on  ·  left column on screen').waitFor();
      await gifts(s).getByText('1 of 1 on  ·  right column on screen').waitFor();
      await gifts(s).scrollIntoViewIfNeeded();
      await rowPictures(s);
      await s.shot('gift-table');

      const release = await holdGiftList(s);
      await gifts(s).getByRole('button', { name: 'Add gift' }).click();
      await picker(s).getByText("Loading TikTok's gift list…").waitFor();
      assert.equal(await picker(s).getByRole('status').textContent(), 'Loading…');
      assert.equal(await s.page.evaluate(() => document.activeElement?.getAttribute('placeholder')), 'Search a name or a price');
      await s.shot('gift-picker-loading');
      release();
      await picker(s).getByText('40 TikTok gifts').waitFor();
      assert.deepEqual(await picker(s).getByRole('group', { name: 'Price' }).getByRole('button').allTextContents(),
        ['Any price40', '1-9910', '100-99911', '1k-9.9k9', '10k+10']);
      assert.equal(await picker(s).getByRole('status').textContent(), '40 gifts');
      const rose = picker(s).locator('[data-gift="Rose"]');
      const lion = picker(s).locator('[data-gift="Lion"]');
      assert.deepEqual([await rose.isDisabled(), await lion.isDisabled()], [true, true]);
      assert.equal(await rose.textContent(), 'Rose1 coin · added');
      assert.equal(await lion.textContent(), 'Lion30.0k coins · added');
      assert.equal(await picker(s).locator('[data-gift="Galaxy"]').textContent(), 'Galaxy1k coins');
      // Pictures load from the host; a missing one shows the gift symbol.
      await picker(s).locator('[data-gift="Perfume"] [data-gift-symbol]').waitFor();
      await s.page.waitForFunction(() => [...document.querySelectorAll('[data-gift="GG"] img')].some((img) => img.complete && img.naturalWidth > 0));
      await s.shot('gift-picker-loaded');

      await picker(s).getByRole('searchbox').fill('ro');
      assert.deepEqual((await picker(s).locator('[data-gift]').evaluateAll((b) => b.map((x) => x.dataset.gift))).slice(0, 5),
        ['Rose', 'Rosa', "Rock 'n' Roll", 'Rose Carriage', 'Microphone']);
      await picker(s).getByRole('button', { name: /^10k\+/ }).click();
      await picker(s).getByText('No gift matches “ro” in this range.').waitFor();
      await s.shot('gift-picker-no-match');
      await picker(s).getByRole('searchbox').fill('');
      assert.equal(await picker(s).getByRole('status').textContent(), '10 gifts');
      await s.page.keyboard.press('Escape');
      await picker(s).waitFor({ state: 'detached' });
      assert.equal(world.gameHost.requests(GIFT_LIST_PATH).length, 1);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('never scrolls sideways: the picker\'s results and the dialog are no wider than their boxes, in English and in Arabic', async () => {
    for (const [language, add, count] of [['en', 'Add gift', '40 TikTok gifts'], ['ar', 'إضافة هدية', '40 هدية TikTok']]) {
      const { s } = await openSky({ storage: { 'zolvex.lang.v1': language } });
      try {
        await gifts(s).getByRole('button', { name: add, exact: true }).click();
        const dialog = s.page.locator('[data-dialog="gift-picker"]');
        await dialog.getByText(count).waitFor();
        await s.page.waitForFunction(() => [...document.querySelectorAll('[data-gift] img')].every((img) => img.complete));
        const widths = await dialog.evaluate((d) => [d, d.querySelector('[data-grid="gifts"]'), document.documentElement]
          .map((e) => ({ scroll: e.scrollWidth, client: e.clientWidth })));
        for (const { scroll, client } of widths) assert.ok(scroll <= client, `${language}: ${scroll} px wide in a ${client} px box`);
        await s.shot(`gift-picker-width-${language}`);
      } finally {
        await s.close();
      }
    }
  });

  it('removes Rose and adds it back from the picker: the file forgets it was removed', async () => {
    const { s, live } = await openSky();
    try {
      await gifts(s).getByRole('button', { name: 'Remove Rose' }).click();
      let written = await fileUntil(live, (f) => f.removedGifts?.length === 1);
      assert.deepEqual([written.removedGifts, written.gifts.map((g) => g.giftName)], [['Rose'], ['Lion']]);
      await gifts(s).getByText('1 of 1 live').waitFor();
      await gifts(s).scrollIntoViewIfNeeded();
      await s.shot('gift-table-rose-removed');
      await gifts(s).getByRole('button', { name: 'Add gift' }).click();
      await picker(s).getByText('40 TikTok gifts').waitFor();
      await picker(s).locator('[data-gift="Rose"]').click();
      await picker(s).waitFor({ state: 'detached' });
      written = await fileUntil(live, (f) => f.removedGifts?.length === 0);
      assert.deepEqual(written.gifts.map((g) => g.giftName), ['Lion', 'Rose']);
      const rose = written.gifts[1];
      assert.deepEqual(rose, { giftName: 'Rose', coins: 1, effect: 'boostUp', intensity: 1, enabled: true, icon: rose.icon });
      assert.match(rose.icon, /^http:\/\/127\.0\.0\.1:\d+\/media\/gift\.svg\?c=d9446b&g=R$/);
      await s.shot('gift-table-rose-back');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('asks "Replace my setup?" for 4 s, then reverts; two presses write the default file, the game\'s own keys kept', async () => {
    const gameOwn = { bossLevels: [{ hp: 300 }, { hp: 900 }], tutorialSeen: true };
    const { s, live } = await openSky({ clock: true, files: { sky: file({ likeGoal: 500, removedGifts: ['Lion'], unlistedGifts: { enabled: false }, ...gameOwn }) } });
    try {
      const restore = gifts(s).locator('[data-button="restore"]');
      assert.equal(await restore.textContent(), 'Reset to default');
      await restore.click();
      await gifts(s).getByRole('button', { name: 'Replace my setup?' }).waitFor();
      await s.shot('gift-table-replace-setup');
      await s.page.clock.runFor(3990);
      assert.equal(await restore.getAttribute('data-asking'), '1');
      await s.page.clock.runFor(10);
      await gifts(s).getByRole('button', { name: 'Reset to default' }).waitFor();
      const writesBefore = (await s.calls('write_game_live_config')).length;
      assert.equal((await skyFile(live)).likeGoal, 500);

      await restore.click();
      await s.page.clock.runFor(1000);
      await restore.click();
      await s.page.clock.runFor(250);
      await s.page.waitForFunction((n) => window.__fakeBridge.calls.filter((c) => c.cmd === 'write_game_live_config').length === n + 1, writesBefore);
      const written = await skyFile(live);
      assert.deepEqual(Object.keys(written), ['version', 'events', 'gifts', 'commands', 'likeGoal', 'railScale', 'startScore', 'startWins', 'winGoal',
        'resetRescue', 'likeReset', 'unlistedGifts', 'autoplay', 'neverLose', 'death', 'bossLevels', 'tutorialSeen', 'language']);
      assert.deepEqual([written.likeGoal, written.unlistedGifts, written.gifts.map((g) => g.giftName)], [1000, { enabled: true }, ['Rose', 'Lion']]);
      assert.deepEqual([written.bossLevels, written.tutorialSeen], [gameOwn.bossLevels, true]);
      await gifts(s).getByText('2 of 2 live').waitFor();
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('lists the rail in number order, a gift off it last; swaps Galaxy above Rose in the whole list; with eight helping gifts on six slots rows 7 and 8 are off the rail', async () => {
    const extra = ['Galaxy', 'Corgi', 'Swan', 'Train', 'Mirror', 'Confetti', 'GG'].map((name, i) => helping(name, 100 * (i + 1)));
    const stored = file({ gifts: [helping('Rose', 1, { icon: giftIcon('d9446b') }), { giftName: 'Lion', coins: 29999, effect: 'pushDown', enabled: true, intensity: 5 }, helping('Off', 5, { enabled: false }), ...extra] });
    const { s, live } = await openSky({ files: { sky: stored } });
    try {
      const group = gifts(s).locator('[data-group="help"]');
      const slots = await group.locator('[data-slot]').evaluateAll((n) => n.map((x) => [x.textContent, x.dataset.muted]));
      assert.deepEqual(slots, [['1', '0'], ['2', '0'], ['3', '0'], ['4', '0'], ['5', '0'], ['6', '0'], ['7', '1'], ['8', '1'], ['–', '1']]);
      await group.getByText('The rail shows 6 gifts in this column: the last 2 still work but are not drawn.').waitFor();
      assert.match(await group.locator('[data-gift-row="GG"] [data-subtitle]').textContent(), / · not on the rail$/);
      assert.equal(await group.locator('[data-slot="1"]').getAttribute('title'), 'Number 1 down this column on screen');
      // An arrow shows only where it changes a number: none above the first, below the last
      // numbered gift, or beside the gift off the rail.
      for (const name of ['Move Rose up', 'Move GG down', 'Move Off up', 'Move Off down']) {
        assert.equal(await group.getByRole('button', { name }).count(), 0, name);
      }
      await group.locator('[data-gift-row="GG"]').scrollIntoViewIfNeeded();
      await s.shot('gift-table-rail-slots');

      // Off sits between Rose and Galaxy in the stored list, but is shown last; Galaxy moves up past Rose at once.
      await group.getByRole('button', { name: 'Move Galaxy up' }).click();
      const written = await fileUntil(live, (f) => f.gifts[0].giftName === 'Galaxy');
      assert.deepEqual(written.gifts.map((g) => g.giftName), ['Galaxy', 'Lion', 'Off', 'Rose', 'Corgi', 'Swan', 'Train', 'Mirror', 'Confetti', 'GG']);
      assert.deepEqual(await group.locator('[data-gift-row]').evaluateAll((n) => n.map((x) => x.dataset.giftRow)),
        ['Galaxy', 'Rose', 'Corgi', 'Swan', 'Train', 'Mirror', 'Confetti', 'GG', 'Off']);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('shows the groups faded with gifts switched off, edits a row, and the unlisted box', async () => {
    const { s, live } = await openSky({ files: { sky: file({ events: { gift: { enabled: false } } }) } });
    try {
      await gifts(s).getByText('Gifts are switched off above, so none of these are active.').waitFor();
      await gifts(s).getByRole('button', { name: 'Edit Lion' }).click();
      await gifts(s).getByRole('button', { name: 'Hide Lion settings' }).waitFor();
      await gifts(s).locator('[data-gift-row="Lion"]').getByRole('combobox', { name: 'Effect' }).selectOption('none');
      await gifts(s).getByText('DOES NOTHING').waitFor();
      const written = await fileUntil(live, (f) => f.gifts[1].effect === 'none');
      assert.equal(written.gifts[1].giftName, 'Lion');
      const box = s.page.locator('[data-box="unlisted-gifts"]');
      assert.equal(await box.locator('[data-caption="unlisted"]').textContent(), 'Every other gift gives boost by what it cost: 1 per coin.');
      await box.getByText('A 30,000-coin Lion:').waitFor();
      await box.scrollIntoViewIfNeeded();
      await s.shot('gift-table-gifts-off');
      await box.getByRole('switch', { name: 'Gifts you haven’t listed still help' }).click();
      await box.getByText('Only the gifts in the table above do anything. Everything else is ignored.').waitFor();
      await fileUntil(live, (f) => f.unlistedGifts.enabled === false);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('the unlisted box of a game without a unit: no step pressed, a step stores its strength, emptying goes back to 1 per coin', async () => {
    const { s, live } = await openSky();
    try {
      const box = s.page.locator('[data-box="unlisted-gifts"]');
      const steps = box.locator('[data-control="amount"] button');
      const pressed = () => steps.evaluateAll((n) => n.filter((b) => b.getAttribute('aria-pressed') === 'true').map((b) => b.textContent));
      assert.deepEqual(await pressed(), []);
      await box.scrollIntoViewIfNeeded();
      await steps.filter({ hasText: /^5$/ }).click();
      await fileUntil(live, (f) => f.unlistedGifts.strength === 2000);
      await box.locator('[data-caption="unlisted"]').getByText('Every other gift gives boost: 2,000 each, whatever it cost.').waitFor();
      assert.deepEqual(await pressed(), ['5']);
      await s.shot('gift-table-unlisted-strength');
      const input = box.getByRole('spinbutton', { name: 'Strength, 1 to 5' }).or(box.getByRole('textbox', { name: 'Strength, 1 to 5' }));
      await input.fill('');
      await input.press('Enter');
      await fileUntil(live, (f) => f.unlistedGifts.enabled === true && f.unlistedGifts.strength === undefined);
      await box.locator('[data-caption="unlisted"]').getByText('Every other gift gives boost by what it cost: 1 per coin.').waitFor();
      assert.deepEqual(await pressed(), []);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('says the gift list could not be loaded, in the add picker and the rescue pickers, and tries again on request', async () => {
    for (const [name, answer] of [['a 500', { status: 500, json: { error: 'down' } }], ['HTML', { body: '<!doctype html><p>Bad gateway</p>', type: 'text/html' }],
      ['an empty list', { json: { gifts: [] } }]]) {
      const { s } = await openSky({ storage: { 'zolvex.livePanel.tab.sky': 'run' }, gameHost: { [GIFT_LIST_PATH]: answer } });
      try {
        const hold = section(s).getByRole('spinbutton', { name: /^Hold the loss/ }).or(section(s).getByRole('textbox', { name: /^Hold the loss/ }));
        await hold.fill('30');
        await hold.press('Tab');
        await section(s).locator('[data-row="saved-by"]').getByRole('button', { name: 'Choose gift' }).click();
        await picker(s).getByRole('status').getByText("Couldn't load TikTok's gift list.").waitFor();
        assert.equal(await picker(s).locator('[data-gift]').count(), 0, name);
        assert.equal(await picker(s).getByText(/TikTok gifts$/).count(), 0, name);
        if (name === 'a 500') await s.shot('gift-picker-failed');
        world.gameHost.script(GIFT_LIST_PATH, { json: { gifts: [{ name: 'Rose', coins: 1 }, { name: 'Galaxy', coins: 1000 }] } });
        await picker(s).getByRole('button', { name: 'Try again' }).click();
        await picker(s).getByText('2 TikTok gifts').waitFor();
        assert.equal(await picker(s).getByRole('button', { name: 'Try again' }).count(), 0);
        assert.equal(world.gameHost.requests(GIFT_LIST_PATH).length, 2, name);
        s.assertClean();
      } finally {
        await s.close();
      }
    }
  });

  it('stops waiting for a gift host that never answers: the failure after the request limit, then a new request', async () => {
    const { s } = await openSky({ clock: true, gameHost: { [GIFT_LIST_PATH]: [{ hang: true }, { json: { gifts: [{ name: 'Rose', coins: 1 }] } }] } });
    try {
      await gifts(s).getByRole('button', { name: 'Add gift' }).click();
      await picker(s).getByText("Loading TikTok's gift list…").waitFor();
      const waited = await s.advanceUntil(() => picker(s).getByText("Couldn't load TikTok's gift list.").isVisible(), { stepMs: 1000, limitMs: 30_000 });
      assert.ok(waited >= 14_000 && waited <= 16_000, `failed after ${waited} ms of page time`);
      await s.page.keyboard.press('Escape');
      await gifts(s).getByRole('button', { name: 'Add gift' }).click();
      await s.advanceUntil(() => picker(s).getByText('1 TikTok gifts').isVisible());
      assert.equal(world.gameHost.requests(GIFT_LIST_PATH).length, 2);
    } finally {
      await s.close();
    }
  });

  it('opens a 20,000-gift list at once: a few hundred drawn, the rest counted, a search narrows them', async () => {
    const many = Array.from({ length: 20_000 }, (_, i) => ({ name: `Gift ${String(i).padStart(5, '0')} ${'sparkle '.repeat(8).trim()}`, coins: (i % 5000) + 1 }));
    many[1] = { name: 'W'.repeat(10_000), coins: 2 };
    many[2] = { name: '\u202EesoR', coins: 1 };
    const { s } = await openSky({ gameHost: { [GIFT_LIST_PATH]: { json: { gifts: many } } } });
    try {
      // The list in memory first, so the times below are the picker's own.
      await gifts(s).getByRole('button', { name: 'Add gift' }).click();
      await picker(s).getByText('20,000 TikTok gifts').waitFor({ timeout: 60_000 });
      await s.page.keyboard.press('Escape');
      const openMs = await s.page.evaluate(async () => {
        const started = performance.now();
        [...document.querySelectorAll('button')].find((b) => b.textContent === 'Add gift').click();
        while (!document.querySelector('[data-dialog="gift-picker"] [data-gift]')) await new Promise((done) => requestAnimationFrame(done));
        return performance.now() - started;
      });
      const drawn = await picker(s).locator('[data-gift]').count();
      assert.ok(drawn > 0 && drawn <= 200, `${drawn} drawn`);
      await picker(s).locator('[data-value="gift-more"]').getByText(`${(20_000 - drawn).toLocaleString('en')} more match.`, { exact: false }).waitFor();
      // Every count in the picker is grouped the same way: the "All" chip as the list's count.
      assert.equal(await picker(s).locator('[data-band="all"] [data-value="band-count"]').textContent(), '20,000');
      // The long name takes two lines at most, whole in its tooltip; the hostile one is drawn as written, not as "Rose".
      const long = picker(s).locator(`[data-gift="${'W'.repeat(10_000)}"] [data-outside-text]`);
      const box = await long.boundingBox();
      assert.ok(box.height < 40, `the long name is ${box.height} px tall`);
      assert.equal((await long.getAttribute('title')).length, 10_000);
      assert.equal(await picker(s).locator('[data-gift="\u202EesoR"] [data-outside-text]').textContent(), 'esoR');
      const grid = picker(s).locator('[data-grid="gifts"]');
      assert.deepEqual(await grid.evaluate((g) => [g.scrollWidth <= g.clientWidth, document.documentElement.scrollWidth <= innerWidth]), [true, true]);
      await s.shot('gift-picker-20000');
      const keyMs = await s.page.evaluate(async () => {
        const box = document.querySelector('[data-dialog="gift-picker"] input[type="search"]');
        const started = performance.now();
        box.focus();
        const set = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;
        set.call(box, '4');
        box.dispatchEvent(new Event('input', { bubbles: true }));
        while (box.value !== '4' || !document.querySelector('[data-value="gift-results"]')?.textContent?.match(/^\d[\d,]* gifts$/)
          || document.querySelector('[data-dialog="gift-picker"] [data-gift]')?.dataset.gift.includes('00000')) {
          await new Promise((done) => requestAnimationFrame(done));
        }
        return performance.now() - started;
      });
      console.log(`20,000-gift picker: opened in ${Math.round(openMs)} ms, a keystroke shown in ${Math.round(keyMs)} ms`);
      await picker(s).getByRole('searchbox').fill('Gift 19999');
      await picker(s).getByRole('status').getByText('1 gift', { exact: true }).waitFor();
      assert.deepEqual(await picker(s).locator('[data-gift]').evaluateAll((b) => b.map((x) => x.dataset.gift.slice(0, 10))), ['Gift 19999']);
      assert.equal(await picker(s).locator('[data-value="gift-more"]').count(), 0);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('chooses the death and reset rescue gifts in the run tab', async () => {
    const { s, live } = await openSky({ storage: { 'zolvex.livePanel.tab.sky': 'run' } });
    try {
      const hold = section(s).getByRole('textbox', { name: /^Hold the loss/ }).or(section(s).getByRole('spinbutton', { name: /^Hold the loss/ }));
      await hold.fill('30');
      await hold.press('Tab');
      const savedBy = section(s).locator('[data-row="saved-by"]');
      await savedBy.getByRole('button', { name: 'Choose gift' }).click();
      await picker(s).getByText('40 TikTok gifts').waitFor();
      // Nothing is added here: the picker is titled for what it does.
      assert.equal(await picker(s).getByRole('heading').textContent(), 'Choose the rescue gift');
      await picker(s).getByRole('searchbox').fill('galaxy');
      await picker(s).locator('[data-gift="Galaxy"]').click();
      await picker(s).waitFor({ state: 'detached' });
      let written = await fileUntil(live, (f) => f.death?.giftName === 'Galaxy');
      assert.equal(written.death.seconds, 30);
      assert.match(written.death.icon, /\/media\/gift\.svg\?c=4a3fa0&g=G$/);
      await savedBy.getByText('Sending Galaxy during those 30s cancels the loss.').waitFor();

      const rescue = section(s).locator('[data-box="reset-rescue"]');
      await rescue.getByRole('button', { name: 'Choose gift' }).click();
      await picker(s).locator('[data-gift="Perfume"]').click();
      written = await fileUntil(live, (f) => f.resetRescue.giftName === 'Perfume');
      assert.equal(written.resetRescue.seconds, 45);
      await rescue.getByText('A reset is held for 45s - sending Perfume cancels it.').waitFor();
      await s.shot('gift-table-rescues');
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});
