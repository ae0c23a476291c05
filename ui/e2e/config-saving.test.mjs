// CTest timeout: 420
// How the stream tools save their configuration, against the fake event bridge: crossing
// saves land in the order made, the main window and the mini panel keep each other's
// changes, an edit made while the bridge is away is written once it is back, a bridge with a
// new token gets a new handshake (saves, the live feed and the mini panel's dot go on), and a
// value the page's own check refuses is never written.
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

const rect = { x: 0, y: 0, w: 200, h: 100 };
const widget = (id, kind, enabled = true) => ({ id, kind, name: `Widget ${id}`, enabled, rect });
const rule = (id, extra = {}) => ({ id, name: `Rule ${id}`, trigger: { type: 'follow' }, effects: {}, ...extra });
const configWith = ({ actions = [rule('r1')] } = {}) => ({
  version: 1, token: world.eventBridge.token(), lang: 'en', activeSceneId: 'scene_main', actions, media: [],
  scenes: [{ id: 'scene_main', name: 'Main', widgets: [widget('w_alerts', 'alerts'), widget('w_goal', 'goal')] }],
  tts: { enabled: true, volume: 0.8 },
});
const puts = () => world.eventBridge.requests('/overlay/config').filter((r) => r.method === 'PUT');
const stored = () => world.eventBridge.config();
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

/** Retries the check (which throws until it holds) for up to `limitMs`. */
async function eventually(check, limitMs = 10_000) {
  for (const started = Date.now(); ; ) {
    try {
      return await check();
    } catch (failure) {
      if (Date.now() - started > limitMs) throw failure;
      await sleep(100);
    }
  }
}

/** The tools page (a plain browser: the quick panel floats in it) on the actions screen. */
async function openTools({ config = configWith(), eventBridge = {}, floating = false } = {}) {
  const s = await world.open('/', { noBridge: true, storage: SIGNED_IN, eventBridge });
  world.eventBridge.setConfig(config);
  await s.page.locator('[data-nav="tools"]').click();
  await s.page.locator('[data-workspace]').waitFor();
  await s.page.locator('[data-rule-row="r1"]').waitFor();
  if (floating) {
    await s.page.locator('[data-frame="tools-footer"]').getByRole('button', { name: 'Mini panel' }).click();
    await s.page.locator('[data-quick-panel]').waitFor();
  }
  return s;
}

/** The mini window's page beside the main window (the same origin and storage). */
async function openMini(s) {
  const mini = await s.context.newPage();
  await mini.setViewportSize({ width: 316, height: 384 });
  await mini.goto(new URL('/?panel=mini', s.page.url()).href);
  await mini.locator('[data-quick-panel]').waitFor();
  return mini;
}

const editRule = async (s, id) => {
  await s.page.locator(`[data-rule-row="${id}"]`).getByRole('button', { name: /Edit$/ }).click();
  return s.page.getByLabel('Name', { exact: true });
};

