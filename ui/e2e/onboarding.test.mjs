// The three-step onboarding shown once after the first sign-in.
// CTest timeout: 120
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { startWorld } from './support/world.mjs';

let world;
before(async () => {
  world = await startWorld();
});
after(async () => {
  await world?.close();
});

const checks = (s) => s.page.locator('li[data-check]').evaluateAll((rows) => rows.map((r) => r.dataset.check));

describe('the onboarding', () => {
  it('steps through, writes the switches at once, ticks the checks and finishes for good', async () => {
    const s = await world.harness('Onboarding', {}, { clock: true });
    try {
      await s.page.getByText('Welcome to Zolvex').waitFor();
      await s.shot('onboarding-1');
      await s.page.getByRole('button', { name: 'Continue' }).click();

      await s.page.getByText('How games install').waitFor();
      const autoGame = s.page.getByRole('switch', { name: 'Keep games automatically updated' });
      assert.equal(await autoGame.getAttribute('aria-checked'), 'true');
      await autoGame.click();
      assert.equal(await autoGame.getAttribute('aria-checked'), 'false');
      await s.page.waitForFunction(() => JSON.parse(localStorage.getItem('zolvex.settings.v1')).autoGame === false);
      assert.equal((await s.stored('zolvex.settings.v1')).autostart, true);
      // Nothing is registered to start at login before the switch was shown and passed.
      const startup = s.page.getByRole('switch', { name: 'Launch Zolvex when your computer starts' });
      await startup.waitFor();
      await s.shot('onboarding-2');
      await startup.click();
      await startup.click();
      assert.deepEqual(await s.calls('set_autostart'), []);
      assert.deepEqual(await s.calls('get_autostart'), []);
      await s.page.getByRole('button', { name: 'Continue' }).click();
      await s.page.waitForFunction(() => window.__fakeBridge.calls.some((c) => c.cmd === 'set_autostart'));
      assert.deepEqual((await s.calls('set_autostart')).map((c) => c.args), [{ enabled: true, startMinimized: false }]);

      await s.page.getByText('Quick system check').waitFor();
      const finish = s.page.getByRole('button', { name: 'Finish' });
      assert.deepEqual(await checks(s), ['running', 'waiting', 'waiting', 'waiting']);
      await s.page.clock.runFor(620);
      assert.deepEqual(await checks(s), ['done', 'running', 'waiting', 'waiting']);
      await s.shot('onboarding-3');
      await s.page.clock.runFor(2_479 - 620);
      assert.equal(await finish.isDisabled(), true);
      await s.page.clock.runFor(1);
      assert.deepEqual(await checks(s), ['done', 'done', 'done', 'done']);
      assert.equal(await finish.isEnabled(), true);
      const dots = await s.page.locator('[aria-hidden="true"] > span').count();
      assert.equal(dots, 3);
      await finish.click();
      await s.page.getByText('Quick system check').waitFor({ state: 'detached' });
      assert.equal(await s.stored('zolvex.onboarded.v1'), 1);

      await s.page.reload();
      await s.page.locator('#root').waitFor({ state: 'attached' });
      await s.page.waitForFunction(() => window.__harness?.mounted === 'Onboarding');
      assert.equal(await s.page.getByText('Welcome to Zolvex').count(), 0);
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});
