// CTest timeout: 240
// The LIVE settings editor on an installed game's page: tabs kept per game, autosave with its
// status, chat words, the like goal, the death hold, a reload on a key action's rewrite, a
// game with no events and the Arabic layout.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { CATALOGUE_PATH, CATALOGUES } from './support/fake-catalogue.mjs';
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
const SKY_FILE = file({ likeGoal: 500, railScale: 1, likeReset: { likes: 25000 } });

/** Opens the signed-in window with Sky Climb and Still Life installed and shows a game's page. */
async function openGamePage({ title = 'Sky Climb', files = { sky: SKY_FILE }, readErrors = {}, writeFails = [], storage = {}, clock = false } = {}) {
  const s = await world.open('/', {
    clock,
    storage: { ...SIGNED_IN, ...storage },
    bridge: { list_installed_games: { value: installed({ sky: '1.3', still: '1.0' }) } },
    gameHost: { [CATALOGUE_PATH]: { json: CATALOGUES.live } },
  });
  const live = await withLiveConfigFiles(s, { files, readErrors, writeFails });
  await showGamePage(s, title, Object.keys(readErrors).length === 0);
  return { s, live };
}

async function showGamePage(s, title, withTabs = true) {
  await s.page.locator('[data-nav="games"]').click();
  const card = s.page.locator(`.zl-card[aria-label="${title}"]`);
  await card.focus();
  await s.page.keyboard.press('Enter');
  await section(s).getByRole(withTabs ? 'tablist' : 'heading', { name: withTabs ? undefined : 'LIVE EVENTS' }).waitFor();
}

const section = (s) => s.page.locator('[data-section="live-events"]');
const status = (s) => section(s).getByRole('status');
const writes = async (s) => (await s.calls('write_game_live_config')).map((c) => ({ at: c.at, json: JSON.parse(c.args.json) }));
/** Waits until the fake's file of a game passes a check (the files live in this process). */
async function fileUntil(live, id, check) {
  for (let tries = 0; tries < 100; tries += 1) {
    const text = (await live.files())[id];
    if (text && check(JSON.parse(text))) return;
    await new Promise((done) => setTimeout(done, 50));
  }
  assert.fail(`the file of ${id} never passed its check`);
}
const tab = (s, name) => section(s).getByRole('tab', { name: new RegExp(`^${name}`) });

