// CTest timeout: 420
// The key actions of the main window: hotkey presses change the target game's LIVE
// configuration file, set_hotkeys gets the six defaults at start, and while signed in the
// bridge's desktop feed is pressed through press_keys.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { installed } from './support/games-screens.mjs';
import { withLiveConfigFiles } from './support/live-config-files.mjs';
import { SIGNED_IN } from './support/signed-in.mjs';
import { startWorld } from './support/world.mjs';

const HOTKEY = 'zolvex://hotkey';
let world;
let bridge;
before(async () => {
  world = await startWorld({ eventBridge: true });
  bridge = world.eventBridge;
});
after(async () => {
  await world?.close();
});

/** The signed-in window over the fake shell; answers once the hotkeys are registered. */
async function openSignedIn({ bridge: answers = {}, storage = {} } = {}) {
  const s = await world.open('/', {
    storage: { ...SIGNED_IN, ...storage },
    bridge: { 'plugin:updater|check': { value: null }, list_installed_games: { value: installed({ orbit: '2.0', sky: '1.3' }) }, ...answers },
  });
  await hotkeysReady(s);
  return s;
}

/** After a load: the frame is up, the hotkeys are subscribed and registered. */
async function hotkeysReady(s) {
  await s.page.locator('[data-frame="sidebar"]').waitFor();
  await s.page.waitForFunction((event) =>
    window.__fakeBridge.listenerCount(event) > 0 && window.__fakeBridge.calls.some((c) => c.cmd === 'set_hotkeys'), HOTKEY);
}

/** Counts the page's "zolvex:live-config-written" events by game. */
const watchWritten = (s) => s.page.evaluate(() => {
  window.__written = [];
  window.addEventListener('zolvex:live-config-written', (event) => window.__written.push(event.detail));
});
const toast = (s, text) => s.page.getByRole('status').filter({ hasText: text });

