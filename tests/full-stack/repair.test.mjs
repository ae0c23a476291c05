// CTest timeout: 420
// Journey: install the small game and open its page (screenshots, notes, release date, the
// action column); Verify files checks the installed files against the catalogue's list; the
// page's Repair runs the ten steps, and once it has ended the launcher attaches the account to
// the event bridge again (a restart of the bridge).
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { BACKEND_PATHS } from '../../ui/e2e/support/fake-backend.mjs';
import { PORTS } from '../../tools/demo-services/ports.mjs';
import { control, startJourney } from './support/journey.mjs';
import { installAndWait, openLibrary, signInByPhone } from './support/steps.mjs';

let journey;
before(async () => { journey = await startJourney('repair'); });
after(async () => { await journey?.close(); });

const GAME_ID = 'demo-pocket-quiz';
const restarts = async () => (await control('/state')).bridgeRestarts;

/** Links a TikTok handle to the signed-in account on the backend, as another device of the user would. */
async function linkTikTokElsewhere() {
  const token = (await control('/requests')).map((r) => r.body?.sessionToken).find(Boolean);
  assert.ok(token, 'the page sent its session token to the backend');
  const answer = await fetch(`http://127.0.0.1:${PORTS.backend}${BACKEND_PATHS.setTiktok}`, {
    method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify({ sessionToken: token, username: 'demo_streamer' }),
  });
  assert.equal(answer.status, 200);
}

describe('the guided repair and a game page', () => {
  it('verifies the installed game, repairs, and restarts the bridge with the account after the repair ends', async () => {
    const s = await journey.launch();
    await signInByPhone(s, journey);
    await installAndWait(s, journey, 'Pocket Quiz', GAME_ID);

    await openLibrary(s);
    await s.find('button', 'Play', { near: 'Pocket Quiz' });
    await s.clickOn('[role=group]', 'Pocket Quiz');
    await s.waitForText('ABOUT THIS GAME');
    await s.waitForText('A tiny demo game that starts at once.');
    await s.waitForText('Mar 14, 2025');
    await s.waitForText('First release');
    await s.find('button', 'game screenshot 3');
    await journey.shot(s, 'repair-game-page');

    await s.clickOn('button', /Verify files$/);
    await s.waitForText('All 2 files are intact.');
    await journey.shot(s, 'repair-verified');

    // The account had no TikTok handle at sign-in, so nothing was attached; once it has one,
    // the end of a repair attaches it (the bridge restarts with the account's LIVE key).
    await linkTikTokElsewhere();
    await s.waitForText('LIVE Services Ready', { timeout: 30_000 });
    const before = await restarts();
    assert.equal(before, 0);
    await s.clickOn('button', /Repair$/);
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
