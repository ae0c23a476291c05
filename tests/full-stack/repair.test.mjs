// CTest timeout: 420
// Journey: install the small game and open its page (screenshots, notes, release date, the
// action column); Verify files checks the installed files against the catalogue's list; the
// page's Repair runs the ten steps, and once it has ended the launcher attaches the account to
// the event bridge again (a restart of the bridge).
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { control, startJourney } from './support/journey.mjs';
import { installFromCatalogue, openLibrary, signInByPhone } from './support/steps.mjs';

let journey;
before(async () => { journey = await startJourney('repair'); });
after(async () => { await journey?.close(); });

const GAME_ID = 'demo-pocket-quiz';
const restarts = async () => (await control('/state')).bridgeRestarts;

describe('the guided repair and a game page', () => {
  it('verifies the installed game, repairs, and restarts the bridge with the account after the repair ends', async () => {
    const s = await journey.launch();
    await signInByPhone(s, journey);
    await installFromCatalogue(s, journey, 'Pocket Quiz');
    await s.until(() => existsSync(join(journey.gameFolder(GAME_ID), 'installed.json')), { timeout: 60_000, what: 'Pocket Quiz installed' });

    await openLibrary(s);
    await s.find('button', 'Play', { near: 'Pocket Quiz' });
    await s.clickOn('[role=group]', 'Pocket Quiz');
    await s.waitForText('ABOUT THIS GAME');
    await s.waitForText('A tiny demo game that starts at once.');
    await s.waitForText('Mar 14, 2025');
    await s.waitForText('First release');
    await s.find('button', 'game screenshot 3');
    await journey.shot(s, 'repair-game-page');

    await s.clickOn('button', 'Verify files');
    await s.waitForText('All 2 files are intact.');
    await journey.shot(s, 'repair-verified');

    // The account was attached at sign-in; wait until that restart has settled.
    await s.until(async () => (await restarts()) >= 1, { what: 'the sign-in attached the account', timeout: 30_000 });
    await s.waitForText('LIVE Services Ready', { timeout: 30_000 });
    const before = await restarts();
    await s.clickOn('button', 'Repair');
    await s.waitForText('Stopping affected components safely');
    await journey.shot(s, 'repair-running');
    await s.waitForText('Everything checks out.', { timeout: 90_000 });
    await journey.shot(s, 'repair-done');
    await s.until(async () => (await restarts()) > before, { what: 'restart_event_bridge after the repair ended', timeout: 30_000 });
    await s.clickOn('button', 'Finish');
    await s.until(async () => !(await s.text()).includes('Everything checks out.'), { what: 'the repair closed' });
    await journey.shot(s, 'repair-finished');
    assert.ok((await restarts()) > before);
  });
});
