// The LIVE services supervision: the status block, the side panel, the reconnect
// action and the keep-alive, with the page's timers on Playwright's clock.
// CTest timeout: 180
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { BACKEND_PATHS } from './support/fake-backend.mjs';
import { startWorld } from './support/world.mjs';

const SESSION = {
  method: 'email', tier: 'none', displayName: 'Test Creator', email: 'creator@example.test', avatarUrl: null,
  sessionToken: 'tok-live-1', signedInAt: '2026-12-16T10:00:00.000Z', tiktokUsername: 'fakecreator', tiktokNickname: null, tiktokAvatarUrl: null,
};
const ACCOUNT = { tiktokKey: 'fake-live-key', tiktokUsername: 'fakecreator' };
const REAL_ROOM = { providerId: 'tiktok', provider: { state: 'connected', roomId: 'zolvexroom' }, connectedGames: 1, pipeline: { received: 42 } };
const NEED_TIKTOK = 'Add your TikTok username in Settings to connect your LIVE.';

const status = (value) => ({ value });
const lineColour = (s) => s.page.locator('.zl-live-line').evaluate((el) => getComputedStyle(el).color);
const toast = (s, text) => s.page.getByRole('status').getByText(text, { exact: true }).waitFor();

let world;
before(async () => {
  world = await startWorld();
});
after(async () => {
  await world?.close();
});