describe('hotkey actions', () => {
  it('railUp on the running game without a file: "Gift rail 110%", the file holds 1.1, and the page hears of it', async () => {
    const s = await openSignedIn();
    try {
      const files = await withLiveConfigFiles(s, { files: {} });
      await hotkeysReady(s);
      await s.page.locator('[data-frame="sidebar"]').getByRole('button', { name: 'Library' }).click();
      const orbit = s.page.locator('main [role=group][aria-label]', { hasText: 'Orbit Party' }).filter({ has: s.page.locator('[data-testid=row-art]') });
      await orbit.getByRole('button', { name: 'Play' }).click();
      await orbit.getByRole('button', { name: 'Stop game' }).waitFor();
      await watchWritten(s);
      await s.emit(HOTKEY, 'railUp');
      await toast(s, 'Gift rail 110%').waitFor();
      const text = (await files.files()).orbit;
      assert.equal(JSON.parse(text).railScale, 1.1);
      assert.match(text, /\n {2}"railScale": 1\.1,?\n/);
      assert.deepEqual(await s.page.evaluate(() => window.__written), ['orbit']);
      await s.shot('key-actions-rail-up');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('no game running or launched: "No game to change — start one first."; autoplay on a game that does not play itself is refused', async () => {
    const s = await openSignedIn();
    try {
      const files = await withLiveConfigFiles(s, { files: {} });
      await hotkeysReady(s);
      await s.emit(HOTKEY, 'neverLose');
      await toast(s, 'No game to change — start one first.').waitFor();
      await s.shot('key-actions-no-game');
      assert.deepEqual(await files.files(), {});

      await s.page.evaluate(() => localStorage.setItem('zolvex.lastGame.v1', 'sky'));
      await s.page.reload({ waitUntil: 'load' });
      await hotkeysReady(s);
      await s.emit(HOTKEY, 'autoplay');
      await toast(s, 'This game does not play itself.').waitFor();
      await s.shot('key-actions-no-autoplay');
      assert.equal(JSON.parse((await files.files()).sky ?? '{}').autoplay, undefined);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('a running game whose file cannot be read: the toast names the game, and nothing is written', async () => {
    const s = await openSignedIn();
    try {
      await withLiveConfigFiles(s, { files: {}, readErrors: { orbit: 'could not read zolvex-live-config.json: invalid UTF-8' } });
      await hotkeysReady(s);
      await s.page.locator('[data-frame="sidebar"]').getByRole('button', { name: 'Library' }).click();
      const orbit = s.page.locator('main [role=group][aria-label]', { hasText: 'Orbit Party' }).filter({ has: s.page.locator('[data-testid=row-art]') });
      await orbit.getByRole('button', { name: 'Play' }).click();
      await orbit.getByRole('button', { name: 'Stop game' }).waitFor();
      await s.emit(HOTKEY, 'railUp');
      await toast(s, "Can't read the LIVE settings of Orbit Party.").waitFor();
      assert.equal(await toast(s, 'No game to change').count(), 0);
      assert.deepEqual(await s.calls('write_game_live_config'), []);
      await s.shot('key-actions-unreadable');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('at start set_hotkeys carries the six default bindings in order', async () => {
    const s = await openSignedIn();
    try {
      const [first] = await s.calls('set_hotkeys');
      assert.deepEqual(first.args, {
        bindings: [
          { action: 'autoplay', accelerator: 'Control+Alt+F9' },
          { action: 'neverLose', accelerator: 'Control+Alt+F10' },
          { action: 'railUp', accelerator: 'Control+Alt+PageUp' },
          { action: 'railDown', accelerator: 'Control+Alt+PageDown' },
          { action: 'likeGoalUp', accelerator: 'Control+Alt+F12' },
          { action: 'likeGoalDown', accelerator: 'Control+Alt+F11' },
        ],
      });
      await s.shot('key-actions-registered');
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});

describe('the desktop key feed', () => {
  it('one connection with the handshake token; keys messages become press_keys, others press nothing; sign-out closes it', async () => {
    const s = await openSignedIn();
    try {
      await bridge.waitForClients('desktop', 1);
      assert.equal(bridge.clients('desktop'), 1);
      assert.deepEqual(bridge.requests('/overlay/desktop').map((r) => r.query.token), [bridge.token()]);

      const keys = { type: 'keys', combo: ['ctrl', 'z'], holdMs: 60, repeat: 2, gapMs: 120, targetProcess: 'orbit', ruleId: 'r1', ruleName: 'Undo' };
      bridge.push('desktop', keys);
      bridge.push('desktop', { ...keys, combo: ['f5'], targetProcess: null });
      bridge.push('desktop', { type: 'alert', alert: { kind: 'gift' } });
      bridge.push('desktop', 'not json');
      const { holdMs: _left, ...lacking } = keys;
      bridge.push('desktop', { ...lacking, combo: ['space'] });
      await s.page.waitForFunction(() => window.__fakeBridge.calls.filter((c) => c.cmd === 'press_keys').length >= 3);
      await new Promise((resolve) => setTimeout(resolve, 300));
      assert.deepEqual((await s.calls('press_keys')).map((c) => c.args), [
        { combo: ['ctrl', 'z'], holdMs: 60, repeat: 2, gapMs: 120, targetProcess: 'orbit' },
        { combo: ['f5'], holdMs: 60, repeat: 2, gapMs: 120, targetProcess: '' },
        { combo: ['space'], repeat: 2, gapMs: 120, targetProcess: 'orbit' },
      ]);
      await s.shot('key-actions-desktop-feed');

      await s.page.locator('[data-frame="sidebar"]').getByRole('button', { name: 'Settings' }).click();
      await s.page.locator('[data-section="account"]').click();
      await s.page.getByRole('button', { name: 'Sign out' }).click();
      await s.page.getByText('Play with your LIVE audience').waitFor();
      const deadline = Date.now() + 5000;
      while (bridge.clients('desktop') !== 0 && Date.now() < deadline) await new Promise((resolve) => setTimeout(resolve, 50));
      assert.equal(bridge.clients('desktop'), 0);
      await s.shot('key-actions-signed-out');
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});
