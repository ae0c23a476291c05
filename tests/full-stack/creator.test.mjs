// Journey: an agency creator's dashboard in the real window. After the phone
// sign-in the launcher connects to the demo creator backend (the key request
// goes out from the native client, never the page), then Home, Campaigns and
// Rewards show the demo month, and a redemption spends the points.
// CTest timeout: 300
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { control, startJourney } from './support/journey.mjs';
import { openSidebar, signInByPhone } from './support/steps.mjs';

let journey;
before(async () => { journey = await startJourney('creator'); });
after(async () => { await journey?.close(); });

describe('the creator dashboard', () => {
  it('connects, shows the month, the campaigns and the rewards, and redeems an item', async () => {
    const s = await journey.launch();
    await signInByPhone(s, journey);

    await openSidebar(s, 'Creator');
    await s.waitForText('Hey Demo Creator', { timeout: 30_000 });
    await s.waitForText('5-day streak');
    await s.waitForText('Left to reach Gold');
    await s.waitForText('Ramadan Nights');
    await s.waitFor(() => [...document.querySelectorAll('[data-rail] img')].some((img) => img.complete && img.naturalWidth > 0));
    await journey.shot(s, 'creator-home');
    await s.execute(() => document.querySelector('table')?.scrollIntoView({ block: 'center' }));
    await s.waitForText('Your months');
    await journey.shot(s, 'creator-home-months');

    await s.clickOn('[role=tab]', /Campaigns$/);
    await s.waitForText('Winter Gifting Challenge');
    await s.waitForText('New Year Countdown');
    await journey.shot(s, 'creator-campaigns');

    await s.clickOn('[role=tab]', /Rewards$/);
    await s.waitForText('2,340');
    await s.waitForText('3,660 short');
    await journey.shot(s, 'creator-rewards');
    await s.clickOn('[data-item="101"] button', 'Redeem');
    await s.waitForText('Profile boost (24 h) is on its way.');
    await s.waitForText('1,840');
    await s.waitForText('Redeemed: Profile boost (24 h)');
    await journey.shot(s, 'creator-redeemed');

    await s.clickOn('[role=tab]', /Account$/);
    await s.waitForText('The Zolvex account this dashboard belongs to.');
    await s.waitForText('••••');
    await journey.shot(s, 'creator-account');

    // The key request and every creator call came from the native client (no page origin),
    // each with the launcher's key; the page sent nothing to the creator routes itself.
    const requests = (await control('/requests')).filter((r) => r.method !== 'OPTIONS');
    const creatorPaths = ['/api/launcher/creator-key.php', '/api/creators/stats.php', '/api/points/sync.php', '/api/points/balance.php',
      '/api/events/current.php', '/api/campaigns/index.php', '/api/points/catalog.php', '/api/points/redeem.php', '/api/points/history.php'];
    for (const path of creatorPaths) {
      const seen = requests.filter((r) => r.path === path);
      assert.ok(seen.length > 0, `${path} reached the backend`);
      assert.ok(seen.every((r) => r.origin === null), `${path} came from the native client`);
    }
    const redeem = requests.find((r) => r.path === '/api/points/redeem.php');
    assert.match(redeem.body.idempotency_key, /^launcher-101-[0-9a-z]+$/);
  });
});