describe('the LIVE settings editor', () => {
  it('shows "LIVE EVENTS" with three tabs; the chosen tab survives a reload', async () => {
    const { s } = await openGamePage();
    try {
      await section(s).getByRole('heading', { name: 'LIVE EVENTS' }).waitFor();
      assert.deepEqual(await section(s).getByRole('tab').allTextContents(), ['Your viewers3 ways in', 'The runstart and death', 'On screengift rail']);
      await section(s).getByText('EVENTS', { exact: true }).waitFor();
      await s.shot('live-editor-room');
      await tab(s, 'The run').click();
      await section(s).getByText('When you die', { exact: true }).waitFor();
      await s.shot('live-editor-run');
      assert.equal(await s.stored('zolvex.livePanel.tab.sky'), 'run');
      await s.page.reload({ waitUntil: 'load' });
      await showGamePage(s, 'Sky Climb');
      assert.equal(await tab(s, 'The run').getAttribute('aria-selected'), 'true');
      await tab(s, 'On screen').click();
      await section(s).getByRole('slider', { name: 'Rail size on screen' }).waitFor();
      await s.shot('live-editor-look');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('saves likes off after 250 ms with "Saving…" then "Saved", and two quick edits as one write', async () => {
    const { s, live } = await openGamePage({ clock: true });
    try {
      const likes = section(s).getByRole('switch', { name: 'Likes' });
      await likes.click();
      await status(s).getByText('Saving…').waitFor();
      await s.shot('live-editor-saving');
      await s.page.clock.runFor(250);
      await status(s).getByText('Saved').waitFor();
      await s.shot('live-editor-saved');
      assert.equal(JSON.parse((await live.files()).sky).events.like.enabled, false);
      await s.page.clock.runFor(1800);
      await s.page.waitForFunction(() => document.querySelector('[data-section="live-events"] [role="status"]').textContent === '');

      const before = (await writes(s)).length;
      await likes.click();
      await s.page.clock.runFor(200);
      await section(s).getByRole('switch', { name: 'Comments' }).click();
      await s.page.clock.runFor(249);
      assert.equal((await writes(s)).length, before);
      await s.page.clock.runFor(1);
      await s.page.waitForFunction((n) => window.__fakeBridge.calls.filter((c) => c.cmd === 'write_game_live_config').length === n + 1, before);
      const last = (await writes(s)).at(-1).json;
      assert.deepEqual([last.events.like.enabled, last.events.comment.enabled], [true, false]);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('keeps the could-not-save text while the write fails, and the edit on screen', async () => {
    const { s } = await openGamePage({ clock: true, writeFails: ['sky'] });
    try {
      await section(s).getByRole('switch', { name: 'Likes' }).click();
      await s.page.clock.runFor(250);
      const failed = status(s).getByText('Could not save — is the game still installed?');
      await failed.waitFor();
      await s.shot('live-editor-could-not-save');
      // The edit stays waiting to be written (tried again by itself), so the text stays.
      await s.page.clock.runFor(4000);
      assert.equal(await failed.count(), 1);
      assert.equal(await section(s).getByRole('switch', { name: 'Likes' }).getAttribute('aria-checked'), 'false');
      // The command wrapper logs each failed write (the normalised file written back on
      // opening, then the edit); nothing else reaches the console.
      assert.ok(s.errors.length >= 1, 'a failed write is logged');
      for (const line of s.errors) assert.equal(line, '[zolvex] write_game_live_config failed could not write zolvex-live-config.json.tmp for sky');
      assert.deepEqual(s.blocked, []);
    } finally {
      await s.close();
    }
  });

  it('adds "jump" once, and reads the goal steps 200, 500, 1k, 2.5k, 5k', async () => {
    const { s, live } = await openGamePage({ storage: { 'zolvex.livePanel.open.sky': { commands: true } } });
    try {
      const box = section(s).getByRole('textbox', { name: 'Type a word' });
      await box.fill('jump');
      await box.press('Enter');
      await box.fill('JUMP');
      await section(s).getByRole('button', { name: 'Add word' }).click();
      assert.equal(await box.inputValue(), '');
      assert.deepEqual(await section(s).locator('[data-word]').evaluateAll((rows) => rows.map((r) => r.dataset.word)), ['jump']);
      await section(s).getByText('Viewers typing JUMP').waitFor();
      assert.deepEqual(await section(s).getByRole('group', { name: 'Goal' }).getByRole('button').allTextContents(), ['200', '500', '1k', '2.5k', '5k']);
      assert.equal(await section(s).getByRole('group', { name: 'Goal' }).getByRole('button', { name: '500' }).getAttribute('aria-pressed'), 'true');
      await s.shot('live-editor-chat-words');
      await fileUntil(live, 'sky', (f) => f.commands?.length === 1);
      assert.deepEqual(JSON.parse((await live.files()).sky).commands, [{ word: 'jump', effect: 'boostUp', intensity: 2, enabled: true }]);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('takes "Hold the loss" 500 as 120, shown on leaving the box', async () => {
    const { s, live } = await openGamePage({ storage: { 'zolvex.livePanel.tab.sky': 'run' } });
    try {
      const hold = section(s).getByRole('textbox', { name: /^Hold the loss/ }).or(section(s).getByRole('spinbutton', { name: /^Hold the loss/ }));
      await hold.fill('500');
      assert.equal(await hold.inputValue(), '500');
      await hold.press('Tab');
      assert.equal(await hold.inputValue(), '120');
      await section(s).getByText('The run is held for 120s first, so the room can save it.').waitFor();
      await section(s).getByText('Saved by').waitFor();
      await section(s).getByText('Reset rescue').scrollIntoViewIfNeeded();
      await s.shot('live-editor-hold-the-loss');
      await fileUntil(live, 'sky', (f) => f.death?.seconds === 120);
      assert.equal(JSON.parse((await live.files()).sky).death.seconds, 120);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('says a file it cannot read cannot be read, reads again on "Try again", and "Reset to default" writes the default file', async () => {
    const sentence = 'could not read /games/sky/zolvex-live-config.json: invalid UTF-8 in the file';
    const { s, live } = await openGamePage({ readErrors: { sky: sentence } });
    try {
      const alert = section(s).getByRole('alert');
      await alert.getByText("This game's LIVE settings file cannot be read.").waitFor();
      await alert.getByText(sentence).waitFor();
      assert.equal(await section(s).getByText('Loading settings…').count(), 0);
      await alert.scrollIntoViewIfNeeded();
      await s.shot('live-editor-unreadable');
      const reads = async () => (await s.calls('read_game_live_config')).filter((c) => c.args.gameId === 'sky').length;
      const before = await reads();
      await alert.getByRole('button', { name: 'Try again' }).click();
      await s.page.waitForFunction((n) => window.__fakeBridge.calls.filter((c) => c.cmd === 'read_game_live_config' && c.args.gameId === 'sky').length > n, before);
      await alert.getByText(sentence).waitFor();
      const restore = alert.locator('[data-button="restore"]');
      await restore.click();
      await restore.getByText('Replace my setup?').waitFor();
      assert.deepEqual(await writes(s), []);
      await restore.click();
      await section(s).getByRole('tablist').waitFor();
      const written = JSON.parse((await live.files()).sky);
      assert.deepEqual([written.version, written.likeGoal, written.railScale], [1, 1000, 1]);
      assert.ok(await reads() > before + 1);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('reads "0 ways in" for a game with no events', async () => {
    const { s } = await openGamePage({ title: 'Still Life', files: {} });
    try {
      assert.equal(await tab(s, 'Your viewers').textContent(), 'Your viewers0 ways in');
      assert.equal(await tab(s, 'On screen').textContent(), 'On screennothing to size');
      await s.shot('live-editor-no-events');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('shows the new rail size after a key action rewrote the file while idle', async () => {
    const { s, live } = await openGamePage({ storage: { 'zolvex.livePanel.tab.sky': 'look' } });
    try {
      const value = section(s).locator('[data-value="rail"]');
      assert.equal(await value.textContent(), '100%');
      live.set('sky', JSON.stringify({ ...JSON.parse((await live.files()).sky), railScale: 1.6 }, null, 2));
      await s.page.evaluate(() => window.dispatchEvent(new CustomEvent('zolvex:live-config-written', { detail: 'sky' })));
      await s.page.waitForFunction(() => document.querySelector('[data-value="rail"]').textContent === '160%');
      assert.equal(await section(s).getByRole('slider').getAttribute('aria-valuetext'), '160%');
      await s.shot('live-editor-rail-rewritten');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('a hotkey pressed while an edit waits: both land in the file, neither undoes the other', async () => {
    const { s, live } = await openGamePage({ clock: true, storage: { 'zolvex.livePanel.tab.sky': 'run', 'zolvex.lastGame.v1': 'sky' } });
    try {
      await section(s).getByRole('switch', { name: 'Never lose' }).click();
      await s.page.clock.runFor(100);
      await s.emit('zolvex://hotkey', 'railUp');
      await s.page.getByRole('status').filter({ hasText: 'Gift rail 110%' }).waitFor();
      await s.page.clock.runFor(1000);
      await fileUntil(live, 'sky', (config) => config.neverLose === true && config.railScale === 1.1);
      const last = (await writes(s)).at(-1).json;
      assert.deepEqual([last.neverLose, last.railScale], [true, 1.1]);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('opening a game\'s page keeps the keys the game wrote, and a default file it wrote is not written again', async () => {
    const own = { bestRun: 4200, tutorial: { seen: true } };
    const { s, live } = await openGamePage({ files: { sky: file({ likeGoal: 500, railScale: 9, ...own }), still: null } });
    try {
      await fileUntil(live, 'sky', (config) => config.railScale === 2.5);
      assert.deepEqual((({ bestRun, tutorial }) => ({ bestRun, tutorial }))(JSON.parse((await live.files()).sky)), own);
      await showGamePage(s, 'Still Life');
      await s.page.waitForFunction(() => window.__fakeBridge.calls.some((c) => c.cmd === 'write_game_live_config' && c.args.gameId === 'still'));
      const stillWrites = async () => (await s.calls('write_game_live_config')).filter((c) => c.args.gameId === 'still').length;
      assert.equal(await stillWrites(), 1);
      // The page's call log starts again with the reload; the file stays as written.
      await s.page.reload({ waitUntil: 'load' });
      await showGamePage(s, 'Still Life');
      await section(s).getByText('EVENTS', { exact: true }).waitFor();
      await new Promise((done) => setTimeout(done, 500));
      assert.equal(await stillWrites(), 0);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('in Arabic, fills the slider from the right and keeps en-US grouping', async () => {
    const { s } = await openGamePage({ storage: { 'zolvex.lang.v1': 'ar' }, files: { sky: file({ railScale: 2, likeReset: { likes: 25000 } }) } });
    try {
      assert.equal(await s.page.evaluate(() => document.documentElement.dir), 'rtl');
      await section(s).getByText('25,000', { exact: false }).first().waitFor();
      await s.shot('live-editor-arabic-room');
      await section(s).getByRole('tab').nth(2).click();
      const slider = section(s).getByRole('slider');
      await slider.waitFor();
      // At 200% the thumb sits about three quarters of the way along, counted from the right edge.
      const box = await slider.boundingBox();
      const thumbFromRight = await slider.evaluate((input) => getComputedStyle(input).direction);
      assert.equal(thumbFromRight, 'rtl');
      await slider.click({ position: { x: box.width - 2, y: box.height / 2 } });
      await section(s).locator('[data-value="rail"]').getByText('60%').waitFor();
      await s.shot('live-editor-arabic-look');
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});
