// The main window from start to the application: gate, sign-in, the LIVE key reaching
// the bridge, the onboarding, the update chip in the title bar and the LIVE block in the sidebar.
// CTest timeout: 120
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { BACKEND_PATHS } from './support/fake-backend.mjs';
import { startWorld } from './support/world.mjs';

let world;
before(async () => {
  world = await startWorld({ eventBridge: true });
});
after(async () => {
  await world?.close();
});

describe('the application after sign-in', () => {
  it('after an e-mail sign-in with autoBridge off: the LIVE key reaches the bridge, then the onboarding, the chip and the LIVE block', async () => {
    const s = await world.open('/', {
      clock: true,
      storage: { 'zolvex.legal.accepted.v1': '2026-08-16', 'zolvex.settings.v1': { autoBridge: false } },
      bridge: { 'plugin:app|version': { value: '0.8.15' }, 'plugin:updater|check': { value: null }, event_bridge_status: { value: false } },
    });
    try {
      await s.page.getByText('Play with your LIVE audience').waitFor();
      await s.page.getByRole('button', { name: 'Email account' }).click();
      await s.page.getByLabel('Email', { exact: true }).fill('creator@example.test');
      await s.page.getByLabel('Password', { exact: true }).fill('long-enough-password');
      await s.page.getByRole('button', { name: 'Sign in', exact: true }).click();

      await s.page.getByText('Welcome to Zolvex').waitFor();
      await world.backend.waitFor(BACKEND_PATHS.liveKey, 1);
      await s.page.waitForFunction(() => window.__fakeBridge.calls.some((c) => c.cmd === 'restart_event_bridge'));
      const liveKeyBodies = world.backend.requests(BACKEND_PATHS.liveKey).filter((r) => r.method === 'POST').map((r) => r.body);
      assert.deepEqual(liveKeyBodies, [{ sessionToken: 'email-session-token' }]);
      assert.deepEqual((await s.calls('restart_event_bridge')).map((c) => c.args), [{ tiktokKey: 'fake-live-key', tiktokUsername: 'fakecreator' }]);
      await s.page.getByRole('dialog').getByText('Gift events drive gameplay').waitFor();
      await s.shot('signed-in-onboarding');

      await s.page.getByRole('button', { name: 'Continue' }).click();
      await s.page.getByRole('button', { name: 'Continue' }).click();
      await s.page.clock.runFor(2_480);
      await s.page.getByRole('button', { name: 'Finish' }).click();

      await s.page.locator('[data-frame="title-bar"]').getByRole('button', { name: 'v0.8.15 · Zolvex is up to date' }).waitFor();
      await s.page.locator('[data-frame="sidebar"]').getByRole('button', { name: /LIVE Services/ }).waitFor();
      await s.page.clock.runFor(30_000);
      assert.equal((await s.calls('event_bridge_status')).length, 0);
      assert.equal((await s.calls('ensure_event_bridge_running')).length, 0);
      assert.ok((await s.calls('live_status')).length >= 4);
      await s.shot('signed-in-services');
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});