describe('the LIVE status block', () => {
  it('follows the status: no status, connecting, and the development room', async () => {
    const s = await world.harness('LiveServices', {}, { clock: true, bridge: { live_status: { reject: 'The event bridge did not answer.' } } });
    try {
      await s.page.getByText('Need attention').waitFor();
      assert.equal(await s.page.getByRole('button', { name: 'LIVE Services Need attention' }).count(), 1);
      assert.equal(await lineColour(s), 'rgb(196, 57, 47)');
      await s.shot('live-attention');

      await s.script('live_status', status({ providerId: 'tiktok', provider: { state: 'connecting', roomId: 'r1' } }));
      await s.page.clock.runFor(10_000);
      await s.page.getByText('Reconnecting').waitFor();
      assert.equal(await lineColour(s), 'rgb(224, 169, 60)');
      await s.shot('live-degraded');

      await s.script('live_status', status({ providerId: 'tiktok', provider: { state: 'connected', roomId: 'dev-room' } }));
      await s.page.clock.runFor(10_000);
      await s.page.getByText('LIVE Services Ready').waitFor();
      assert.equal(await lineColour(s), 'rgb(63, 191, 127)');
      await s.page.getByText('LIVE Services Ready').click();
      const panel = s.page.getByRole('dialog', { name: 'Zolvex LIVE Services' });
      await panel.getByText('Not connected - sign in and go live').waitFor();
      const rows = await panel.locator('li').evaluateAll((items) => items.map((li) => [li.innerText.replace(/\s*\n\s*/g, ' | '), li.dataset.ok]));
      assert.deepEqual(rows, [
        ['Event Bridge | Running on ports 21210/21211', 'true'],
        ['TikTok LIVE connection | Not connected - sign in and go live', 'false'],
        ['Game connection | Idle', 'true'],
        ['Events received | 0', 'false'],
      ]);
      await s.shot('live-panel-dev-room');
      assert.equal((await s.calls('live_status')).length, 3);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('outside the desktop app: no status, "Need attention", and nothing to keep alive', async () => {
    const s = await world.harness('LiveServices', {}, { noBridge: true, storage: { 'zolvex.session.v1': SESSION } });
    try {
      await s.page.getByText('Need attention').waitFor();
      await s.page.getByText('Need attention').click();
      await s.page.getByRole('dialog', { name: 'Zolvex LIVE Services' }).getByText('Not running').waitFor();
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('the panel opens on a press, shows a real room, and its backdrop closes it', async () => {
    const s = await world.harness('LiveServices', {}, { clock: true, bridge: { live_status: status(REAL_ROOM) } });
    try {
      await s.page.getByText('LIVE Services Ready').click();
      const panel = s.page.getByRole('dialog', { name: 'Zolvex LIVE Services' });
      await panel.getByText('@zolvexroom - receiving events').waitFor();
      await panel.getByText('Active').waitFor();
      await panel.getByText('42', { exact: true }).waitFor();
      await s.shot('live-panel-room');
      await s.page.mouse.click(900, 120);
      await panel.waitFor({ state: 'detached' });
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});

describe('the reconnect action', () => {
  const open = (extra = {}) => world.harness('LiveServices', {}, {
    clock: true, storage: { 'zolvex.session.v1': SESSION }, bridge: { live_status: status(REAL_ROOM) }, ...extra,
  });
  const restart = async (s) => {
    await s.page.getByRole('button', { name: /LIVE Services/ }).click();
    await s.page.getByRole('button', { name: 'Restart' }).click();
    await toast(s, 'Reconnecting...');
  };

  it('restarts with the LIVE key and reports the connection', async () => {
    const s = await open();
    try {
      await world.backend.waitFor(BACKEND_PATHS.liveKey, 1);
      await restart(s);
      await world.backend.waitFor(BACKEND_PATHS.liveKey, 2);
      await s.page.waitForFunction(() => window.__fakeBridge.calls.filter((c) => c.cmd === 'restart_event_bridge').length === 2);
      await s.shot('live-reconnecting');
      await s.page.clock.runFor(1_500);
      await toast(s, 'LIVE services restarted — Event Bridge connected');
      await s.shot('live-restarted');
      assert.deepEqual((await s.calls('restart_event_bridge')).map((c) => c.args), [ACCOUNT, ACCOUNT]);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('need_tiktok: a restart without an account and the TikTok hint', async () => {
    const s = await open({
      backend: { [BACKEND_PATHS.liveKey]: { status: 200, json: { success: false, code: 'need_tiktok', error: 'No TikTok username.' } } },
      bridge: { live_status: status({ providerId: 'simulator', provider: { state: 'connected', roomId: 'dev-room' } }) },
    });
    try {
      // The account attachment at start already asks for the username.
      await toast(s, NEED_TIKTOK);
      await restart(s);
      await s.page.waitForFunction(() => window.__fakeBridge.calls.some((c) => c.cmd === 'restart_event_bridge'));
      await s.page.clock.runFor(1_500);
      await toast(s, NEED_TIKTOK);
      assert.equal(await s.page.getByRole('status').locator('.zl-icon').innerText(), 'error');
      await s.shot('live-need-tiktok');
      assert.deepEqual((await s.calls('restart_event_bridge')).map((c) => c.args), [{}]);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('a failing backend: a restart without arguments and "Could not reconnect"', async () => {
    const s = await open({
      backend: { [BACKEND_PATHS.liveKey]: { status: 500, json: { success: false } } },
      bridge: { live_status: status({ providerId: 'simulator', provider: { state: 'connected', roomId: 'dev-room' } }) },
    });
    try {
      await world.backend.waitFor(BACKEND_PATHS.liveKey, 1);
      await restart(s);
      await s.page.waitForFunction(() => window.__fakeBridge.calls.some((c) => c.cmd === 'restart_event_bridge'));
      await s.page.clock.runFor(1_500);
      await toast(s, 'Could not reconnect - check your connection');
      await s.shot('live-reconnect-failed');
      assert.deepEqual((await s.calls('restart_event_bridge')).map((c) => c.args), [{}]);
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});

describe('the keep-alive', () => {
  it('probes every 15 s while signed in with autoBridge on, and starts the bridge again only on false', async () => {
    const s = await world.harness('LiveServices', {}, {
      clock: true, storage: { 'zolvex.session.v1': SESSION }, bridge: { event_bridge_status: { value: true } },
    });
    try {
      await s.page.waitForFunction(() => window.__fakeBridge.calls.some((c) => c.cmd === 'ensure_event_bridge_running'));
      assert.deepEqual((await s.calls('ensure_event_bridge_running'))[0].args, { tiktokKey: null, tiktokUsername: null });
      await s.page.clock.runFor(15_000);
      const first = await s.calls('event_bridge_status');
      assert.equal(first.length, 1);
      assert.equal((await s.calls('ensure_event_bridge_running')).length, 1);
      await s.script('event_bridge_status', { value: false });
      await s.page.clock.runFor(15_000);
      await s.page.waitForFunction(() => window.__fakeBridge.calls.filter((c) => c.cmd === 'ensure_event_bridge_running').length === 2);
      const probes = await s.calls('event_bridge_status');
      assert.equal(probes.length, 2);
      assert.equal(probes[1].at - probes[0].at, 15_000);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('with autoBridge off: no probe and no start, but the LIVE key still reaches the bridge', async () => {
    const s = await world.harness('LiveServices', {}, {
      clock: true, storage: { 'zolvex.session.v1': SESSION, 'zolvex.settings.v1': { autoBridge: false } },
    });
    try {
      await world.backend.waitFor(BACKEND_PATHS.liveKey, 1);
      await s.page.waitForFunction(() => window.__fakeBridge.calls.some((c) => c.cmd === 'restart_event_bridge'));
      await s.page.clock.runFor(45_000);
      assert.equal((await s.calls('event_bridge_status')).length, 0);
      assert.equal((await s.calls('ensure_event_bridge_running')).length, 0);
      assert.deepEqual((await s.calls('restart_event_bridge')).map((c) => c.args), [ACCOUNT]);
      assert.deepEqual(world.backend.requests(BACKEND_PATHS.liveKey).filter((r) => r.method === 'POST').map((r) => r.body), [{ sessionToken: 'tok-live-1' }]);
      await s.shot('live-auto-bridge-off');
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});