describe('saving the stream tools', () => {
  for (const [name, slowGet, slowPut] of [
    ['a read before the write taking 1.5 s', 1_500, 0],
    ['a write answered 3 s late', 0, 3_000],
  ]) {
    it(`two renames 700 ms apart land in order with ${name}`, async () => {
      let slow = false;
      const s = await openTools({
        eventBridge: {
          '/overlay/config': (r) => {
            if (!slow) return undefined;
            if (slowGet && r.method === 'GET') return (slow = false) || { delay: slowGet };
            if (slowPut && r.method === 'PUT') return (slow = false) || { delay: slowPut };
            return undefined;
          },
        },
      });
      try {
        const field = await editRule(s, 'r1');
        slow = true;
        await field.fill('Renamed A');
        await sleep(700);
        await field.fill('Renamed AB');
        await eventually(() => assert.equal(stored().actions[0].name, 'Renamed AB'));
        await s.page.locator('[data-save-state="saved"]').waitFor();
        await sleep(1_000);
        assert.equal(stored().actions[0].name, 'Renamed AB');
        assert.deepEqual(puts().map((p) => p.body.actions[0].name), ['Renamed A', 'Renamed AB']);
        // Each write went out only after the one before it was answered.
        const [first, second] = puts();
        assert.ok(second.at >= first.at + Math.max(slowPut, 0), `the second write came ${second.at - first.at} ms after the first`);
        s.assertClean();
      } finally {
        await s.close();
      }
    });
  }

  it('the main window and the mini panel keep each other\'s changes and see them at once', async () => {
    const s = await openTools({ floating: true });
    try {
      const mini = await openMini(s);
      const miniPanel = mini.locator('[data-quick-panel]');
      const mainPanel = s.page.locator('[data-quick-panel]');
      await miniPanel.getByRole('button', { name: 'Mute TTS', exact: true }).click();
      await miniPanel.getByRole('button', { name: 'Hide overlays', exact: true }).click();
      // The main window hears of the write at once (it has no load of its own to wait for).
      await mainPanel.getByRole('button', { name: 'Unmute TTS', exact: true }).waitFor({ timeout: 3_000 });
      await mainPanel.getByRole('button', { name: 'Show overlays', exact: true }).waitFor({ timeout: 3_000 });

      const field = await editRule(s, 'r1');
      await field.fill('Renamed in main');
      await eventually(() => assert.equal(stored().actions[0].name, 'Renamed in main'));
      assert.equal(stored().tts.enabled, false);
      assert.deepEqual(stored().scenes[0].widgets.map((w) => w.enabled), [false, false]);

      // A rule added in the main window stays when the mini panel's volume moves right after.
      await s.page.getByRole('button', { name: 'All rules', exact: true }).click();
      await s.page.getByRole('button', { name: 'New rule', exact: true }).click();
      await s.page.locator('[data-rule-editor]').waitFor();
      await miniPanel.getByLabel('Master volume').fill('25');
      await eventually(() => assert.deepEqual([stored().actions.length, stored().tts.volume], [2, 0.25]));
      await sleep(1_500);
      assert.deepEqual([stored().actions.length, stored().tts.volume, stored().tts.enabled], [2, 0.25, false]);
      assert.deepEqual(stored().scenes[0].widgets.map((w) => w.enabled), [false, false]);
      await mainPanel.getByText('25%').waitFor();
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('an edit made while the bridge is away stays, shows as not saved, and is written once it is back', async () => {
    const s = await openTools();
    try {
      const field = await editRule(s, 'r1');
      world.eventBridge.fault('/overlay/config', { drop: true });
      world.eventBridge.fault('/overlay/state', { drop: true });
      await field.fill('Offline edit');
      await s.page.getByRole('status').filter({ hasText: 'Could not save:' }).first().waitFor();
      await s.page.locator('[data-save-state="failed"]').getByText('Not saved').waitFor();
      await s.shot('config-saving-not-saved');
      const offline = s.page.locator('[data-phase="offline"]');
      await offline.waitFor({ timeout: 20_000 });
      assert.equal(stored().actions[0].name, 'Rule r1');
      world.eventBridge.fault('/overlay/config', null);
      world.eventBridge.fault('/overlay/state', null);
      await offline.getByRole('button', { name: 'Try again', exact: true }).click();
      await eventually(() => assert.equal(stored().actions[0].name, 'Offline edit'));
      await s.page.locator('[data-rule-row="r1"]').or(s.page.getByLabel('Name', { exact: true })).first().waitFor();
      const shown = s.page.getByLabel('Name', { exact: true });
      if (await shown.count()) assert.equal(await shown.inputValue(), 'Offline edit');
      else await s.page.locator('[data-rule-row="r1"]').getByText('Offline edit').waitFor();
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('a bridge with a new token: the pending edit is written, the feeds come back, no sign-out', async () => {
    const s = await openTools();
    try {
      const mini = await openMini(s);
      await world.eventBridge.waitForClients('stream', 2);
      await mini.locator('[data-live-dot]').waitFor();
      world.eventBridge.rotateToken();
      const field = await editRule(s, 'r1');
      await field.fill('After new token');
      await eventually(() => assert.equal(stored().actions[0].name, 'After new token'));
      assert.equal(puts().at(-1).query.token, world.eventBridge.token());
      await world.eventBridge.waitForClients('stream', 2, 20_000);
      await mini.locator('[data-live-dot]').waitFor({ timeout: 20_000 });
      await s.page.locator('[data-save-state="failed"]').waitFor({ state: 'detached' });
      assert.equal(await s.page.locator('[data-nav="tools"]').count(), 1);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('a colour the check refuses shows its fault where it is typed and is never written; the rest saves', async () => {
    const effects = {
      text: { template: { en: 'Thanks {name}!', ar: '' }, color: '#ffffff' },
      effect: { kind: 'fireworks', colors: ['#ff2d55'] },
    };
    const s = await openTools({ config: configWith({ actions: [rule('r1', { effects })] }) });
    try {
      const field = await editRule(s, 'r1');
      await s.page.locator('[data-effect="text"]').getByRole('button', { expanded: false }).first().click();
      const colour = s.page.locator('[data-effect="text"]').getByLabel('Text colour', { exact: true }).and(s.page.locator('input[type="text"]'));
      await colour.fill('#fff');
      await s.page.locator('[data-effect="text"] [data-field-error]').getByText('Write a colour as # and six hex digits').waitFor();
      await s.page.locator('[data-effect="effect"]').getByRole('button', { expanded: false }).first().click();
      const colours = s.page.locator('[data-effect="effect"]').getByRole('textbox', { name: 'Colours' });
      await colours.fill('#ff2d55, red');
      await s.page.locator('[data-effect="effect"] [data-field-error]').waitFor();
      await s.shot('config-saving-refused-colour');
      await field.fill('Still saved');
      await eventually(() => assert.equal(stored().actions[0].name, 'Still saved'));
      const saved = stored().actions[0].effects;
      assert.deepEqual([saved.text.color, saved.effect.colors], ['#ffffff', ['#ff2d55']]);
      assert.ok(puts().every((p) => /^#[0-9a-f]{6}$/i.test(p.body.actions[0].effects.text.color)));
      // One effect is open at a time: the text's editor again, then a colour it takes.
      await s.page.locator('[data-effect="text"]').getByRole('button', { expanded: false }).first().click();
      await colour.fill('#ff8800');
      await eventually(() => assert.equal(stored().actions[0].effects.text.color, '#ff8800'));
      assert.equal(await s.page.locator('[data-effect="text"] [data-field-error]').count(), 0);
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});
