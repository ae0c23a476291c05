// The creator page's news, appeals, referrals and promote panes, against the
// creator backend played by the fake shell bridge.
// CTest timeout: 480
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { answerOf, LINK_PAGE, okData } from './support/fake-creator.mjs';
import { ARABIC, creatorWindow, settle } from './support/creator-window.mjs';
import { startWorld } from './support/world.mjs';

let world;
before(async () => {
  world = await startWorld({ eventBridge: true });
});
after(async () => {
  await world?.close();
});

const { openCreator, requests, routeCalls, callsOf } = creatorWindow(() => world);

describe('the news pane', () => {
  for (const language of ['en', 'ar']) {
    it(`marks an unseen popup seen once, then reloads once; long bodies open and close (${language})`, async () => {
      const s = await openCreator({ tab: 'news', storage: language === 'ar' ? ARABIC : {} });
      try {
        const { page } = s;
        await page.locator('[data-announcement="11"]').waitFor();
        assert.equal((await callsOf(s, 'GET', '/announcements/index.php', 2)).length, 2);
        await settle();
        assert.deepEqual((await routeCalls(s, 'POST', '/announcements/seen.php')).map((r) => r.args.body), [{ announcement_id: 11 }]);
        assert.equal((await routeCalls(s, 'GET', '/announcements/index.php')).length, 2);
        if (language === 'en') {
          const card = page.locator('[data-announcement="11"]');
          assert.equal(await card.locator('[data-clamped]').count(), 1);
          await card.getByRole('button', { name: 'Read all of it' }).click();
          assert.equal(await card.locator('[data-clamped]').count(), 0);
          await card.getByRole('button', { name: 'Show less' }).waitFor();
          await page.getByText('1 unread').waitFor();
          await page.getByRole('button', { name: 'Watch the video' }).waitFor();
          assert.equal(await page.locator('[data-notification="203"] button').count(), 0, 'a notification without readAt is read');
          await s.shot('creator-news-en');
          await page.locator('[data-notification="201"] button').click();
          assert.deepEqual((await callsOf(s, 'POST', '/notifications/mark.php', 1)).map((r) => r.args.body), [{ id: 201 }]);
          await callsOf(s, 'GET', '/notifications/list.php', 2);
        } else {
          await page.getByText('مواعيد دفعة الشتاء').waitFor();
          await s.shot('creator-news-ar');
        }
        s.assertClean();
      } finally {
        await s.close();
      }
    });
  }
});

