// The creator page's spending and booking across tab switches, its connection
// after the backend ends the session, sign-out, and the notices a screen
// shares, against the creator backend played by the fake shell bridge.
// CTest timeout: 420
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { answerOf, CONNECTED_NO_KEY, HAPPY_ROUTES, MORE_ROUTES, okData, SESSION_MEMBER, STATS, TICKETS } from './support/fake-creator.mjs';
import { ARABIC, creatorWindow } from './support/creator-window.mjs';
import { chooseLanguage } from './support/language-menu.mjs';
import { startWorld } from './support/world.mjs';

let world;
before(async () => {
  world = await startWorld({ eventBridge: true });
});
after(async () => {
  await world?.close();
});

const { openCreator, routeCalls, callsOf } = creatorWindow(() => world);
const commands = (s) => s.page.evaluate(() => window.__fakeCreator.requests.map((r) => r.cmd));
const release = (s, answer) => s.page.evaluate((a) => window.__fakeCreator.release(a), answer);
const tab = (s, id) => s.page.locator(`#creator-tab-${id}`).click();

describe('a redemption across a tab switch', () => {
  it('a pane opened again mid-request shows it busy; a press after the switch sends the same key; one charge', async () => {
    const s = await openCreator({
      tab: 'rewards',
      routes: { 'POST /points/redeem.php': [{ hold: true }, okData({ id: 'r1' }, { replayed: false })] },
    });
    try {
      const { page } = s;
      const redeem = page.locator('[data-item="102"] button');
      await redeem.getByText('Redeem', { exact: true }).waitFor();
      await redeem.click();
      await redeem.getByText('Redeeming…').waitFor();
      await tab(s, 'home');
      await page.getByText('Hey Lina Haddad').waitFor();
      await tab(s, 'rewards');
      await redeem.getByText('Redeeming…').waitFor();
      assert.equal(await redeem.isDisabled(), true);
      await s.shot('creator-rewards-redeeming-again');
      await release(s, { reject: 'could not reach the server' });
      await page.getByText('That could not be redeemed. Try again in a moment.').waitFor();
      await tab(s, 'news');
      await tab(s, 'rewards');
      // The answer's message stays with the pane it belongs to.
      await page.getByText('That could not be redeemed. Try again in a moment.').waitFor();
      await redeem.getByText('Redeem', { exact: true }).waitFor();
      await redeem.click();
      await page.getByText('30 TikTok coins is on its way.').waitFor();
      const keys = (await callsOf(s, 'POST', '/points/redeem.php', 2)).map((r) => r.args.body.idempotency_key);
      assert.equal(keys.length, 2);
      assert.equal(keys[0], keys[1]);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('three clicks in one task send one request', async () => {
    const s = await openCreator({ tab: 'rewards', routes: { 'POST /points/redeem.php': { hold: true } } });
    try {
      const { page } = s;
      const redeem = page.locator('[data-item="102"] button');
      await redeem.getByText('Redeem', { exact: true }).waitFor();
      await redeem.evaluate((button) => {
        button.click();
        button.click();
        button.click();
      });
      await redeem.getByText('Redeeming…').waitFor();
      await new Promise((resolve) => setTimeout(resolve, 300));
      assert.equal((await routeCalls(s, 'POST', '/points/redeem.php')).length, 1);
      await release(s, okData({ id: 'r1' }, { replayed: false }));
      await page.getByText('30 TikTok coins is on its way.').waitFor();
      assert.equal((await routeCalls(s, 'POST', '/points/redeem.php')).length, 1);
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});

describe('a match request across a sub-tab switch', () => {
  it('the form opened again mid-request shows it sending, and the answer shows once it comes', async () => {
    const s = await openCreator({ tab: 'promote', routes: { 'POST /matches/index.php': { hold: true } } });
    try {
      const { page } = s;
      const date = page.locator('#creator-match-date');
      await date.fill('2026-01-20');
      await page.getByRole('button', { name: 'Ask', exact: true }).click();
      await page.getByRole('button', { name: 'Sending…' }).waitFor();
      await page.locator('[data-sub-tab="link"]').click();
      await page.locator('[data-sub-tab="match"]').click();
      const sending = page.getByRole('button', { name: 'Sending…' });
      await sending.waitFor();
      assert.equal(await sending.isDisabled(), true);
      await tab(s, 'home');
      await tab(s, 'promote');
      await sending.waitFor();
      await release(s, okData({ scheduledDate: '2026-01-20' }, { replayed: false }));
      await page.getByText(/^Asked for .*20.*\. You will hear back once it is set up\.$/).waitFor();
      assert.equal((await routeCalls(s, 'POST', '/matches/index.php')).length, 1);
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});

describe('the connection', () => {
  it('after a 401 one notice with one Reconnect; Reconnect drops the held key first and the next calls go through', async () => {
    const s = await openCreator({
      routes: {
        'GET /creators/stats.php': [answerOf(401, null), okData(STATS)],
        'GET /points/balance.php': [answerOf(401, null), okData({ points: 320, coins: 0 })],
      },
    });
    try {
      const { page } = s;
      await page.getByText('Your Zolvex session has ended. Reconnect to keep going.').waitFor();
      await callsOf(s, 'GET', '/points/balance.php', 1);
      await new Promise((resolve) => setTimeout(resolve, 300));
      assert.equal(await page.getByText('Your Zolvex session has ended. Reconnect to keep going.').count(), 1);
      assert.equal(await page.getByRole('button', { name: 'Reconnect' }).count(), 1);
      await s.shot('creator-session-ended-once');
      const before = (await commands(s)).length;
      await page.getByRole('button', { name: 'Reconnect' }).click();
      await page.getByText('Hey Lina Haddad').waitFor();
      const after = (await commands(s)).slice(before);
      assert.deepEqual(after.filter((cmd) => cmd === 'creator_disconnect' || cmd === 'creator_connect'), ['creator_disconnect', 'creator_connect']);
      assert.equal(await page.getByText('Your Zolvex session has ended. Reconnect to keep going.').count(), 0);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('without a key the screen says so once, with one button', async () => {
    const noKey = { reject: 'this launcher has no application key yet' };
    const s = await openCreator({
      creator: {
        connect: { value: CONNECTED_NO_KEY },
        routes: { ...HAPPY_ROUTES, ...MORE_ROUTES, 'GET /creators/stats.php': noKey, 'GET /points/balance.php': noKey, 'POST /points/sync.php': noKey },
      },
    });
    try {
      const { page } = s;
      await callsOf(s, 'GET', '/points/balance.php', 1);
      await page.getByText('This launcher has no key for the Creator API yet.').waitFor();
      await new Promise((resolve) => setTimeout(resolve, 300));
      await s.shot('creator-no-key-once');
      assert.equal(await page.getByText('This launcher has no key for the Creator API yet.').count(), 1);
      assert.equal(await page.getByRole('button', { name: 'Try again' }).count(), 1);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('a session the native side refuses says what is wrong, without Try again', async () => {
    const s = await openCreator({ creator: { connect: { reject: 'that session cannot be used here' } } });
    try {
      const { page } = s;
      await page.getByText('This sign-in cannot be used for the creator dashboard. Sign out and sign in again.').waitFor();
      assert.equal(await page.getByRole('button', { name: 'Try again' }).count(), 0);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('a phone written with spaces, dashes and brackets connects as digits after one "+"', async () => {
    const s = await openCreator({ storage: { 'zolvex.session.v1': { ...SESSION_MEMBER, phone: ' +966 (50) 123-45.67 ' } } });
    try {
      await s.page.getByText('Hey Lina Haddad').waitFor();
      const connects = await s.page.evaluate(() => window.__fakeCreator.requests.filter((r) => r.cmd === 'creator_connect').map((r) => r.args));
      assert.deepEqual(connects, [{ phone: '+966501234567', sessionToken: 'creator-session-token' }]);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('sign-out ends the native connection', async () => {
    const s = await openCreator();
    try {
      const { page } = s;
      await page.getByText('Hey Lina Haddad').waitFor();
      assert.equal((await commands(s)).filter((cmd) => cmd === 'creator_disconnect').length, 0);
      await page.locator('[data-frame="sidebar"]').getByRole('button', { name: 'Settings' }).click();
      await page.locator('[data-section="account"]').click();
      await page.getByRole('button', { name: 'Sign out' }).click();
      await page.getByText('Play with your LIVE audience').waitFor();
      await page.waitForFunction(() => window.__fakeCreator.requests.some((r) => r.cmd === 'creator_disconnect'));
      const cmds = await commands(s);
      assert.ok(cmds.lastIndexOf('creator_disconnect') > cmds.lastIndexOf('creator_connect'));
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});

describe('the keyboard', () => {
  for (const language of ['en', 'ar']) {
    it(`the tab bar is one Tab stop; the arrows (mirrored in Arabic), Home and End move along it (${language})`, async () => {
      const s = await openCreator({ storage: language === 'ar' ? ARABIC : {} });
      try {
        const { page } = s;
        const home = page.locator('#creator-tab-home');
        await home.waitFor();
        assert.deepEqual(await page.getByRole('tab').evaluateAll((tabs) => tabs.map((tab) => tab.tabIndex)), [0, -1, -1, -1, -1, -1, -1, -1]);
        await home.focus();
        const forward = language === 'ar' ? 'ArrowLeft' : 'ArrowRight';
        const back = language === 'ar' ? 'ArrowRight' : 'ArrowLeft';
        const focused = () => page.evaluate(() => document.activeElement?.id);
        await page.keyboard.press(forward);
        assert.equal(await focused(), 'creator-tab-campaigns');
        assert.equal(await page.locator('#creator-tab-campaigns').getAttribute('aria-selected'), 'true');
        await page.keyboard.press('End');
        assert.equal(await focused(), 'creator-tab-account');
        await page.keyboard.press(forward);
        assert.equal(await focused(), 'creator-tab-home');
        await page.keyboard.press(back);
        assert.equal(await focused(), 'creator-tab-account');
        await page.keyboard.press('Home');
        assert.equal(await focused(), 'creator-tab-home');
        await s.shot(`creator-tabs-keyboard-${language}`);
        s.assertClean();
      } finally {
        await s.close();
      }
    });
  }

  it('Escape and the close button hand focus back to the assistant\'s round button', async () => {
    const s = await openCreator();
    try {
      const { page } = s;
      const round = page.locator('[data-assistant-button]');
      await round.waitFor();
      await round.focus();
      await page.keyboard.press('Enter');
      await page.locator('[data-assistant-panel]').waitFor();
      await s.shot('creator-assistant-open');
      await page.keyboard.press('Escape');
      await page.locator('[data-assistant-panel]').waitFor({ state: 'detached' });
      assert.equal(await page.evaluate(() => document.activeElement?.hasAttribute('data-assistant-button')), true);
      await page.keyboard.press('Enter');
      await page.locator('[data-assistant-panel]').waitFor();
      await page.locator('[data-assistant-panel]').getByRole('button', { name: 'Close' }).click();
      await page.locator('[data-assistant-panel]').waitFor({ state: 'detached' });
      assert.equal(await page.evaluate(() => document.activeElement?.hasAttribute('data-assistant-button')), true);
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});

describe('long words and other languages', () => {
  const WORD = 'W'.repeat(300);
  it('a 300-character word breaks inside its card; the badges keep their room', async () => {
    const s = await openCreator({
      tab: 'appeals',
      routes: {
        'GET /appeals/index.php': answerOf(200, { success: true, penalties: [], data: [{ ...TICKETS[0], description: WORD }] }),
        'GET /points/catalog.php': okData([{ id: 101, cost: 50, titleEn: WORD, descEn: WORD }]),
      },
    });
    try {
      const { page } = s;
      const spill = () => page.evaluate(() => {
        const pane = document.querySelector('[data-pane-body]').getBoundingClientRect();
        return [...document.querySelectorAll('[data-pane-body] *')].filter((el) => {
          const box = el.getBoundingClientRect();
          return box.width > 0 && (box.right > pane.right + 1 || box.left < pane.left - 1);
        }).length;
      });
      // The list shows the description cut short, beside its two badges.
      const ticket = page.locator('[data-ticket="401"]');
      await ticket.getByText('W'.repeat(80)).waitFor();
      assert.equal(await spill(), 0);
      const overlap = await ticket.evaluate((button) => {
        const description = button.querySelector('bdi').getBoundingClientRect();
        const badges = [...button.querySelectorAll('[data-tone]')].map((badge) => badge.getBoundingClientRect());
        return { badges: badges.length, under: badges.filter((badge) => badge.left < description.right - 0.5).length,
          squeezed: badges.filter((badge) => badge.width < 40).length };
      });
      assert.deepEqual(overlap, { badges: 2, under: 0, squeezed: 0 });
      await s.shot('creator-appeals-long-word');
      // The ticket opened: the whole word, broken inside the card.
      await ticket.click();
      await page.getByText(WORD).first().waitFor();
      assert.equal(await spill(), 0);
      await page.locator('#creator-tab-rewards').click();
      await page.locator('[data-item="101"]').getByText(WORD).first().waitFor();
      assert.equal(await spill(), 0);
      await s.shot('creator-rewards-long-word');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('after a change to Russian the tabs and panes are Russian, and the reloads it starts already carry the language', async () => {
    const s = await openCreator({ tab: 'rewards' });
    try {
      const { page } = s;
      await page.locator('[data-item="102"]').waitFor();
      const before = await page.evaluate(() => window.__fakeCreator.requests.length);
      // The language menu is in Settings; the creator page loads again when it is opened again.
      await page.locator('[data-nav="settings"]').click();
      await chooseLanguage(page, 'Русский');
      await page.locator('[data-nav="creator"]').click();
      await page.locator('#creator-tab-rewards').click();
      await page.getByRole('tab', { name: 'Награды' }).waitFor();
      await page.getByText('Тратьте баллы, заработанные в эфирах.').first().waitFor();
      await page.waitForFunction((from) => window.__fakeCreator.requests.slice(from)
        .some((r) => r.cmd === 'creator_request' && String(r.args.path).startsWith('/points/catalog.php')), before);
      const log = await page.evaluate((from) => window.__fakeCreator.requests.slice(from)
        .map((r) => `${r.cmd} ${r.args.lang ?? r.args.path ?? ''}`), before);
      const switched = log.indexOf('creator_set_language ru');
      assert.ok(switched >= 0, log.join('\n'));
      const firstCatalogue = log.findIndex((line) => line.startsWith('creator_request /points/catalog.php'));
      assert.ok(firstCatalogue > switched, log.join('\n'));
      assert.equal(log[firstCatalogue], 'creator_request /points/catalog.php?lang=ru');
      await s.shot('creator-rewards-ru');
      await page.locator('#creator-tab-home').click();
      await page.getByText('Привет, Lina Haddad').waitFor();
      await s.shot('creator-home-ru');
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});
