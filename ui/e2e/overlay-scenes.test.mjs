// CTest timeout: 600
// The widgets and scenes screens against the fake event bridge: a widget added where it
// belongs, a colour typed half-way, a copied scene, a snapped drag, a canvas that changes
// shape, and deleting scenes.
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

const widget = (id, kind, name, rect, settings = {}) => ({ id, name, enabled: true, rect, kind, settings });
const MAIN = () => ({
  id: 'scene_main', name: 'Main', canvas: { w: 1080, h: 1920 },
  widgets: [
    widget('w_alerts', 'alerts', 'Alerts', { x: 60, y: 180, w: 860, h: 260 }),
    widget('w_goal', 'goal', 'Follower goal', { x: 60, y: 60, w: 860, h: 100 }),
    widget('w_top', 'leaderboard', 'Top supporters', { x: 60, y: 470, w: 520, h: 260 }),
    widget('w_stage', 'stage', 'Action stage', { x: 120, y: 700, w: 800, h: 660 }),
  ],
});
const configWith = (scenes, activeSceneId = scenes[0]?.id ?? '') => ({
  version: 1, token: world.eventBridge.token(), lang: 'en', activeSceneId, actions: [], media: [], scenes,
});

async function openScreen(screen, { scenes = [MAIN()], mode = 'advanced', viewport } = {}) {
  const s = await world.open('/', {
    viewport,
    storage: { ...SIGNED_IN, 'zolvex.streamtools.mode.v1': mode, 'zolvex.streamtools.screen.v1': screen },
  });
  world.eventBridge.setConfig(configWith(scenes));
  await s.page.locator('[data-nav="tools"]').click();
  await s.page.locator(`[data-screen-${screen}]`).waitFor();
  return s;
}
/** The configuration the page saved last, once a save after `count` saves arrived. */
async function savedAfter(count) {
  await world.eventBridge.waitFor('/overlay/config', 0);
  const puts = () => world.eventBridge.requests('/overlay/config').filter((r) => r.method === 'PUT');
  const deadline = Date.now() + 10_000;
  while (puts().length <= count) {
    if (Date.now() > deadline) throw new Error('no save arrived');
    await new Promise((r) => setTimeout(r, 50));
  }
  return puts().at(-1).body;
}
const saves = () => world.eventBridge.requests('/overlay/config').filter((r) => r.method === 'PUT').length;

describe('the widgets screen', () => {
  it('adds a goal below the four widgets, opened at its rect, and removes one on a second press', async () => {
    const s = await openScreen('widgets');
    try {
      const page = s.page;
      await page.getByText('Switch a piece on or off. Open one to change what it says and how it looks, or press Position it to move it.').waitFor();
      assert.equal(await page.locator('[data-widget-card]').count(), 4);
      await page.getByRole('switch', { name: 'Show on stream — Top supporters' }).waitFor();
      await page.getByRole('button', { name: 'Add a widget' }).click();
      assert.equal(await page.getByRole('group', { name: 'Add a widget' }).getByRole('button').count(), 9, 'all nine in advanced mode');
      const before = saves();
      await page.getByRole('group', { name: 'Add a widget' }).getByRole('button', { name: 'Goal' }).click();
      const editor = page.locator('[data-widget-editor^="w_goal_"]');
      await editor.waitFor();
      assert.deepEqual(
        await Promise.all(['From the left', 'From the top', 'Width', 'Height'].map((label) => editor.getByLabel(label, { exact: true }).inputValue())),
        ['80', '240', '520', '200'],
      );
      assert.deepEqual(await editor.getByLabel('Progress style').locator('option').allTextContents(), ['Bar with a lit edge', 'Ten blocks', 'Dial', 'Plain bar']);
      const saved = await savedAfter(before);
      const added = saved.scenes[0].widgets.at(-1);
      assert.match(added.id, /^w_goal_[0-9a-z]+$/);
      assert.deepEqual([added.name, added.enabled, added.rect], ['', true, { x: 80, y: 240, w: 520, h: 200 }]);
      await s.shot('widgets-added-goal');

      const remove = page.getByRole('button', { name: 'Remove Top supporters' });
      await remove.click();
      await page.getByRole('button', { name: 'Click again to remove' }).waitFor();
      await page.getByText('Switch a piece on or off.', { exact: false }).click();
      await page.getByRole('button', { name: 'Remove Top supporters' }).waitFor();
      await page.getByRole('button', { name: 'Remove Top supporters' }).click();
      await page.getByRole('button', { name: 'Click again to remove' }).click();
      await page.locator('[data-widget-card="w_top"]').waitFor({ state: 'detached' });
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('basic mode offers four kinds; a half-typed colour is marked and the old colour kept', async () => {
    const s = await openScreen('widgets', { mode: 'basic' });
    try {
      const page = s.page;
      await page.getByRole('button', { name: 'Add a widget' }).click();
      assert.deepEqual(await page.getByRole('group', { name: 'Add a widget' }).getByRole('button').allTextContents(),
        ['notifications_activeAlerts', 'flagGoal', 'leaderboardLeaderboard', 'movieAction stage']);
      await page.getByRole('button', { name: 'Add a widget' }).click();
      await page.locator('[data-widget-card="w_alerts"]').getByRole('button', { expanded: false }).first().click();
      const editor = page.locator('[data-widget-editor="w_alerts"]');
      await editor.getByText('Position and size').waitFor({ state: 'detached' });
      const accent = editor.getByRole('textbox', { name: 'Accent colour', exact: true });
      await accent.fill('#12ab');
      assert.equal(await accent.getAttribute('aria-invalid'), 'true');
      await accent.scrollIntoViewIfNeeded();
      await s.shot('widgets-colour-invalid');
      await editor.getByRole('button', { name: 'Glow' }).click();
      const saved = await savedAfter(0);
      assert.deepEqual([saved.scenes[0].widgets[0].settings.accent, saved.scenes[0].widgets[0].settings.theme], ['#ff2d55', 'glow']);
      assert.equal(await accent.inputValue(), '#ff2d55', 'leaving shows the stored colour');
      await accent.fill('#12AB34');
      await editor.getByLabel('Text size', { exact: true }).fill('500');
      await editor.getByLabel('Show for (seconds)').click();
      await editor.getByLabel('Show for (seconds)').fill('2.5');
      await editor.getByLabel('Sound', { exact: true }).selectOption({ label: 'None' });
      await accent.click();
      await assertEventually(async () => {
        const last = world.eventBridge.requests('/overlay/config').filter((r) => r.method === 'PUT').at(-1).body.scenes[0].widgets[0].settings;
        return last.accent === '#12ab34' && last.fontSize === 120 && last.durationMs === 2500 && last.soundId === null;
      });
      assert.equal(await editor.getByLabel('Text size', { exact: true }).inputValue(), '120');
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});

async function assertEventually(check, ms = 10_000) {
  const deadline = Date.now() + ms;
  for (;;) {
    try {
      if (await check()) return;
    } catch {
      // not there yet
    }
    if (Date.now() > deadline) throw new Error('never came true');
    await new Promise((r) => setTimeout(r, 50));
  }
}
