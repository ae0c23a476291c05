// CTest timeout: 120
// The signed-in window at rest, in Chromium: the only endless animation that runs is the
// stage's stepped drift (the status dots ping and breathe a few times, then stand still),
// and nothing at all moves while the page is hidden, until it shows again. Every screen a
// signed-in user rests on comes to rest once it has loaded (a spinner runs only while
// something is on its way), and the spinners and pulses that do run step a few times a
// second instead of every frame.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { HAPPY_ROUTES, CONNECTED, SESSION_MEMBER } from './support/fake-creator.mjs';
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
  ...(a.transitionProperty !== undefined && { transition: a.transitionProperty }),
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

/**
 * Waits until no endless animation but the drift runs (a screen still loading may spin) and
 * the press's own short transitions (a hover, the sidebar's highlight) have ended.
 */
async function comesToRest(page, what) {
  const until = Date.now() + 15_000;
  let running = [];
  for (;;) {
    const list = await animations(page);
    running = [...endlessBesidesDrift(list), ...list.filter((a) => a.transition && a.state === 'running')];
    if (running.length === 0) return;
    if (Date.now() > until) assert.fail(`${what}: still running ${JSON.stringify(running)}`);
    await page.waitForTimeout(100);
  }
}

/** The screen at rest runs nothing endless but the drift, and nothing while hidden. */
async function restsOn(page, what) {
  await comesToRest(page, what);
  await checkAtRestAndHidden(page, what);
}

const OVERLAY_OPEN = { '/overlay/state': { json: { clients: 1, totals: {}, startedAt: 0, resumed: null } } };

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

  it('comes to rest on the library, the games, a game\'s page and the settings', async () => {
    const s = await world.open('/', { storage: SIGNED_IN, eventBridge: OVERLAY_OPEN });
    try {
      const { page } = s;
      await page.getByTestId('live-pill').waitFor();
      const screens = [
        ['library', async () => { await page.locator('[data-nav="library"]').click(); await page.getByRole('group', { name: 'Library' }).waitFor(); }],
        ['games', async () => { await page.locator('[data-nav="games"]').click(); await page.locator('.zl-card').first().waitFor(); }],
        ['a game\'s page', async () => { await page.locator('.zl-card').first().click(); await page.locator('[data-detail="screen"]').waitFor(); }],
        ['settings', async () => { await page.locator('[data-nav="settings"]').click(); await page.locator('nav[aria-label]').last().waitFor(); }],
      ];
      for (const [what, open] of screens) {
        await open();
        await restsOn(page, what);
      }
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('comes to rest on the creator home', async () => {
    const s = await world.open('/', {
      storage: { ...SIGNED_IN, 'zolvex.session.v1': SESSION_MEMBER },
      eventBridge: OVERLAY_OPEN,
      creator: { connect: { value: CONNECTED }, routes: HAPPY_ROUTES },
    });
    try {
      const { page } = s;
      await page.locator('[data-nav="creator"]').click();
      await page.getByText('Hey Lina Haddad').waitFor();
      await restsOn(page, 'creator home');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('comes to rest on every stream-tools screen, the bridge connected and quiet', async () => {
    const s = await world.open('/', {
      storage: { ...SIGNED_IN, 'zolvex.streamtools.mode.v1': 'advanced' },
      eventBridge: OVERLAY_OPEN,
    });
    try {
      const { page } = s;
      await page.locator('[data-nav="tools"]').click();
      await page.locator('[data-feed-connected="1"]').waitFor();
      await page.locator('[data-overlay-clients="1"]').waitFor();
      const tabs = page.locator('[data-frame="header"] [role="tab"]');
      const names = await tabs.allTextContents();
      assert.ok(names.length > 5, `the advanced tabs: ${names.join(', ')}`);
      for (let i = 0; i < names.length; i++) {
        await tabs.nth(i).click();
        await page.locator('[data-frame="header"] [role="tab"][aria-selected="true"]').nth(0).filter({ hasText: names[i] }).waitFor();
        await restsOn(page, `stream tools, ${names[i]}`);
      }
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});

describe('the spinners and pulses', () => {
  // Each with the animation its screens give it (a busy button's spinner, an active queue
  // row's pulse): over one cycle it shows only a few distinct looks, one per step.
  for (const [what, animation, property, most] of [
    ['a spinner', 'zl-spin 900ms linear infinite', 'transform', 8],
    ['a pulse', 'zl-pulse 1.6s ease-in-out infinite', 'opacity', 12],
  ]) {
    it(`${what} takes at most ${most} looks a cycle`, async () => {
      const s = await world.open('/', { storage: SIGNED_IN, eventBridge: OVERLAY_OPEN });
      try {
        const { page } = s;
        await page.getByTestId('live-pill').waitFor();
        const looks = await page.evaluate(([style, name]) => {
          const mark = document.createElement('span');
          mark.style.cssText = `display: inline-block; width: 10px; height: 10px; animation: ${style}`;
          document.body.append(mark);
          const [played] = mark.getAnimations();
          played.pause();
          const seen = new Set();
          const cycle = played.effect.getComputedTiming().duration;
          for (let t = 0; t < cycle; t += 5) {
            played.currentTime = t;
            seen.add(getComputedStyle(mark)[name]);
          }
          mark.remove();
          return seen.size;
        }, [animation, property]);
        assert.ok(looks > 1 && looks <= most, `${what}: ${looks} looks a cycle`);
        s.assertClean();
      } finally {
        await s.close();
      }
    });
  }

  it('stand still while out of the window\'s view', async () => {
    const s = await world.open('/', { storage: SIGNED_IN, eventBridge: OVERLAY_OPEN });
    try {
      const { page } = s;
      await page.getByTestId('live-pill').waitFor();
      // The mark the page puts on a spinner out of view, on one with the screens' own style.
      const states = await page.evaluate(() => {
        const mark = document.createElement('span');
        mark.style.animation = 'zl-spin 900ms linear infinite';
        document.body.append(mark);
        const [played] = mark.getAnimations();
        const shown = played.playState;
        mark.setAttribute('data-zl-offscreen', '');
        const away = mark.getAnimations()[0].playState;
        mark.removeAttribute('data-zl-offscreen');
        const back = mark.getAnimations()[0].playState;
        mark.remove();
        return [shown, away, back];
      });
      assert.deepEqual(states, ['running', 'paused', 'running']);
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});
