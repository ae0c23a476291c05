// CTest timeout: 900
// The stream tools' workspace against the fake event bridge: offline and ready, the delayed
// save with its status, a refused save naming its rule, a record the check replaced kept
// from being saved over, a speaker block made elsewhere surviving a save, the state poll's
// three failures, the test-event menu's reset, the feed rail, and the presets screen.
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

const TOKEN_OF = () => world.eventBridge.token();
/** A stored record whose one scene has no stage widget. */
const sceneWithoutStage = () => ({
  version: 1, token: TOKEN_OF(), lang: 'en', activeSceneId: 'scene_main', actions: [], media: [],
  scenes: [{ id: 'scene_main', name: 'Main', widgets: [{ id: 'w_alerts', kind: 'alerts', name: 'Alerts', rect: { x: 60, y: 180, w: 860, h: 260 } }] }],
});
const puts = () => world.eventBridge.requests('/overlay/config').filter((r) => r.method === 'PUT');

/** Opens the signed-in window; `beforeTools` runs before the tools page loads the workspace. */
async function openTools({ clock = false, storage = {}, eventBridge = {}, bridge = {}, beforeTools } = {}) {
  const s = await world.open('/', { clock, storage: { ...SIGNED_IN, ...storage }, eventBridge, bridge });
  await beforeTools?.();
  await s.page.locator('[data-nav="tools"]').click();
  return s;
}
const header = (s) => s.page.locator('[data-frame="header"]');
const toast = (s, text) => s.page.getByRole('status').filter({ hasText: text });
const ready = (s) => s.page.locator('[data-workspace]').waitFor();
const card = (s, name) => s.page.getByRole('article', { name });

async function showPresets(s) {
  await header(s).getByRole('tab', { name: /^Presets/ }).click();
  await s.page.getByRole('heading', { name: 'Preset packs & game profiles' }).waitFor();
}

