// CTest timeout: 300
// Journey: the game host takes the gift-list request and never answers (the services'
// `POST /gift-list-fault/hang`). "Add gift" on Pocket Quiz's page then says the list could not be
// loaded within the page's request limit, with "Try again"; once the host answers again, "Try
// again" brings the host's forty gifts.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { CONTROL, startJourney } from './support/journey.mjs';
import { installAndWait, openLibrary, signInByPhone } from './support/steps.mjs';

let journey;
before(async () => { journey = await startJourney('gift-list-silent'); });
after(async () => { await journey?.close(); });

const GAME_ID = 'demo-pocket-quiz';
const giftListFault = (name) => fetch(`${CONTROL}/gift-list-fault/${name}`, { method: 'POST' }).then((r) => r.json());
// The page's request limit (its timedFetch), and the picker's failure may come a little after the limit on a loaded machine, never long after.
const REQUEST_TIME_LIMIT_MS = 15_000;
const SLACK_MS = 8_000;

describe('the gift picker with the gift host silent', () => {
  it('shows the failure within the request limit and loads the list on "Try again" once the host answers', async () => {
    assert.deepEqual(await giftListFault('hang'), { giftListFault: 'hang' });
    const s = await journey.launch();
    await signInByPhone(s, journey);
    await installAndWait(s, journey, 'Pocket Quiz', GAME_ID);

    await openLibrary(s);
    await s.find('button', 'Play', { near: 'Pocket Quiz' });
    await s.clickOn('[role=group]', 'Pocket Quiz');
    await s.waitForText('LIVE EVENTS');
    const add = await s.find('button', 'Add gift');
    await s.execute((el) => el.scrollIntoView({ block: 'center' }), s.ref(add));
    const opened = Date.now();
    await s.click(add);
    await s.waitForText("Couldn't load TikTok's gift list.", { timeout: REQUEST_TIME_LIMIT_MS + SLACK_MS });
    const tookMs = Date.now() - opened;
    await journey.shot(s, 'gift-list-failed');
    assert.ok(tookMs <= REQUEST_TIME_LIMIT_MS + SLACK_MS, `the failure after ${tookMs} ms`);
    assert.doesNotMatch(await s.text(), /0 TikTok gifts/);

    assert.deepEqual(await giftListFault('none'), { giftListFault: 'none' });
    await s.clickOn('button', 'Try again');
    await s.waitForText('40 TikTok gifts', { timeout: 30_000 });
    await journey.shot(s, 'gift-list-loaded');
  });
});