describe('a news list of 4,000 announcements', () => {
  it('draws the first 50 with a button for 50 more, and the window answers a click meanwhile', async () => {
    const many = Array.from({ length: 4000 }, (_, index) => ({
      id: 10000 + index, title: `Announcement ${index + 1}`, body: `Body ${index + 1} `.repeat(90), popup: false, seen: true,
      createdAt: '2026-01-04 10:00:00',
    }));
    const s = await openCreator({ routes: { 'GET /announcements/index.php': okData(many) } });
    try {
      const { page } = s;
      await page.getByText('Hey Lina Haddad').waitFor();
      const started = Date.now();
      await page.locator('#creator-tab-news').click();
      await page.locator('[data-announcement="10000"]').waitFor();
      console.log(`news: first cards ${Date.now() - started} ms after the click`);
      assert.equal(await page.locator('[data-announcement]').count(), 50);
      await page.getByRole('button', { name: 'Show 50 more' }).click();
      await page.locator('[data-announcement="10099"]').waitFor();
      assert.equal(await page.locator('[data-announcement]').count(), 100);
      const clicked = Date.now();
      await page.locator('#creator-tab-home').click();
      await page.getByText('Hey Lina Haddad').waitFor();
      assert.ok(Date.now() - clicked < 3000, `Home took ${Date.now() - clicked} ms`);
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});

describe('the appeals pane', () => {
  for (const language of ['en', 'ar']) {
    it(`shows the penalties with their time left, and sends an appeal only from 20 characters (${language})`, async () => {
      const s = await openCreator({ tab: 'appeals', storage: language === 'ar' ? ARABIC : {} });
      try {
        const { page } = s;
        const left = (id) => page.locator(`[data-penalty="${id}"] [data-time-left]`).textContent();
        await page.locator('[data-penalty="301"]').waitFor();
        assert.equal(await left(301), language === 'ar' ? 'بقي 30 د' : '30m left');
        assert.equal(await left(302), language === 'ar' ? 'بقي يومان' : '2d left');
        assert.equal(await page.locator('[data-penalty="303"] [data-time-left]').count(), 0);
        await s.shot(`creator-appeals-${language}`);
        if (language === 'en') {
          await page.getByText("This one forfeits the whole month's coins until an appeal is approved.").waitFor();
          await page.getByText('TikTok does not let an agency appeal this one.').waitFor();
          await page.getByText('You have already asked us about this one.').waitFor();
          await page.locator('[data-penalty="301"]').getByRole('button', { name: 'Ask us to appeal' }).click();
          assert.equal(await page.locator('#creator-appeal-category').inputValue(), 'live_ban');
          await page.getByText(/^Appealing: LIVE access suspended — applied /).waitFor();
          const send = page.locator('[data-appeal-form]').getByRole('button', { name: 'Send' });
          await page.locator('#creator-appeal-text').fill(`  ${'x'.repeat(19)}  `);
          assert.equal(await send.isDisabled(), true);
          await page.getByText('At least 20 characters, so we have something to work with.').waitFor();
          await page.locator('#creator-appeal-text').fill('x'.repeat(20));
          assert.equal(await send.isDisabled(), false);
          await s.shot('creator-appeal-form');
          await send.click();
          const [submitted] = await callsOf(s, 'POST', '/appeals/index.php', 1);
          assert.deepEqual(submitted.args.body, { action: 'submit', category: 'live_ban', description: 'x'.repeat(20), punish_record_id: 301 });
          await page.locator('[data-appeal-form]').waitFor({ state: 'detached' });
          await callsOf(s, 'GET', '/appeals/index.php', 2);
        } else {
          await page.locator('[data-ticket="401"]').click();
          await page.locator('[data-ticket-detail="401"]').waitFor();
          await s.shot('creator-ticket-ar');
        }
        s.assertClean();
      } finally {
        await s.close();
      }
    });
  }

  it('a ticket’s reply that fails keeps the text; a closed ticket takes none', async () => {
    const s = await openCreator({
      tab: 'appeals',
      routes: { 'POST /appeals/index.php': [answerOf(500, { success: false }), okData({ id: 9 })] },
    });
    try {
      const { page } = s;
      await page.locator('[data-ticket="401"]').click();
      await page.getByText('We sent it to TikTok.').waitFor();
      await page.locator('#creator-ticket-reply').fill('Any news?');
      await page.getByRole('button', { name: 'Send', exact: true }).click();
      await page.getByText('That did not send. Try again in a moment.').waitFor();
      assert.equal(await page.locator('#creator-ticket-reply').inputValue(), 'Any news?');
      await page.getByRole('button', { name: 'Send', exact: true }).click();
      await page.waitForFunction(() => document.querySelector('#creator-ticket-reply').value === '');
      assert.deepEqual((await routeCalls(s, 'POST', '/appeals/index.php')).map((r) => r.args.body.message), ['Any news?', 'Any news?']);
      await page.locator('[data-ticket-detail="401"]').waitFor();
      await s.shot('creator-ticket-en');
      await page.getByRole('button', { name: 'All tickets' }).click();
      await page.locator('[data-ticket="402"]').click();
      await page.getByText('This ticket is closed, so it takes no more replies.').waitFor();
      await page.getByText('TikTok kept the suspension.').waitFor();
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});

describe('the referrals pane', () => {
  for (const language of ['en', 'ar']) {
    it(`normalises the handle it will submit, and says who is in (${language})`, async () => {
      const s = await openCreator({ tab: 'referrals', storage: language === 'ar' ? ARABIC : {} });
      try {
        const { page } = s;
        await page.locator('[data-referral="501"]').waitFor();
        await page.locator('#creator-refer-handle').fill('@@Some.User!');
        await page.locator('[data-will-submit]').waitFor();
        assert.equal(await page.locator('[data-will-submit]').textContent(), `${language === 'ar' ? 'سنرسل' : 'We will submit'} @some.user`);
        await s.shot(`creator-referrals-${language}`);
        await page.getByRole('button', { name: language === 'ar' ? 'إحالة' : 'Refer', exact: true }).click();
        assert.deepEqual((await callsOf(s, 'POST', '/referrals/submit.php', 1)).map((r) => r.args.body), [{ username: 'some.user' }]);
        await page.getByText(language === 'ar' ? '@some.user مُسجَّل. سنتحقق منه ونخبرك.' : '@some.user is in. We will check them and let you know.').waitFor();
        assert.equal(await page.locator('#creator-refer-handle').inputValue(), '');
        s.assertClean();
      } finally {
        await s.close();
      }
    });
  }

  it('a one-character handle cannot be referred; a refusal code shows its own text', async () => {
    const s = await openCreator({ tab: 'referrals', routes: { 'POST /referrals/submit.php': answerOf(409, { success: false, error: 'duplicate' }) } });
    try {
      const { page } = s;
      const refer = page.getByRole('button', { name: 'Refer', exact: true });
      await page.locator('#creator-refer-handle').fill('@a');
      assert.equal(await refer.isDisabled(), true);
      await page.locator('#creator-refer-handle').fill('nora.sings');
      await refer.click();
      await page.getByText('You have already referred them.').waitFor();
      assert.equal(await page.locator('#creator-refer-handle').inputValue(), 'nora.sings');
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});

describe('the promote pane', () => {
  it('asks for a match window from three days ahead; a resend carries the same key, the next request a new one', async () => {
    const s = await openCreator({
      tab: 'promote',
      routes: {
        'POST /matches/index.php': [
          answerOf(429, { success: false, error: 'rate_limited' }),
          okData({ scheduledDate: '2026-01-20' }, { replayed: false }),
          okData({ scheduledDate: '2026-01-21' }, { replayed: false }),
        ],
      },
    });
    try {
      const { page } = s;
      const date = page.locator('#creator-match-date');
      await date.waitFor();
      const expected = await page.evaluate(() => {
        const now = new Date();
        const d = new Date(now.getFullYear(), now.getMonth(), now.getDate() + 3);
        return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`;
      });
      assert.equal(await date.getAttribute('min'), expected);
      assert.equal(await date.inputValue(), '');
      assert.equal(await page.locator('#creator-match-from').inputValue(), '20:00');
      assert.equal(await page.locator('#creator-match-to').inputValue(), '21:00');
      const ask = page.getByRole('button', { name: 'Ask', exact: true });
      assert.equal(await ask.isDisabled(), true);
      await date.fill('2026-01-07');
      await page.getByText('A window needs three days’ notice. Pick a later date.').waitFor();
      await date.fill('2026-01-20');
      await page.locator('[data-match="602"]').waitFor();
      await s.shot('creator-matches-en');
      await ask.click();
      await page.getByText('That is enough requests for now. Try again in an hour.').waitFor();
      await ask.click();
      await page.getByText(/^Asked for .*20.*\. You will hear back once it is set up\.$/).waitFor();
      assert.equal(await date.inputValue(), '');
      await date.fill('2026-01-21');
      await ask.click();
      const keys = (await callsOf(s, 'POST', '/matches/index.php', 3)).map((r) => r.args.body.idempotency_key);
      assert.equal(keys[0], keys[1]);
      assert.notEqual(keys[2], keys[1]);
      assert.match(keys[0], /^launcher-match-202601202000-[a-z0-9]+$/);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  for (const language of ['en', 'ar']) {
    it(`removing the only editable link sends an empty list; the TikTok row stays (${language})`, async () => {
      const onlyTikTok = { ...LINK_PAGE, links: LINK_PAGE.links.slice(0, 1) };
      const s = await openCreator({ tab: 'promote', storage: language === 'ar' ? ARABIC : {}, routes: { 'POST /links/save.php': answerOf(200, onlyTikTok) } });
      try {
        const { page } = s;
        await page.locator('[data-sub-tab="link"]').click();
        await page.locator('[data-link-row="instagram"]').waitFor();
        await s.shot(`creator-link-${language}`);
        await page.locator('[data-link-row="instagram"]').getByRole('button', { name: language === 'ar' ? 'إزالة' : 'Remove' }).click();
        assert.deepEqual((await callsOf(s, 'POST', '/links/save.php', 1)).map((r) => r.args.body), [{ lang: language, links: [] }]);
        await page.locator('[data-link-row="instagram"]').waitFor({ state: 'detached' });
        await page.locator('[data-link-row="tiktok"][data-auto]').waitFor();
        await page.getByText(language === 'ar' ? 'لا حسابات أخرى في صفحتك بعد' : 'No other accounts on your page yet').waitFor();
        s.assertClean();
      } finally {
        await s.close();
      }
    });
  }

  it('the Undo arrow of a removed link turns along the reading direction: mirrored in Arabic, as drawn in English', async () => {
    const withoutInstagram = { ...LINK_PAGE, links: LINK_PAGE.links.filter((link) => link.platform !== 'instagram') };
    for (const [lang, remove, transform] of [['en', 'Remove', 'none'], ['ar', 'إزالة', 'matrix(-1, 0, 0, 1, 0, 0)']]) {
      const s = await openCreator({
        tab: 'promote',
        storage: lang === 'ar' ? ARABIC : {},
        routes: { 'GET /links/me.php': answerOf(200, LINK_PAGE), 'POST /links/save.php': answerOf(200, withoutInstagram) },
      });
      try {
        await s.page.locator('[data-sub-tab="link"]').click();
        await s.page.locator('[data-link-row="instagram"]').getByRole('button', { name: remove }).click();
        const arrow = s.page.locator('[data-link-removed] .zl-icon', { hasText: /^undo$/ });
        await arrow.waitFor();
        assert.equal(await arrow.evaluate((icon) => getComputedStyle(icon).transform), transform, lang);
        await s.shot(`creator-link-undo-${lang}`);
        s.assertClean();
      } finally {
        await s.close();
      }
    }
  });

  it('a removed link can be put back with Undo for 8 s, where it stood; the offer goes after that', async () => {
    const withYouTube = { ...LINK_PAGE, links: [...LINK_PAGE.links, { platform: 'youtube', account: 'linatube', url: 'https://youtube.com/@linatube' }] };
    const withoutInstagram = { ...withYouTube, links: withYouTube.links.filter((link) => link.platform !== 'instagram') };
    const s = await openCreator({
      tab: 'promote',
      routes: {
        'GET /links/me.php': answerOf(200, withYouTube),
        'POST /links/save.php': [answerOf(200, withoutInstagram), answerOf(200, withYouTube), answerOf(200, withoutInstagram)],
      },
    });
    try {
      const { page } = s;
      await page.locator('[data-sub-tab="link"]').click();
      const instagram = page.locator('[data-link-row="instagram"]');
      await instagram.getByRole('button', { name: 'Remove' }).click();
      await instagram.waitFor({ state: 'detached' });
      const offer = page.locator('[data-link-removed]');
      await offer.getByText('That account is off your page.').waitFor();
      await s.shot('creator-link-removed-undo');
      await offer.getByRole('button', { name: 'Undo' }).click();
      await instagram.waitFor();
      await offer.waitFor({ state: 'detached' });
      const sent = (await callsOf(s, 'POST', '/links/save.php', 2)).map((r) => r.args.body.links.map((link) => link.platform));
      assert.deepEqual(sent, [['youtube'], ['instagram', 'youtube']]);

      await instagram.getByRole('button', { name: 'Remove' }).click();
      await offer.waitFor();
      await s.page.clock.runFor(7_900);
      assert.equal(await offer.count(), 1);
      await s.page.clock.runFor(200);
      await offer.waitFor({ state: 'detached' });
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});