describe('the workspace', () => {
  it('shows "LIVE services are not running" while the bridge is stopped, and the ready workspace after "Try again"', async () => {
    let down = true;
    // Page time stands still, so the offline view's own retries stay away and the ready
    // workspace comes from the press.
    const s = await openTools({
      clock: true,
      eventBridge: {
        '/overlay/handshake': () => (down ? { drop: true } : undefined),
        '/overlay/state': { json: { clients: 0, totals: {}, startedAt: 0, resumed: null } },
      },
    });
    try {
      await s.page.getByRole('heading', { name: 'LIVE services are not running' }).waitFor();
      await s.page.getByText('Kelvara runs inside the Zolvex LIVE service. Start it from the panel in the sidebar, then come back.').waitFor();
      await s.shot('workspace-offline');
      down = false;
      await s.page.getByRole('button', { name: 'Try again' }).click();
      await ready(s);
      await header(s).getByRole('heading', { name: 'Actions' }).waitFor();
      await header(s).getByText('What your stream does when something happens').waitFor();
      await header(s).getByRole('button', { name: 'Test event' }).waitFor();
      assert.equal(await header(s).getByRole('button', { name: 'Basic' }).getAttribute('aria-pressed'), 'true');
      await header(s).getByRole('button', { name: 'Advanced' }).waitFor();
      await s.page.locator('[data-frame="tools-footer"]').getByText('No overlay is open yet').waitFor();
      await s.page.getByText('Not connected — start LIVE services to see events here.').or(s.page.getByText('Nothing yet. It fills in as your room reacts.')).first().waitFor();
      // Basic mode shows five screens; the voice is off.
      assert.equal(await header(s).getByRole('tab').count(), 5);
      await header(s).getByRole('tab', { name: /^Voice/ }).getByText('Off', { exact: true }).waitFor();
      await s.shot('workspace-ready');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('names another program answering the handshake, and comes back by itself once the bridge answers', async () => {
    let foreign = true;
    const s = await openTools({
      eventBridge: { '/overlay/handshake': () => (foreign ? { status: 200, json: {} } : undefined) },
    });
    try {
      await s.page.getByRole('heading', { name: 'Something other than Zolvex LIVE is answering on port 21211.' }).waitFor();
      assert.equal(await s.page.locator('[data-workspace]').count(), 0, 'no ready workspace with a default setup');
      await s.page.getByText('Trying again by itself every few seconds.').waitFor();
      await s.shot('workspace-other-program');
      foreign = false;
      await ready(s);
      await header(s).getByRole('heading', { name: 'Actions' }).waitFor();
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('opens each screen at its top, and at 1180 px the header keeps its height', async () => {
    const s = await openTools({ storage: { 'zolvex.streamtools.mode.v1': 'advanced' } });
    try {
      await ready(s);
      await s.page.setViewportSize({ width: 1180, height: 720 });
      const scroller = s.page.locator('.zl-page').locator('xpath=..');
      const tab = async (name) => {
        await header(s).getByRole('tab', { name: new RegExp(`^${name}`) }).click();
        await header(s).getByRole('heading', { name, exact: true }).waitFor();
      };
      const heights = new Set();
      for (const name of ['Set up', 'Presets', 'Actions', 'Media']) {
        await tab(name);
        heights.add(Math.round((await header(s).boundingBox()).height));
      }
      assert.equal(heights.size, 1, `header heights ${[...heights]}`);
      // Presets is the long screen (Set up shows one step before a path is chosen).
      await s.page.setViewportSize({ width: 1180, height: 520 });
      for (const [from, to] of [['Presets', 'Media'], ['Presets', 'Set up']]) {
        await tab(from);
        const down = await scroller.evaluate((el) => {
          el.scrollTop = 594;
          return el.scrollTop;
        });
        assert.ok(down > 0, `${from} scrolls`);
        await tab(to);
        assert.equal(await scroller.evaluate((el) => el.scrollTop), 0, `${to} opens at its top`);
      }
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('copies the overlay link, or shows it whole in a selected field to copy by hand, and flips the mini panel toggle', async () => {
    const s = await openTools({ clock: true, bridge: { 'plugin:window|get_all_windows': () => ['main'] } });
    try {
      await ready(s);
      const footer = s.page.locator('[data-frame="tools-footer"]');
      await s.page.evaluate(() => { navigator.clipboard.writeText = async () => {}; });
      await footer.getByRole('button', { name: 'Copy overlay link' }).click();
      await footer.getByRole('button', { name: 'Copied' }).waitFor();
      await s.page.clock.runFor(1_800);
      await footer.getByRole('button', { name: 'Copy overlay link' }).waitFor();
      await s.page.evaluate(() => { navigator.clipboard.writeText = () => Promise.reject(new Error('denied')); });
      await footer.getByRole('button', { name: 'Copy overlay link' }).click();
      const token = world.eventBridge.token();
      await toast(s, 'Copying did not work. The whole link is in the field below').waitFor();
      assert.equal(await s.page.getByText(token).count(), 0, 'the toast does not carry the token');
      const field = footer.getByRole('textbox', { name: 'Overlay link' });
      assert.equal(await field.inputValue(), `${world.eventBridge.url}/overlay/scene?token=${token}`);
      assert.deepEqual(await field.evaluate((input) => [input === document.activeElement, input.readOnly, input.selectionStart, input.selectionEnd]),
        [true, true, 0, (await field.inputValue()).length]);
      await footer.getByRole('button', { name: 'Mini panel' }).click();
      await footer.getByRole('button', { name: 'Hide mini panel' }).waitFor();
      await s.shot('workspace-link-by-hand');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('"Start LIVE services" restarts the bridge through the shell and loads again', async () => {
    // The window attaches the account at sign-in with a restart too: only a restart from the
    // offline view brings this bridge back.
    let down = true;
    let offlineShown = false;
    const s = await openTools({
      eventBridge: { '/overlay/handshake': () => (down ? { drop: true } : undefined) },
      bridge: { restart_event_bridge: () => { if (offlineShown) down = false; return 'restarted'; } },
    });
    try {
      await s.page.getByRole('heading', { name: 'LIVE services are not running' }).waitFor();
      offlineShown = true;
      await s.page.getByRole('button', { name: 'Start LIVE services' }).click();
      await ready(s);
      assert.ok((await s.calls('restart_event_bridge')).length >= 1);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('saves ten quick edits with one PUT 500 ms after the last, shows "Saving…" then "Saved" then nothing', async () => {
    const s = await openTools({ clock: true, beforeTools: () => world.eventBridge.setConfig(sceneWithoutStage()) });
    try {
      await ready(s);
      await showPresets(s);
      const packs = ['First Stream', 'Gift War', 'PK Battle', 'Boss Fight', 'Just Chatting', 'Singing', 'Minecraft', 'GTA V', 'Fortnite'];
      for (const name of packs) await card(s, name).getByRole('button', { name: 'Apply', exact: true }).click();
      await card(s, 'Singing').getByRole('button', { name: 'Remove' }).click();
      await card(s, 'Singing').getByRole('button', { name: 'Click again to remove' }).click();
      await s.page.clock.runFor(499);
      await new Promise((done) => setTimeout(done, 300));
      assert.equal(puts().length, 0, 'no PUT before 500 ms');
      await s.page.clock.runFor(1);
      await world.eventBridge.waitFor('/overlay/config', 3);
      await header(s).getByText('Saved').waitFor();
      assert.equal(puts().length, 1);
      const saved = puts()[0].body;
      assert.equal(saved.actions.length, 4 + 4 + 4 + 4 + 4 + 7 + 6 + 5);
      assert.ok(!saved.actions.some((rule) => rule.id.startsWith('preset_singing_')));
      await s.shot('workspace-saved');
      await s.page.clock.runFor(1600);
      await header(s).locator('[data-save-state="idle"]').waitFor({ state: 'attached' });
      assert.equal(puts().length, 1);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('names the third rule when the bridge refuses "actions.2."', async () => {
    const s = await openTools({
      eventBridge: {
        '/overlay/config': (request) => (request.method === 'PUT'
          ? { status: 400, json: { error: 'config invalid: actions.2.cooldownMs must be at most 3600000' } }
          : undefined),
      },
    });
    try {
      await ready(s);
      await showPresets(s);
      await card(s, 'First Stream').getByRole('button', { name: 'Apply', exact: true }).click();
      await toast(s, 'Could not save: a value in the rule “First Stream · Subscribe” is out of range. Open it and check its numbers.').waitFor();
      await s.shot('workspace-save-refused');
      // The edit stays on screen.
      await card(s, 'First Stream').getByText('Applied', { exact: true }).waitFor();
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('never saves over a record the check replaced: its own view names the place, and a fresh setup goes out only on a second press', async () => {
    const broken = { ...sceneWithoutStage(), actions: [{ id: 'a1', trigger: { type: 'follow' }, cooldownMs: 3_600_001 }] };
    const s = await openTools({ beforeTools: () => world.eventBridge.setConfig(broken) });
    try {
      const view = s.page.locator('[data-refused-setup]');
      await view.getByRole('heading', { name: 'Your saved setup could not be read' }).waitFor();
      await view.getByText('the rule “#1”, field cooldownMs').waitFor();
      assert.equal(await s.page.locator('[data-workspace]').count(), 0, 'no empty setup in its place');
      await view.getByRole('button', { name: 'Try again' }).click();
      await view.getByRole('heading', { name: 'Your saved setup could not be read' }).waitFor();
      await view.getByRole('button', { name: 'Start from a fresh setup' }).click();
      await view.getByRole('button', { name: 'Press again to replace your saved setup' }).waitFor();
      assert.equal(puts().length, 0);
      assert.deepEqual(world.eventBridge.config(), broken);
      await s.shot('workspace-refused-setup');
      await view.getByRole('button', { name: 'Press again to replace your saved setup' }).click();
      await ready(s);
      assert.equal(puts().length, 1);
      assert.deepEqual([world.eventBridge.config().token, world.eventBridge.config().actions], [broken.token, []]);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('keeps a speaker blocked elsewhere after loading in the next save', async () => {
    const s = await openTools();
    try {
      await ready(s);
      const stored = { ...world.eventBridge.config(), tts: { blockedUserIds: ['blocked-in-mini-panel'] } };
      const answer = await fetch(`${world.eventBridge.controlUrl}/config`, { method: 'POST', body: JSON.stringify({ config: stored }) });
      assert.equal(answer.status, 200);
      await showPresets(s);
      await card(s, 'Gift War').getByRole('button', { name: 'Apply', exact: true }).click();
      await world.eventBridge.waitFor('/overlay/config', 3);
      await header(s).getByText('Saved').waitFor();
      assert.deepEqual(puts()[0].body.tts.blockedUserIds, ['blocked-in-mini-panel']);
      assert.equal(puts()[0].body.actions.length, 4);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('goes offline after three failed state polls in a row, not after two and a success', async () => {
    const s = await openTools({ clock: true, eventBridge: { '/overlay/state': [{ status: 500 }, { status: 500 }, { delay: 1 }, { status: 500 }] } });
    try {
      await ready(s);
      await s.advanceUntil(() => world.eventBridge.requests('/overlay/state').length >= 3);
      await s.page.clock.runFor(100);
      await new Promise((done) => setTimeout(done, 200));
      assert.equal(await s.page.locator('[data-workspace]').count(), 1, 'ready after two failures and a success');
      await s.page.locator('[data-overlay-clients="1"]').waitFor();
      // From the fourth poll on every answer fails: the third of those is offline.
      await s.advanceUntil(() => s.page.getByRole('heading', { name: 'LIVE services are not running' }).isVisible());
      assert.equal(world.eventBridge.requests('/overlay/state').length, 6);
      await s.shot('workspace-poll-offline');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('"Reset counters" asks once, keeps the menu open, and resets on the second press', async () => {
    // Page time stands still: the arming lasts while the screenshot's check runs.
    const s = await openTools({ clock: true });
    try {
      await ready(s);
      await header(s).getByRole('button', { name: 'Test event' }).click();
      await s.page.getByRole('menuitem', { name: 'Reset counters' }).click();
      await s.page.getByRole('menuitem', { name: 'Press again to clear' }).waitFor();
      await s.shot('workspace-reset-armed');
      assert.equal(world.eventBridge.requests('/overlay/reset').length, 0);
      await s.page.getByRole('menuitem', { name: 'Press again to clear' }).click();
      await world.eventBridge.waitFor('/overlay/reset', 1);
      assert.equal(world.eventBridge.requests('/overlay/reset')[0].method, 'POST');
      await toast(s, 'Clears the goals and leaderboards for this stream.').waitFor();
      assert.equal(await s.page.getByRole('menu').count(), 0, 'the menu closed after the reset');
      await header(s).getByRole('button', { name: 'Test event' }).click();
      await s.page.getByRole('menuitem', { name: 'Test a gift' }).click();
      await world.eventBridge.waitFor('/overlay/test', 1);
      assert.deepEqual(world.eventBridge.requests('/overlay/test')[0].body, { kind: 'gift', giftName: 'Lion', diamonds: 5000 });
      await toast(s, 'Sent — watch your overlay').waitFor();
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('puts pushed room events in the rail, newest first, as text', async () => {
    const s = await openTools();
    try {
      await ready(s);
      await world.eventBridge.waitForClients('stream', 1);
      await s.page.getByText('Nothing yet. It fills in as your room reacts.').waitFor();
      world.eventBridge.push('stream', { type: 'alert', alert: { kind: 'gift', text: 'sent a <b>Rose</b>', user: { name: 'rosa' } } });
      world.eventBridge.push('stream', { type: 'chat', line: { user: { name: 'kai' }, text: '!jump' } });
      world.eventBridge.push('stream', { type: 'action', action: { ruleId: 'preset_first_stream_gift' } });
      const rail = s.page.locator('[data-feed-rail]');
      await rail.locator('[data-feed-item]').nth(2).waitFor();
      assert.deepEqual(await rail.locator('[data-feed-item]').evaluateAll((items) => items.map((li) => li.dataset.feedItem)), ['action', 'chat', 'gift']);
      await rail.locator('[data-newest]').getByText('preset_first_stream_gift').waitFor();
      await rail.getByText('sent a <b>Rose</b>').waitFor();
      assert.equal(await rail.locator('[data-feed-item]').first().getByText('now').count(), 1);
      await s.shot('workspace-feed');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('shows the resumed banner until "Got it"', async () => {
    const at = Date.now() - 14 * 60_000;
    const s = await openTools({ eventBridge: { '/overlay/state': { json: { clients: 2, totals: {}, startedAt: at, resumed: { coins: 12_500, gifts: 3, at } } } } });
    try {
      await ready(s);
      await s.page.getByRole('heading', { name: 'Picked up where your stream left off' }).waitFor();
      await s.page.getByText(/these numbers came back from your live stream — 12\.5K coins from 3 gifts/).waitFor();
      await s.page.locator('[data-frame="tools-footer"]').getByText('2 overlays connected').waitFor();
      await s.shot('workspace-resumed');
      await s.page.getByRole('button', { name: 'Got it' }).click();
      assert.equal(await s.page.locator('[data-resumed-banner]').count(), 0);
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});

describe('the presets screen', () => {
  it('adds First Stream with its stage widget, then has nothing new to add', async () => {
    const s = await openTools({ storage: { 'zolvex.streamtools.role.v1': 'pk' }, beforeTools: () => world.eventBridge.setConfig(sceneWithoutStage()) });
    try {
      await ready(s);
      await showPresets(s);
      await s.page.getByText('Because you set up for I do PK battles').waitFor();
      const order = await s.page.getByRole('region', { name: 'Preset packs' }).getByRole('article').evaluateAll((cards) => cards.map((c) => c.dataset.pack));
      assert.deepEqual(order, ['first_stream', 'gift_war', 'pk_battle', 'boss_fight', 'just_chatting', 'singing', 'chat_controls_me']);
      await s.shot('presets');
      await card(s, 'First Stream').getByRole('button', { name: 'Apply', exact: true }).click();
      await toast(s, 'Added to your scene — rules: 4, widgets: 1.').waitFor();
      await card(s, 'First Stream').getByRole('button', { name: 'Apply again' }).click();
      await toast(s, 'Already applied — nothing new to add.').waitFor();
      await card(s, 'First Stream').getByText('Applied', { exact: true }).waitFor();
      await s.shot('presets-applied');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('keeps Racing Games from applying until a program name is typed', async () => {
    const s = await openTools();
    try {
      await ready(s);
      await showPresets(s);
      const racing = card(s, 'Racing Games');
      assert.equal(await racing.getByRole('button', { name: 'Apply', exact: true }).isDisabled(), true);
      await racing.getByRole('button', { name: 'Show what this pack sets up' }).click();
      await racing.getByText("Type the program name above before applying — it's the safety switch that keeps keys from going into the wrong window.").waitFor();
      await s.shot('presets-racing-needs-name');
      await racing.getByLabel('Which program should this control?').fill('forza');
      await racing.getByRole('button', { name: 'Apply', exact: true }).click();
      await toast(s, 'Rules added: 5.').waitFor();
      await world.eventBridge.waitFor('/overlay/config', 3);
      await new Promise((done) => setTimeout(done, 100));
      assert.ok(puts().at(-1).body.actions.every((rule) => rule.effects.keys.targetProcess === 'forza'));
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('warns of a clash with a rule already answering "jump"', async () => {
    const config = { ...sceneWithoutStage(), actions: [{ id: 'mine', name: 'Mine', trigger: { type: 'comment_keyword', keywords: ['jump'], matchMode: 'equals' } }] };
    const s = await openTools({ storage: { 'zolvex.streamtools.mode.v1': 'advanced' }, beforeTools: () => world.eventBridge.setConfig(config) });
    try {
      await ready(s);
      await showPresets(s);
      const minecraft = card(s, 'Minecraft');
      await minecraft.getByRole('button', { name: 'Show what this pack sets up' }).click();
      await minecraft.getByRole('alert').getByText('Another rule already answers jump.', { exact: false }).waitFor();
      assert.equal(await minecraft.getByLabel('Which program should this control?').inputValue(), 'javaw');
      await s.shot('presets-clash');
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});
