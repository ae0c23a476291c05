// CTest timeout: 360
// Journey: a member signed in by phone has the creator dashboard; after a sign-out and an
// e-mail sign-in (not a member) the Creator page is the join pane, which has no key of this
// session: it says applying cannot be done from here in place of the form, and no creator
// call carries the former member's key, neither then nor after a new start.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { DEMO_CREATOR_KEY } from '../../tools/demo-services/creator.mjs';
import { control, startJourney } from './support/journey.mjs';
import { openSidebar, signInByPhone } from './support/steps.mjs';

const APPLY = '/api/signup/apply.php';
const NO_KEY = 'Applying cannot be done from this launcher for this account.';

let journey;
before(async () => { journey = await startJourney('creator-sign-out-apply'); });
after(async () => { await journey?.close(); });

/** The backend's requests since `since` (its clock: the same machine's) that carried the creator key. */
const keyedSince = async (since) => (await control('/requests')).filter((r) => r.at >= since && r.apiKey === DEMO_CREATOR_KEY);

/** The Creator page shows the join pane's sentence, with no apply form beside it. */
async function joinPaneWithoutKey(s) {
  await openSidebar(s, 'Creator');
  await s.waitForText(NO_KEY, { timeout: 30_000 });
  assert.equal(await s.query('button', /^(\S+ )?Apply$/), null, 'no Apply button');
  assert.equal(await s.query('input', 'TikTok handle'), null, 'no apply form');
}

describe('sign-out, e-mail sign-in and Apply', () => {
  it('the join pane after a member signed out sends no key of theirs and says applying cannot be done here', async () => {
    let s = await journey.launch();
    await signInByPhone(s, journey);
    await openSidebar(s, 'Creator');
    await s.waitForText('Hey Demo Creator', { timeout: 30_000 });
    assert.ok((await keyedSince(0)).length > 0, 'the member\'s dashboard loads with the key');

    await openSidebar(s, 'Settings');
    await s.clickOn('[data-section="account"]', null);
    await s.clickOn('button', /Sign out$/);
    await s.waitForText('Play with your LIVE audience', { timeout: 30_000 });
    const signedOut = Date.now();

    await s.clickOn('button', /Email account$/);
    await s.type(await s.find('input', 'Email'), 'viewer@demo.test');
    await s.type(await s.find('input', 'Password'), 'long-enough');
    await s.clickOn('button', /^(\S+ )?Sign in$/);
    await s.find('button, a', 'Creator', { timeout: 30_000 });
    await joinPaneWithoutKey(s);
    await journey.shot(s, 'join-pane-without-key');
    // The benefits stay below the sentence.
    await s.waitForText('What you get');

    s = await journey.relaunch();
    await joinPaneWithoutKey(s);
    await journey.shot(s, 'join-pane-after-restart');

    const requests = await control('/requests');
    assert.deepEqual(requests.filter((r) => r.path === APPLY), [], 'no application went out');
    assert.deepEqual((await keyedSince(signedOut)).map((r) => r.path), [], 'no call after the sign-out carried the member\'s key');
  });
});
