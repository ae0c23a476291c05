// CTest timeout: 120
// The signed-in window at rest, in Chromium: the only endless animation that runs is the
// stage's stepped drift (the status dots ping and breathe a few times, then stand still),
// and nothing at all moves while the page is hidden, until it shows again.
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

/** The page's animations: name, whether it is endless, and its play state. */
const animations = (page) => page.evaluate(() => document.getAnimations().map((a) => ({
  name: a.animationName ?? a.id,
  endless: a.effect.getComputedTiming().iterations === Infinity,
  state: a.playState,
})));

/** Tells the page it is hidden (minimised or in the tray) or shown again. */
const setHidden = (page, hidden) => page.evaluate((on) => {
  Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (on ? 'hidden' : 'visible') });
  document.dispatchEvent(new Event('visibilitychange'));
}, hidden);

/** Endless animations that run, other than the stage's drift. */
const endlessBesidesDrift = (list) => list.filter((a) => a.endless && a.state === 'running' && a.name !== 'zl-drift');

async function checkAtRestAndHidden(page, what) {
  const shown = await animations(page);
  assert.deepEqual(endlessBesidesDrift(shown), [], `${what}: endless animations at rest`);
  assert.ok(shown.some((a) => a.name === 'zl-drift' && a.state === 'running'), `${what}: the drift runs while shown`);
  await setHidden(page, true);
  assert.deepEqual((await animations(page)).filter((a) => a.state === 'running'), [], `${what}: running while hidden`);
  await setHidden(page, false);
  assert.ok((await animations(page)).some((a) => a.name === 'zl-drift' && a.state === 'running'), `${what}: the drift goes on when shown`);
}

describe('the window at rest', () => {
  it('runs no endless animation but the drift on the home and the stream tools, and none while hidden', async () => {
    const s = await world.open('/', {
      storage: SIGNED_IN,
      eventBridge: { '/overlay/state': { json: { clients: 1, totals: {}, startedAt: 0, resumed: null } } },
    });
    try {
      const { page } = s;
      await page.getByTestId('live-pill').waitFor();
      const ping = await page.$eval('.zl-dot-live', (dot) => {
        const style = getComputedStyle(dot, '::after');
        return [style.animationName, style.animationIterationCount];
      });
      assert.deepEqual(ping, ['zl-ping', '3']);
      await checkAtRestAndHidden(page, 'home');

      await page.locator('[data-nav="tools"]').click();
      await page.locator('[data-feed-connected="1"]').waitFor();
      await page.locator('[data-overlay-clients="1"]').waitFor();
      await checkAtRestAndHidden(page, 'stream tools');
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});
