// CTest timeout: 600
// The widgets and scenes screens against the fake event bridge: a widget added where it
// belongs, a colour typed half-way, a copied scene, a snapped drag, a canvas that changes
// shape, and deleting scenes.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { SIGNED_IN } from './support/signed-in.mjs';
import { join } from 'node:path';
import { ARTIFACTS, startWorld } from './support/world.mjs';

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

async function openScreen(screen, { scenes = [MAIN()], mode = 'advanced', viewport, lang = 'en' } = {}) {
  const s = await world.open('/', {
    viewport,
    storage: { ...SIGNED_IN, 'zolvex.lang.v1': lang, 'zolvex.streamtools.mode.v1': mode, 'zolvex.streamtools.screen.v1': screen },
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

describe('the scenes screen', () => {
  it('"New scene" makes "Main 2" active with copied widgets; delete asks "Delete?" and the only scene offers none', async () => {
    const s = await openScreen('scenes');
    try {
      const page = s.page;
      await page.getByText('Pick a box to change what it says and how it looks.').or(page.locator('[data-widget-editor]')).first().waitFor();
      assert.equal(await page.getByRole('button', { name: /^Delete the scene/ }).count(), 0, 'the only scene offers no delete');
      const before = saves();
      await page.getByRole('button', { name: 'New scene' }).click();
      await page.getByRole('button', { name: 'Main 2', pressed: true }).waitFor();
      await page.getByText('The link below always shows the scene you have selected here — switch, and OBS switches with you. No second Browser Source needed.').waitFor();
      const saved = await savedAfter(before);
      const copy = saved.scenes[1];
      assert.equal(saved.activeSceneId, copy.id);
      assert.match(copy.id, /^scene_[0-9a-z]+$/);
      assert.deepEqual(copy.widgets.map((w) => w.id), ['w_alerts', 'w_goal', 'w_top', 'w_stage'].map((id, i) => `${id}_${copy.id}_${i}`));
      await page.locator(`[data-widget-editor="w_alerts_${copy.id}_0"]`).waitFor();
      await s.shot('scenes-new-scene');

      await page.getByRole('button', { name: 'Delete the scene Main 2' }).click();
      await page.getByRole('button', { name: 'Delete?' }).waitFor();
      await page.getByText('Press again to delete this scene and everything on it').waitFor();
      // A plain picture: the question lasts 6 s, too short for the accessibility pass too.
      await page.screenshot({ path: join(ARTIFACTS, 'scenes-delete-ask.png') });
      await page.getByRole('button', { name: 'Delete?' }).click();
      await page.getByRole('button', { name: 'Main', exact: true, pressed: true }).waitFor();
      await page.locator('[data-scene]').nth(1).waitFor({ state: 'detached' });
      assert.equal(await page.getByRole('button', { name: /^Delete the scene/ }).count(), 0);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('a snapped drag moves in steps of 10; "Landscape" rescales the widgets and the strips go', async () => {
    const s = await openScreen('scenes', { viewport: { width: 1400, height: 1000 } });
    try {
      const page = s.page;
      const canvas = page.locator('[data-canvas]');
      await canvas.waitFor();
      assert.equal(await page.locator('[data-safe-strip]').count(), 2, 'the strips on a portrait canvas');
      const area = await canvas.boundingBox();
      const scale = area.width / 1080;
      const goal = await page.locator('[data-canvas-box="w_goal"]').boundingBox();
      const from = { x: goal.x + 20, y: goal.y + goal.height / 2 };
      const before = saves();
      await page.mouse.move(from.x, from.y);
      await page.mouse.down();
      for (const units of [13, 26, 37]) await page.mouse.move(from.x + units * scale, from.y + 4 * scale);
      await page.mouse.up();
      await page.locator('[data-canvas-box="w_goal"][aria-pressed="true"]').waitFor();
      await page.locator('[data-resize-handle]').waitFor();
      await s.shot('scenes-dragged');
      const moved = (await savedAfter(before)).scenes[0].widgets.find((w) => w.id === 'w_goal').rect;
      assert.deepEqual(moved, { x: 100, y: 60, w: 860, h: 100 });

      const next = saves();
      await page.getByRole('button', { name: /^Landscape/ }).click();
      await page.getByRole('button', { name: /^Landscape/, pressed: true }).waitFor();
      assert.equal(await page.locator('[data-safe-strip]').count(), 0, 'no strips on a landscape canvas');
      const saved = (await savedAfter(next)).scenes[0];
      assert.deepEqual(saved.canvas, { w: 1920, h: 1080 });
      assert.deepEqual(saved.widgets.find((w) => w.id === 'w_alerts').rect, { x: 107, y: 101, w: 860, h: 260 });
      await s.shot('scenes-landscape');

      const width = page.getByLabel('Canvas width');
      await width.fill('');
      await width.press('Enter');
      assert.equal(await width.inputValue(), '1920', 'no number keeps the old width');
      await width.fill('1280');
      await page.getByLabel('Canvas height').fill('720');
      await page.getByLabel('Canvas height').press('Enter');
      await page.getByRole('button', { name: /^Stream/, pressed: true }).waitFor();
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});

describe('the canvas in use', () => {
  it('the Undo arrow turns back along the reading direction: mirrored in Arabic, as drawn in English', async () => {
    for (const [lang, widthLabel, transform] of [['en', 'Canvas width', 'none'], ['ar', 'عرض اللوحة', 'matrix(-1, 0, 0, 1, 0, 0)']]) {
      const s = await openScreen('scenes', { lang });
      try {
        const width = s.page.getByLabel(widthLabel);
        await width.fill('1200');
        await width.press('Enter');
        const arrow = s.page.locator('[data-screen-scenes] .zl-icon', { hasText: /^undo$/ });
        await arrow.waitFor();
        assert.equal(await arrow.evaluate((icon) => getComputedStyle(icon).transform), transform, lang);
        await s.shot(`scenes-canvas-undo-${lang}`);
        s.assertClean();
      } finally {
        await s.close();
      }
    }
  });

  it('fits a 1440 × 900 window; a size that shrinks pieces asks first, and Undo brings back the canvas and every rect', async () => {
    const s = await openScreen('scenes', { viewport: { width: 1440, height: 900 } });
    try {
      const page = s.page;
      const canvas = page.locator('[data-canvas]');
      await canvas.waitFor();
      const area = await canvas.boundingBox();
      assert.ok(area.y + area.height <= 900, `the portrait canvas ends at ${area.y + area.height}, inside the window`);

      const before = saves();
      const width = page.getByLabel('Canvas width');
      await width.fill('5');
      await width.press('Tab');
      await page.getByLabel('Canvas height').fill('5');
      await page.getByLabel('Canvas height').press('Enter');
      await page.getByRole('status').getByText('This shrinks 4 pieces to fit. Press again to go ahead.').waitFor();
      await s.shot('scenes-canvas-asks');
      assert.equal(saves(), before, 'nothing is saved before the second press');
      await page.getByLabel('Canvas height').press('Enter');
      const shrunk = (await savedAfter(before)).scenes[0];
      assert.deepEqual(shrunk.canvas, { w: 16, h: 16 });
      assert.ok(shrunk.widgets.every((w) => w.rect.w <= 16 && w.rect.h <= 16));
      assert.equal(await page.getByRole('status').filter({ hasText: 'This shrinks' }).count(), 0);

      const next = saves();
      await page.getByRole('button', { name: /Undo$/ }).click();
      const undone = (await savedAfter(next)).scenes[0];
      assert.deepEqual(undone.canvas, { w: 1080, h: 1920 });
      assert.deepEqual(undone.widgets.map((w) => [w.id, w.rect]), MAIN().widgets.map((w) => [w.id, w.rect]));
      await page.getByRole('button', { name: /^Portrait/, pressed: true }).waitFor();
      assert.equal(await page.getByRole('button', { name: /Undo$/ }).count(), 0);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('a drag past the edge selects nothing; a small box keeps most of it clear of its handle and names itself', async () => {
    const small = { ...MAIN(), widgets: [widget('w_tiny', 'goal', 'Tiny goal', { x: 300, y: 300, w: 60, h: 40 }), ...MAIN().widgets.slice(0, 1)] };
    const s = await openScreen('scenes', { scenes: [small], viewport: { width: 1440, height: 900 } });
    try {
      const page = s.page;
      const tiny = page.locator('[data-canvas-box="w_tiny"]');
      assert.equal(await tiny.getAttribute('title'), 'Tiny goal');
      const box = await tiny.boundingBox();
      await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
      await page.mouse.down();
      for (const step of [1, 2, 3]) await page.mouse.move(box.x + step * 500, box.y + step * 300);
      assert.equal(await page.evaluate(() => String(window.getSelection())), '', 'no text selected during the drag');
      await page.mouse.up();
      await page.locator('[data-canvas-box="w_tiny"][aria-pressed="true"]').waitFor();
      const after = await tiny.boundingBox();
      const handle = await page.locator('[data-resize-handle]').boundingBox();
      const overlapW = Math.max(0, Math.min(after.x + after.width, handle.x + handle.width) - Math.max(after.x, handle.x));
      const overlapH = Math.max(0, Math.min(after.y + after.height, handle.y + handle.height) - Math.max(after.y, handle.y));
      assert.ok(overlapW * overlapH <= 0.25 * after.width * after.height, `the handle covers ${overlapW * overlapH} of ${after.width * after.height} px²`);
      await s.shot('scenes-small-box');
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
