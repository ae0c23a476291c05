// CTest timeout: 300
// Journey: a redemption whose answer the demo backend holds for 8 s (POST /backend-hold). While
// it reads "Redeeming…" the creator opens Home and comes back to Rewards: the item is still
// busy, a press there sends nothing new, and once the answer comes the points are spent once.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { CONTROL, control, startJourney } from './support/journey.mjs';
import { openSidebar, signInByPhone } from './support/steps.mjs';

const REDEEM = '/api/points/redeem.php';

let journey;
before(async () => { journey = await startJourney('creator-redeem-held'); });
after(async () => { await journey?.close(); });

const hold = (ms) => fetch(`${CONTROL}/backend-hold`, {
  method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify({ path: REDEEM, ms }),
});
const redemptions = async () => (await control('/requests')).filter((r) => r.method === 'POST' && r.path === REDEEM);
const redeemButton = (s) => s.find('[data-item="101"] button', /^(Redeem|Redeeming…)$/);

describe('a held redemption across a tab switch', () => {
  it('stays busy after Home and back, sends one request and spends the points once', async () => {
    const s = await journey.launch();
    await signInByPhone(s, journey);
    await openSidebar(s, 'Creator');
    await s.waitForText('Hey Demo Creator', { timeout: 30_000 });
    await s.clickOn('[role=tab]', /Rewards$/);
    await s.waitForText('2,340');

    assert.equal((await hold(8_000)).status, 200);
    await s.click(await redeemButton(s));
    await s.until(async () => (await redemptions()).length === 1, { what: 'the redemption at the backend' });
    await s.waitForText('Redeeming…');

    await s.clickOn('[role=tab]', /Home$/);
    await s.waitForText('Hey Demo Creator');
    await s.clickOn('[role=tab]', /Rewards$/);
    const again = await redeemButton(s);
    assert.equal((await s.textAround(again, 'Redeeming…')).includes('Redeeming…'), true, 'the item is busy again after the tab switch');
    await journey.shot(s, 'redeeming-after-tab-switch');
    // A press on the busy item, in the page so that a disabled button is pressed all the same.
    await s.execute(() => document.querySelector('[data-item="101"] button')?.click());

    await s.waitForText('Profile boost (24 h) is on its way.', { timeout: 20_000 });
    await s.waitForText('1,840');
    await hold(0);
    const sent = await redemptions();
    assert.equal(new Set(sent.map((r) => r.body.idempotency_key)).size, 1, 'every attempt carried the one key');
    assert.equal(sent.length, 1, 'one request for one press');
    // 1,340 had it been charged twice.
    await s.steady(async () => (await s.text()).includes('1,840'), { hold: 1500, what: 'the balance staying at 1,840' });
    await journey.shot(s, 'redeemed-once');
  });
});
