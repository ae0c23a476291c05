// CTest timeout: 420
// Journey: install the small game, open its page and edit its gift table: add a gift from
// TikTok's gift list (the picker over the demo game host's list, pictures and all), move it
// up the rail, remove another, choose the reset rescue gift, then put the game's own setup
// back. Each change lands in the game's zolvex-live-config.json, which is how the game hears of it.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { control, startJourney } from './support/journey.mjs';
import { installAndWait, openLibrary, signInByPhone } from './support/steps.mjs';

let journey;
before(async () => { journey = await startJourney('gift-table'); });
after(async () => { await journey?.close(); });

const GAME_ID = 'demo-pocket-quiz';

/** Scrolls the element into the middle of the window, for the screenshot. */
const scrollTo = (s, id) => s.execute((el) => el.scrollIntoView({ block: 'center' }), s.ref(id));

describe('the gift table of an installed game', () => {
  it('adds a gift from TikTok\'s list, moves it, removes another, picks the reset rescue and restores the default', async () => {
    const s = await journey.launch();
    await signInByPhone(s, journey);
    const folder = await installAndWait(s, journey, 'Pocket Quiz', GAME_ID);
    const liveFile = join(folder, 'zolvex-live-config.json');
    const config = () => JSON.parse(readFileSync(liveFile, 'utf8'));
    const giftNames = () => config().gifts.map((g) => g.giftName);

    await openLibrary(s);
    await s.find('button', 'Play', { near: 'Pocket Quiz' });
    await s.clickOn('[role=group]', 'Pocket Quiz');
    await s.waitForText('LIVE EVENTS');
    await s.until(() => existsSync(liveFile), { what: 'zolvex-live-config.json written' });
    assert.deepEqual(giftNames(), ['Rose', 'Heart', 'Star', 'Crown']);

    // The table: two helping gifts on the left column, the push and the reset on the right.
    await scrollTo(s, await s.find('h3', 'GIFTS'));
    await s.waitForText('4 of 4 live');
    await s.waitForText('HELPS YOU');
    await s.waitForText('WORKS AGAINST YOU');
    await s.waitFor(() => [...document.querySelectorAll('[data-gift-row="Rose"] img, [data-gift-row="Heart"] img')].every((img) => img.complete && img.naturalWidth > 0));
    await journey.shot(s, 'gift-table');

    await s.clickOn('button', 'Add gift');
    await s.waitForText('40 TikTok gifts');
    await s.waitFor(() => [...document.querySelectorAll('[data-gift="Rose"] img')].some((img) => img.complete && img.naturalWidth > 0));
    assert.match(await s.textAround(await s.find('[data-gift="Rose"]'), 'added'), /1 coin · added/);
    await journey.shot(s, 'gift-picker');
    await s.type(await s.find('input[type=search]'), 'gala');
    await s.waitForText('1 gift');
    await journey.shot(s, 'gift-picker-search');
    await s.clickOn('[data-gift="Galaxy"]', null);
    await s.until(() => giftNames().includes('Galaxy'), { what: 'Galaxy in the file' });
    const galaxy = config().gifts.at(-1);
    assert.deepEqual([galaxy.coins, galaxy.effect, galaxy.intensity, galaxy.enabled], [1000, 'boostUp', 4, true]);
    assert.match(galaxy.icon, /^http:\/\/127\.0\.0\.1:\d+\/media\/gift\.svg\?/);
    await s.waitForText('5 of 5 live');

    // Up past Heart: the two exchange places in the whole list.
    await s.clickOn('button', 'Move Galaxy up');
    await s.until(() => giftNames().join() === 'Rose,Galaxy,Star,Crown,Heart', { what: 'Galaxy moved up in the file' });
    await s.clickOn('button', 'Remove Star');
    await s.until(() => JSON.stringify(config().removedGifts) === '["Star"]', { what: 'Star removed in the file' });
    assert.deepEqual(giftNames(), ['Rose', 'Galaxy', 'Crown', 'Heart']);
    await scrollTo(s, await s.find('h3', 'GIFTS'));
    await journey.shot(s, 'gift-table-edited');

    // The reset rescue's gift, from the same picker.
    await s.clickOn('[role=tab]', /^The run/);
    await s.waitForText('Reset rescue');
    const change = await s.find('button', 'Change', { near: 'Reset rescue' });
    await scrollTo(s, change);
    await s.click(change);
    await s.waitForText('40 TikTok gifts');
    await s.type(await s.find('input[type=search]'), 'lion');
    await s.clickOn('[data-gift="Lion"]', null);
    await s.until(() => config().resetRescue.giftName === 'Lion', { what: 'Lion as the reset rescue' });
    assert.equal(config().resetRescue.seconds, 45);
    await s.waitForText('A reset is held for 45s - sending Lion cancels it.');
    await journey.shot(s, 'gift-reset-rescue');

    // Reset to default, twice within 4 s: the game's own setup again.
    await s.clickOn('[role=tab]', /^Your viewers/);
    const restore = await s.find('button', 'Reset to default');
    await scrollTo(s, restore);
    await s.click(restore);
    // The warning icon's name is part of the button's text here: match its end. The question
    // holds 4 s: the second press is found and clicked in one step.
    await s.clickInPage('button', 'Replace my setup?');
    await s.until(() => giftNames().join() === 'Rose,Heart,Star,Crown' && config().removedGifts === undefined, { what: 'the default file' });
    assert.equal(config().resetRescue.giftName, 'Heart');
    await s.waitForText('4 of 4 live');
    await journey.shot(s, 'gift-table-restored');
    // A single press asks, and after 4 s the button is back as it was.
    await s.watchTexts();
    await s.clickOn('button', 'Reset to default');
    await s.waitForTextSeen('Replace my setup?');
    await journey.shot(s, 'gift-replace-setup');
    await s.find('button', 'Reset to default', { timeout: 10_000 });

    // The page asked the game host for the list once, from the launcher's own page.
    const asked = (await control('/requests')).filter((r) => r.path === '/api/tiktok-gifts.json' && r.method === 'GET');
    assert.deepEqual(asked.map((r) => r.origin), ['zolvex://app']);
  });
});
