// CTest timeout: 600
// The setup guide and the connection screen against the fake event bridge: a path set up in
// one press, the overlay found, a test seen arriving and going stale, the token hidden in the
// token box and in the links, and the local-network links after the next save.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { SIGNED_IN } from './support/signed-in.mjs';
import { startWorld } from './support/world.mjs';

let world;
before(async () => {
  world = await startWorld({ eventBridge: true });
});
after(async () => {
  await world?.close();
});

const stateWith = (clients) => ({
  json: { clients, totals: { follows: 0, likes: 0, gift_diamonds: 0, gift_count: 0, shares: 0, comments: 0 }, startedAt: Date.now(), resumed: null },
});

async function openScreen(screen, { clock = false, lang = 'en', eventBridge = {}, storage = {} } = {}) {
  const s = await world.open('/', {
    clock,
    eventBridge,
    storage: {
      ...SIGNED_IN, 'zolvex.lang.v1': lang, 'zolvex.streamtools.mode.v1': screen === 'connection' ? 'advanced' : 'basic',
      'zolvex.streamtools.screen.v1': screen, ...storage,
    },
  });
  await s.page.locator('[data-nav="tools"]').click();
  await s.page.locator(`[data-screen-${screen}]`).waitFor();
  return s;
}
const header = (s) => s.page.locator('[data-frame="header"]');
const toast = (s, text) => s.page.getByRole('status').filter({ hasText: text });

