// The creator page: outside the shell, the join pane for non-members, the
// connection and its failures, the tabs, and the home, campaigns and rewards
// panes against the creator backend played by the fake shell bridge.
// CTest timeout: 420
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import {
  answerOf, CONNECTED, CONNECTED_NO_KEY, HAPPY_ROUTES, NOT_AGENCY, NOT_AGENCY_KEYED, okData, SESSION_MEMBER, SESSION_NON_MEMBER,
} from './support/fake-creator.mjs';
import { startWorld } from './support/world.mjs';

let world;
before(async () => {
  world = await startWorld({ eventBridge: true });
});
after(async () => {
  await world?.close();
});

const signedIn = (session, extra = {}) => ({
  'zolvex.legal.accepted.v1': '2026-08-16', 'zolvex.onboarded.v1': '1', 'zolvex.session.v1': session, ...extra,
});
const ARABIC = { 'zolvex.lang.v1': 'ar' };
const TABS = ['Home', 'Campaigns', 'Rewards', 'News', 'Appeals', 'Referrals', 'Promote', 'Account'];

/** Opens the main window signed in and goes to the creator page. */
async function openCreator({ session = SESSION_MEMBER, storage = {}, creator = {}, ...options } = {}) {
  const s = await world.open('/', {
    storage: signedIn(session, storage), clock: { time: Date.UTC(2026, 0, 5, 9, 0, 0) },
    creator: { connect: { value: CONNECTED }, ...creator, routes: { ...HAPPY_ROUTES, ...(creator.routes ?? {}) } }, ...options,
  });
  await s.page.locator('[data-nav="creator"]').click();
  return s;
}
const requests = (s, cmd) => s.page.evaluate((c) => window.__fakeCreator.requests.filter((r) => !c || r.cmd === c), cmd);
const routeCalls = async (s, method, path) =>
  (await requests(s, 'creator_request')).filter((r) => r.args.method === method && r.args.path.split('?')[0] === path);

