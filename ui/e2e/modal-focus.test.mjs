// CTest timeout: 180
// The keyboard in the modal layers: the onboarding, the notifications and the install
// question (the confirmation dialog) take the focus when they open, keep Tab inside, close
// on Escape where they can be closed and give the focus back; the focus ring shows.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { card, openGames } from './support/games-screens.mjs';
import { SIGNED_IN } from './support/signed-in.mjs';
import { startWorld } from './support/world.mjs';

let world;
before(async () => {
  world = await startWorld({ eventBridge: true });
});
after(async () => {
  await world?.close();
});

/** The focused element: its text or label, whether it is inside `selector`, and whether its ring shows. */
const focused = (s, selector) => s.page.evaluate((inside) => {
  const element = document.activeElement;
  const style = getComputedStyle(element);
  return {
    name: element.getAttribute('aria-label') || element.textContent.trim(),
    inside: element.closest(inside) !== null,
    ring: style.outlineStyle !== 'none' || style.boxShadow !== 'none',
  };
}, selector);

/** Presses Tab (or Shift+Tab) `count` times; answers where the focus was after each press. */
async function tabRound(s, selector, count, key = 'Tab') {
  const stops = [];
  for (let i = 0; i < count; i += 1) {
    await s.page.keyboard.press(key);
    stops.push(await focused(s, selector));
  }
  return stops;
}

describe('the modal layers', () => {
  it('the onboarding: focus on its button, Tab stays inside with the ring showing, Enter presses it, Escape does not close it', async () => {
    const s = await world.harness('Onboarding', {}, { clock: true });
    const dialog = '[role="dialog"]';
    try {
      await s.page.getByText('Welcome to Zolvex').waitFor();
      assert.deepEqual(await focused(s, dialog), { name: 'Continue', inside: true, ring: true });
      await s.page.keyboard.press('Escape');
      await s.page.keyboard.press('Enter');
      await s.page.getByText('How games install').waitFor();

      const stops = await tabRound(s, dialog, 4);
      assert.deepEqual(stops.map((stop) => stop.name), [
        'Keep games automatically updated', 'Launch Zolvex when your computer starts', 'Continue', 'Keep games automatically updated',
      ]);
      assert.ok(stops.every((stop) => stop.inside && stop.ring), JSON.stringify(stops));
      assert.deepEqual((await tabRound(s, dialog, 1, 'Shift+Tab')).map((stop) => stop.name), ['Continue']);
      await s.shot('onboarding-2-focus');

      // On a switch Enter is the switch's own; elsewhere in the layer it presses Continue.
      await s.page.keyboard.press('Tab');
      await s.page.keyboard.press('Enter');
      await s.page.getByText('How games install').waitFor();
      await s.page.getByRole('dialog').click({ position: { x: 5, y: 5 } });
      assert.equal((await focused(s, dialog)).inside, true);
      await s.page.keyboard.press('Enter');
      await s.page.getByText('Quick system check').waitFor();

      // Finish waits for the checks: Enter does nothing until then, and the focus stays inside.
      await s.page.keyboard.press('Enter');
      await s.page.clock.runFor(1000);
      assert.equal((await focused(s, dialog)).inside, true);
      await s.page.clock.runFor(2000);
      // The last tick's render can come a moment after the clock moved on a loaded machine.
      await s.page.getByRole('dialog').locator('.zl-btn-primary:enabled').waitFor();
      await s.page.keyboard.press('Enter');
      await s.page.getByText('Quick system check').waitFor({ state: 'detached' });
      assert.equal(await s.stored('zolvex.onboarded.v1'), 1);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('the notifications: opened from the bell by the keyboard, Tab stays inside, Escape closes and the bell has the focus again', async () => {
    const s = await world.open('/', { storage: SIGNED_IN });
    const centre = '[data-frame="notification-centre"]';
    try {
      const bell = s.page.getByRole('button', { name: 'Notifications' });
      await bell.focus();
      await s.page.keyboard.press('Enter');
      await s.page.getByText('Nothing here yet').waitFor();
      assert.deepEqual(await focused(s, centre), { name: 'Mark all read', inside: true, ring: true });
      const stops = await tabRound(s, centre, 3);
      assert.ok(stops.every((stop) => stop.inside && stop.name === 'Mark all read'), JSON.stringify(stops));
      await s.page.keyboard.press('Escape');
      await s.page.locator(centre).waitFor({ state: 'detached' });
      assert.deepEqual(await focused(s, 'header'), { name: 'Notifications', inside: true, ring: true });
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('the install question: focus inside on open, Tab stays inside, Escape closes and the Install button has the focus again', async () => {
    const s = await openGames(world, { page: 'games', bridge: { install_game: { hold: true } } });
    const dialog = '[role="dialog"]';
    try {
      const install = card(s, 'Orbit Party').getByRole('button', { name: 'Install' });
      await install.focus();
      await s.page.keyboard.press('Enter');
      await s.page.getByRole('dialog').getByText('Install Orbit Party?').waitFor();
      assert.equal((await focused(s, dialog)).inside, true);
      const stops = await tabRound(s, dialog, 6);
      assert.ok(stops.every((stop) => stop.inside && stop.ring), JSON.stringify(stops));
      await s.shot('downloads-question-focus');
      await s.page.keyboard.press('Escape');
      await s.page.getByRole('dialog').waitFor({ state: 'detached' });
      const back = await focused(s, '.zl-card');
      assert.equal(back.name, 'Install');
      assert.equal(back.inside, true);
      assert.deepEqual(await s.calls('install_game'), []);
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});