describe('the setup guide', () => {
  it('"I mostly talk" then "Set up my stream": the rules, the pin, the overlay found and a test that goes stale', async () => {
    let clients = 0;
    const s = await openScreen('setup', { clock: true, eventBridge: { '/overlay/state': () => stateWith(clients) } });
    try {
      const page = s.page;
      assert.equal(await page.locator('[data-step]').count(), 1, 'only the first step before a path');
      await page.getByRole('button', { name: /I mostly talk/ }).click();
      assert.equal(await s.stored('zolvex.streamtools.role.v1'), 'talk');
      await page.locator('[data-step="2"][data-current]').waitFor();
      for (const title of ['Read my chat out loud', 'Say thank you on screen', 'Keep my chat clean']) {
        assert.equal(await page.getByRole('button', { name: new RegExp(title) }).getAttribute('aria-pressed'), 'true');
      }
      assert.equal(await page.getByRole('button', { name: /Show a goal to fill/ }).count(), 0);
      await page.getByRole('button', { name: 'Show the rest' }).click();
      await page.getByRole('button', { name: /Show a goal to fill/ }).waitFor();
      await page.getByRole('button', { name: 'Hide the rest' }).click();

      await page.getByRole('button', { name: 'Set up my stream' }).click();
      const text = 'Done — 4 rules ready. Added to your Basic view: Moderation.';
      await page.locator('[data-setup-message]').getByText(text, { exact: true }).waitFor();
      await toast(s, text).first().waitFor();
      await header(s).getByRole('tab', { name: /^Moderation/ }).waitFor();
      assert.deepEqual(await s.stored('zolvex.streamtools.basic.v1'), ['moderation']);
      await s.page.clock.runFor(600);
      await s.advanceUntil(() => world.eventBridge.requests('/overlay/config').some((r) => r.method === 'PUT'));
      const saved = world.eventBridge.requests('/overlay/config').filter((r) => r.method === 'PUT').at(-1).body;
      assert.equal(saved.actions.filter((r) => r.id.startsWith('preset_first_stream_')).length, 4);
      assert.deepEqual([saved.tts.enabled, saved.tts.readComments, saved.tts.readGifts], [true, true, false]);

      await page.getByText('Waiting for it to appear in OBS or LIVE Studio…').waitFor();
      await page.locator('[data-step="3"][data-current]').waitFor();
      clients = 1;
      await s.advanceUntil(async () => (await page.getByText('Found it — 1 attached.').count()) > 0);
      await page.locator('[data-step="4"][data-current]').waitFor();
      await page.getByText('Watch your overlay while you press it.').waitFor();

      await page.locator('section', { has: page.locator('[data-step="4"]') }).getByRole('button', { name: 'Test a gift' }).click();
      await world.eventBridge.waitFor('/overlay/test', 1);
      assert.deepEqual(world.eventBridge.requests('/overlay/test')[0].body, { kind: 'gift', giftName: 'Lion', diamonds: 5000 });
      await world.eventBridge.waitForClients('stream', 1);
      world.eventBridge.push('stream', { type: 'alert', alert: { kind: 'gift', text: 'sent a Lion', user: { name: 'rosa' } } });
      await page.getByText('It worked. You are ready to go live.').waitFor();
      assert.equal(await page.locator('[data-step][data-current]').count(), 0, 'every step done');
      await s.shot('setup-done');
      await s.page.clock.runFor(20_000);
      await page.getByText('Watch your overlay while you press it.').waitFor();
      await page.locator('[data-step="4"][data-current]').waitFor();
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('in Arabic, with the steps from right to left', async () => {
    const s = await openScreen('setup', { lang: 'ar', storage: { 'zolvex.streamtools.role.v1': 'sing' } });
    try {
      await s.page.getByText('ما نوع هذا البث؟').waitFor();
      await s.page.getByText('استقبل طلبات الأغاني').waitFor();
      assert.equal(await s.page.evaluate(() => document.documentElement.dir), 'rtl');
      assert.equal(await s.page.getByRole('button', { name: /أغنّي/ }).getAttribute('aria-pressed'), 'true');
      await s.shot('setup-ar');
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});

describe('the connection screen', () => {
  it('hides the token in the token box and the links until "Show"; copies whole links; offers the direct link', async () => {
    const token = world.eventBridge.token();
    const named = `http://overlay.zolvex.localhost:21211/overlay/scene?token=${token}`;
    const direct = `http://127.0.0.1:21211/overlay/scene?token=${token}`;
    const config = { version: 1, token, lang: 'en', scenes: [], activeSceneId: '', actions: [], media: [] };
    const s = await openScreen('connection', {
      clock: true,
      eventBridge: { '/overlay/config': (request) => (request.method === 'GET' ? { json: { config, sceneUrl: named, directSceneUrl: direct } } : undefined) },
    });
    try {
      const page = s.page;
      const dots = '•'.repeat(Math.min(24, token.length));
      await page.locator('[data-token]').getByText(dots, { exact: true }).waitFor();
      await page.locator('[data-scene-url]').getByText(`/overlay/scene?token=${dots}`).waitFor();
      assert.equal(await page.getByText(token).count(), 0);
      await s.shot('connection-hidden');
      await page.getByRole('button', { name: 'Show' }).click();
      await page.locator('[data-token]').getByText(token, { exact: true }).waitFor();
      await page.locator('[data-scene-url]').getByText(`/overlay/scene?token=${token}`).waitFor();
      await page.getByRole('button', { name: 'Hide' }).click();
      await page.getByRole('button', { name: 'The app says the link is wrong?' }).click();
      await page.getByText('Some apps refuse a link that has no website name in it.', { exact: false }).waitFor();
      await page.locator('[data-direct-url]').getByText(`127.0.0.1:21211/overlay/scene?token=${dots}`).waitFor();

      const copied = [];
      await page.exposeFunction('__copied', (text) => copied.push(text));
      await page.evaluate(() => { navigator.clipboard.writeText = async (text) => { await window.__copied(text); }; });
      await page.getByRole('button', { name: 'Copy link' }).first().click();
      await page.getByRole('button', { name: 'Copied' }).waitFor();
      assert.deepEqual(copied, [named]);
      await s.page.clock.runFor(1_800);
      assert.equal(await page.getByRole('button', { name: 'Copy link' }).count(), 2);
      await page.getByRole('button', { name: 'Copy link' }).nth(1).click();
      await page.getByRole('button', { name: 'Copied' }).waitFor();
      assert.deepEqual(copied, [named, direct]);
      await s.page.clock.runFor(1_800);

      await page.evaluate(() => { navigator.clipboard.writeText = () => Promise.reject(new Error('denied')); });
      await page.getByRole('button', { name: 'Copy link' }).first().click();
      await toast(s, 'Copying did not work.').waitFor();
      const field = page.getByRole('textbox', { name: 'Overlay link' });
      assert.equal(await field.inputValue(), named, 'a failed copy shows the whole link to copy by hand');
      assert.deepEqual(await field.evaluate((input) => [input === document.activeElement, input.selectionStart, input.selectionEnd]), [true, 0, named.length]);
      await s.shot('connection-copy-by-hand');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('the network switch shows its links after the next save, and "No network connection found" without any', async () => {
    let urls = ['http://192.168.1.20:21211/overlay/scene?token=lan-token-0123456789'];
    // Like the bridge, the route keeps what was written: each save reads it before it writes.
    let stored = null;
    const answer = (config) => ({ json: { config, sceneUrl: `http://127.0.0.1:21211/overlay/scene?token=${config.token}`, network: { lanAccess: config.lanAccess, urls } } });
    const s = await openScreen('connection', {
      eventBridge: {
        '/overlay/config': (request) => {
          if (request.method === 'PUT') stored = request.body;
          return stored ? answer(stored) : undefined;
        },
      },
    });
    try {
      const page = s.page;
      await page.getByRole('switch', { name: 'Allow other computers on my network' }).click();
      await page.locator('[data-lan-url]').first().waitFor();
      await page.getByText('Anyone on this network who has the link can see your overlay. Your settings, your files and the key presses stay on this PC.').waitFor();
      assert.equal(await page.getByText('lan-token-0123456789').count(), 0, 'the LAN link hides its token too');
      await page.evaluate(() => { navigator.clipboard.writeText = async () => {}; });
      await page.locator('[data-lan-url]').getByRole('button', { name: 'Copy' }).click();
      await page.locator('[data-lan-url]').getByRole('button', { name: 'Copied' }).waitFor();
      await s.shot('connection-lan');

      urls = [];
      await page.getByRole('radio', { name: 'Arabic' }).click();
      await page.getByText('No network connection found. Connect this PC to your router by cable or Wi-Fi.').waitFor();
      assert.equal(await page.locator('[data-lan-url]').count(), 0);
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});