describe('the creator page outside the shell and for non-members', () => {
  it('outside the shell points to the launcher', async () => {
    const s = await world.open('/', { storage: signedIn(SESSION_MEMBER), noBridge: true });
    try {
      await s.page.locator('[data-nav="creator"]').click();
      await s.page.getByText('Open this in the Zolvex launcher').waitFor();
      await s.shot('creator-not-in-app');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  for (const language of ['en', 'ar']) {
    it(`a non-member sees the join pane without the form: nothing can be applied for without a key (${language})`, async () => {
      const s = await openCreator({ session: SESSION_NON_MEMBER, storage: language === 'ar' ? ARABIC : {} });
      try {
        const { page } = s;
        await page.getByText(language === 'ar' ? 'لا يمكن التقديم من هذا المشغّل لهذا الحساب.'
          : 'Applying cannot be done from this launcher for this account.', { exact: true }).waitFor();
        await page.getByText(language === 'ar' ? 'ما تحصل عليه' : 'What you get', { exact: true }).first().waitFor();
        assert.equal(await page.locator('#creator-apply-handle').count(), 0);
        assert.equal((await requests(s, 'creator_connect')).length, 0);
        // Whatever the native side held from an earlier member is dropped; no standing is asked for without a key.
        assert.equal((await requests(s, 'creator_disconnect')).length, 1);
        assert.equal((await routeCalls(s, 'GET', '/applications/status.php')).length, 0);
        await s.shot(`creator-join-no-key-${language}`);
        s.assertClean();
      } finally {
        await s.close();
      }
    });

    it(`with a key of its own the join pane's Apply needs a handle and a number, then says it was sent (${language})`, async () => {
      const s = await openCreator({ storage: language === 'ar' ? ARABIC : {}, creator: { connect: { value: NOT_AGENCY_KEYED } } });
      try {
        const { page } = s;
        const apply = page.getByRole('button', { name: language === 'ar' ? 'تقديم' : 'Apply', exact: true });
        await apply.waitFor();
        assert.equal(await apply.isDisabled(), true);
        await page.locator('#creator-apply-handle').fill('  @newface ');
        assert.equal(await apply.isDisabled(), true);
        await page.locator('#creator-apply-phone').fill('   ');
        assert.equal(await apply.isDisabled(), true);
        await page.locator('#creator-apply-phone').fill('+966 50 000 0000');
        assert.equal(await apply.isDisabled(), false);
        await s.shot(`creator-join-${language}`);
        await apply.click();
        await page.getByText(language === 'ar' ? 'تم التقديم.' : 'Applied. We check the account and come back to you — it usually takes a day or two.',
          { exact: language !== 'ar' }).waitFor();
        assert.deepEqual((await requests(s, 'creator_apply')).map((r) => r.args),
          [{ phone: '+966 50 000 0000', tiktokUsername: '@newface', fullName: null }]);
        await s.shot(`creator-join-applied-${language}`);
        s.assertClean();
      } finally {
        await s.close();
      }
    });
  }

  it('a failed application shows the backend message, else the page’s own text', async () => {
    const s = await openCreator({
      creator: {
        connect: { value: NOT_AGENCY_KEYED },
        apply: [answerOf(200, { success: false, error: 'handle_taken', message: 'That handle already applied.' }), { reject: 'the request failed' }],
      },
    });
    try {
      const { page } = s;
      await page.locator('#creator-apply-handle').fill('taken');
      await page.locator('#creator-apply-phone').fill('+966500000000');
      await page.getByRole('button', { name: 'Apply', exact: true }).click();
      await page.getByText('That handle already applied.').waitFor();
      assert.equal(await page.getByText('handle_taken').count(), 0);
      await page.getByRole('button', { name: 'Apply', exact: true }).click();
      await page.getByText('That request could not be sent from this launcher.').waitFor();
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('a member the backend calls not_agency sees the join pane with the standing', async () => {
    const s = await openCreator({
      creator: {
        connect: { value: { ...NOT_AGENCY, has_key: true } },
        routes: { 'GET /applications/status.php': okData({ stage: 3, review: 'failed', review_reason: 'below_region_bar', region: 'SA',
          reason: 'Recent LIVE hours are too low.', requirement: { hours: 20, yourHours: 12, diamonds: 30000, yourDiamonds: 41000 } }) },
      },
    });
    try {
      await s.page.getByText('We cannot take you on right now').waitFor();
      await s.page.getByText('Your recent LIVE figures are below what your region asks for.').waitFor();
      await s.page.getByText('What your region asks for', { exact: true }).waitFor();
      assert.equal(await s.page.getByRole('button', { name: 'Apply', exact: true }).count(), 0);
      await s.shot('creator-join-refused');
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});

describe('the creator connection', () => {
  it('a member sees "Opening your dashboard…", then the eight tabs', async () => {
    const s = await openCreator({ creator: { connect: { hold: true } } });
    try {
      const { page } = s;
      await page.getByText('Opening your dashboard…').waitFor();
      await s.shot('creator-connecting');
      await page.evaluate(() => window.__fakeCreator.release({ value: { connected: true, has_key: true, key_error: null, not_agency: false } }));
      const tabs = page.getByRole('tablist', { name: 'Creator' }).getByRole('tab');
      await tabs.first().waitFor();
      assert.deepEqual((await tabs.allTextContents()).map((text) => text.replace(/^[a-z_]+/, '')), TABS);
      assert.deepEqual((await requests(s, 'creator_connect')).map((r) => r.args), [{ phone: '+966501234567', sessionToken: 'creator-session-token' }]);
      assert.deepEqual((await requests(s, 'creator_set_language')).map((r) => r.args), [{ lang: 'en' }]);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('a refused connection shows the red banner, and Try again connects again', async () => {
    const s = await openCreator({ creator: { connect: [{ reject: 'connection lock poisoned' }, { value: CONNECTED }] } });
    try {
      const { page } = s;
      await page.getByText('Could not open your dashboard. Try again in a moment.').waitFor();
      await s.shot('creator-refused');
      await page.getByRole('button', { name: 'Try again' }).click();
      await page.getByRole('tab', { name: 'Home' }).waitFor();
      assert.equal((await requests(s, 'creator_connect')).length, 2);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('without a key the page says so, and a 401 route asks to reconnect', async () => {
    const s = await openCreator({
      creator: { connect: { value: CONNECTED_NO_KEY }, routes: { 'GET /creators/stats.php': { hold: true } } },
    });
    try {
      const { page } = s;
      // The 401 is held until the no-key notice is seen: answered at once, it replaces the
      // notice within a frame or two, sooner than a loaded machine lets the test look.
      await page.getByText('This launcher has no key for the Creator API yet.').waitFor();
      await page.evaluate((answer) => window.__fakeCreator.release(answer), answerOf(401, null));
      await page.getByText('Your Zolvex session has ended. Reconnect to keep going.').waitFor();
      await s.shot('creator-no-key-signed-out');
      await page.getByRole('button', { name: 'Reconnect' }).click();
      await page.waitForFunction(() => window.__fakeCreator.requests.filter((r) => r.cmd === 'creator_connect').length === 2);
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});

describe('the home pane', () => {
  for (const language of ['en', 'ar']) {
    it(`greets the creator, shows the streak, the level card and the months (${language})`, async () => {
      const s = await openCreator({ storage: language === 'ar' ? ARABIC : {} });
      try {
        const { page } = s;
        await page.getByText(language === 'ar' ? 'أهلا Lina Haddad' : 'Hey Lina Haddad').waitFor();
        await page.locator('[data-chip="streak"]').getByText(language === 'ar' ? 'سلسلة 5 أيام' : '5-day streak').waitFor();
        await page.getByText(language === 'ar' ? 'المتبقي للوصول إلى ذهبي' : 'Left to reach Gold').waitFor();
        await page.getByText(language === 'ar' ? '6 يوم حتى الدفع' : '6d to payout').waitFor();
        await page.locator('[data-reason="crWhyLevelGap"]').waitFor();
        // The months before the oldest coins month (2025-11) are left out, with the note.
        assert.equal(await page.locator('tbody tr').count(), 3);
        const sync = await routeCalls(s, 'POST', '/points/sync.php');
        const balance = await routeCalls(s, 'GET', '/points/balance.php');
        assert.ok(sync.length === 1 && balance.length === 1 && sync[0].at <= balance[0].at);
        assert.equal((await routeCalls(s, 'GET', '/events/current.php'))[0].args.path, `/events/current.php?lang=${language}`);
        await s.shot(`creator-home-${language}`);
        s.assertClean();
      } finally {
        await s.close();
      }
    });

    it(`shows the rail's arrows only when it overflows, pointing the reading way (${language})`, async () => {
      const s = await openCreator({ storage: language === 'ar' ? ARABIC : {}, viewport: { width: 900, height: 800 } });
      try {
        const { page } = s;
        const prev = page.locator('[data-arrow="prev"]');
        const next = page.locator('[data-arrow="next"]');
        await next.waitFor();
        assert.equal(await prev.isDisabled(), true);
        assert.equal(await next.isDisabled(), false);
        const icons = [await prev.textContent(), await next.textContent()];
        assert.deepEqual(icons, language === 'ar' ? ['chevron_right', 'chevron_left'] : ['chevron_left', 'chevron_right']);
        await page.getByRole('button', { name: language === 'ar' ? 'الحملة 3' : 'Campaign 3' }).waitFor();
        await s.shot(`creator-home-rail-narrow-${language}`);
        await next.click();
        await page.waitForFunction(() => !document.querySelector('[data-arrow="prev"]').disabled);
        s.assertClean();
      } finally {
        await s.close();
      }
    });
  }

  it('in a wide window two campaigns fit and have no arrows; a file: address opens nothing', async () => {
    const two = [
      { id: 8, titleEn: 'Winter Nights', signupUrl: 'https://zolvex.example/winter' },
      { id: 9, titleEn: 'Local only', signupUrl: 'file:///etc/passwd' },
    ];
    const s = await openCreator({ creator: { routes: { 'GET /events/current.php': answerOf(200, { success: true, events: two }) } } });
    try {
      const { page } = s;
      await page.getByText('Local only').waitFor();
      assert.equal(await page.locator('[data-arrow]').count(), 0);
      const join = page.locator('article', { hasText: 'Local only' }).getByRole('button', { name: 'Join', exact: true });
      await join.click();
      await page.locator('article', { hasText: 'Local only' }).getByRole('button', { name: 'That did not open' }).waitFor();
      assert.deepEqual(await s.opened(), []);
      await s.shot('creator-home-link-failed');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('a blocked stats answer shows the pane’s text; a failed campaigns load hides the rail', async () => {
    const s = await openCreator({
      creator: {
        routes: {
          'GET /creators/stats.php': answerOf(403, { success: false, error: 'blocked' }),
          'GET /events/current.php': { reject: 'could not reach the server' },
        },
      },
    });
    try {
      const { page } = s;
      await page.getByText('Your creator account is blocked for now.', { exact: false }).waitFor();
      await page.getByText('Your months', { exact: true }).waitFor();
      assert.equal(await page.locator('[data-rail]').count(), 0);
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});

describe('answers the panes cannot use', () => {
  it('show by their kind: not for the agency, the backend\'s refusal, its status, offline', async () => {
    const s = await openCreator({
      creator: {
        routes: {
          'GET /campaigns/index.php': answerOf(403, { success: false, error: 'not_agency' }),
          'GET /points/catalog.php': answerOf(200, { success: false, error: 'catalog_closed', message: 'The catalogue is closed today.' }),
          'GET /points/history.php': answerOf(500, null),
          'GET /points/balance.php': { reject: 'could not reach the server' },
        },
      },
    });
    try {
      const { page } = s;
      await page.getByRole('tab', { name: 'Campaigns' }).click();
      await page.getByText('This is for Zolvex agency creators').waitFor();
      await page.getByRole('tab', { name: 'Rewards' }).click();
      await page.getByText('The catalogue is closed today.').waitFor();
      assert.equal(await page.getByText('catalog_closed').count(), 0);
      await page.getByText('Zolvex refused that request (500).').waitFor();
      await page.getByText('Could not reach Zolvex. Check your connection and try again.').first().waitFor();
      await s.shot('creator-rewards-failures');
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});

describe('the campaigns pane', () => {
  for (const language of ['en', 'ar']) {
    it(`lists the TikTok campaigns with their badges, tiers and tints (${language})`, async () => {
      const s = await openCreator({ storage: language === 'ar' ? ARABIC : {} });
      try {
        const { page } = s;
        await page.getByRole('tab', { name: language === 'ar' ? 'الحملات' : 'Campaigns' }).click();
        await page.getByText('Winter Gifting Challenge').waitFor();
        await page.getByText(language === 'ar' ? 'حملة بلا اسم' : 'Untitled campaign').waitFor();
        assert.deepEqual(await page.locator('[data-icon-tint]').evaluateAll((els) => els.map((el) => el.dataset.iconTint)),
          ['#3FBF7F', 'faint', 'faint']);
        if (language === 'en') {
          await page.getByText(/3 tiers/).waitFor();
          await page.getByText(/Sign up by .*4 tiers/).waitFor();
          assert.equal(await page.getByRole('button', { name: 'Join on TikTok' }).count(), 1);
        }
        await s.shot(`creator-campaigns-${language}`);
        s.assertClean();
      } finally {
        await s.close();
      }
    });
  }
});

describe('the rewards pane', () => {
  const openRewards = async (options = {}) => {
    const s = await openCreator(options);
    await s.page.getByRole('tab', { name: options.storage ? 'المكافآت' : 'Rewards' }).click();
    return s;
  };
  const redeemBodies = async (s) => (await routeCalls(s, 'POST', '/points/redeem.php')).map((r) => r.args.body);

  for (const language of ['en', 'ar']) {
    it(`with 320 points an item of 500 reads "180 short" and cannot be pressed (${language})`, async () => {
      const s = await openRewards(language === 'ar' ? { storage: ARABIC } : {});
      try {
        const { page } = s;
        const short = page.locator('[data-item="101"] button');
        await short.getByText(language === 'ar' ? 'ينقصك 180' : '180 short').waitFor();
        assert.equal(await short.isDisabled(), true);
        assert.equal(await page.locator('[data-item="102"] button').isDisabled(), false);
        await s.shot(`creator-rewards-${language}`);
        s.assertClean();
      } finally {
        await s.close();
      }
    });
  }

  it('a failed redemption and its retry carry the same key; after a success a new one', async () => {
    const s = await openRewards({
      creator: {
        routes: {
          'POST /points/redeem.php': [
            { reject: 'could not reach the server' },
            okData({ id: 'r1' }, { replayed: false }),
            answerOf(200, { success: true, data: { id: 'r1' }, replayed: true }),
          ],
        },
      },
    });
    try {
      const { page } = s;
      const redeem = page.locator('[data-item="102"] button');
      await redeem.getByText('Redeem', { exact: true }).waitFor();
      await redeem.click();
      await page.getByText('That could not be redeemed. Try again in a moment.').waitFor();
      await page.waitForFunction(() => window.__fakeCreator.requests.filter((r) => r.args.path === '/points/history.php').length === 2);
      await redeem.click();
      await page.getByText('30 TikTok coins is on its way.').waitFor();
      await redeem.click();
      await page.getByText('That one was already redeemed — nothing was charged twice.').waitFor();
      const keys = (await redeemBodies(s)).map((body) => body.idempotency_key);
      assert.equal(keys[0], keys[1]);
      assert.notEqual(keys[2], keys[1]);
      assert.match(keys[0], /^launcher-102-[0-9a-z]{16,32}$/);
      assert.deepEqual({ ...(await redeemBodies(s))[0], idempotency_key: 'k' },
        { item_id: '102', item_title: '30 TikTok coins', coins_cost: 300, idempotency_key: 'k' });
      // Balance and history reload after every attempt.
      assert.equal((await routeCalls(s, 'GET', '/points/history.php')).length, 4);
      await s.shot('creator-rewards-replayed');
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});
