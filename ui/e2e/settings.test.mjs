// The settings screen of the signed-in window: its nine sections, the toggles and what the
// native side hears of them, the hotkey recorder with the registration's refusals, the
// library folder, the LIVE lines, the update control, the account, the registry and the report.
// CTest timeout: 300
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { CATALOGUES, CATALOGUE_PATH } from './support/fake-catalogue.mjs';
import { RELEASE_FEED_PATH, REPORT_PATH } from './support/fake-game-host.mjs';
import { SESSION, SIGNED_IN } from './support/signed-in.mjs';
import { startWorld } from './support/world.mjs';

const REFUSED = 'Control+Alt+F9';
const TAKEN = 'The combination is registered by another program.';
const DUPLICATE = 'The combination is already registered.';
const LIBRARY = '/home/ana/.local/share/zolvex/games';
const OFFER = { version: '9.9.9', currentVersion: '0.8.15', notes: '', date: '2026-12-01' };
const FEED = { json: { version: '9.9.9', size: 52_000_000, platforms: { 'windows-x86_64': { url: 'https://dl.zolvex.test/ZolvexLauncherSetup.run', size: 52_000_000, signature: 'untrusted comment: sig' } } } };
const T0 = Date.UTC(2026, 11, 16, 20, 0, 0);

/** set_hotkeys as the native side answers: a repeated combination and the one another program holds are refused. */
function setHotkeys({ bindings }) {
  const seen = new Set();
  return bindings.map(({ action, accelerator }) => {
    const error = seen.has(accelerator) ? DUPLICATE : accelerator === REFUSED ? TAKEN : null;
    seen.add(accelerator);
    return { action, accelerator, error };
  });
}

const ROOM = (lastEventAt) => ({ providerId: 'tiktok', provider: { state: 'connected', roomId: 'room', lastEventAt }, connectedGames: 1, pipeline: { received: 7 } });

let world;
before(async () => {
  world = await startWorld({ eventBridge: true });
});
after(async () => {
  await world?.close();
});

/** The signed-in window on one settings section. */
async function openSection(section, { bridge = {}, storage = {}, ...options } = {}) {
  const s = await world.open('/', {
    storage: { ...SIGNED_IN, ...storage },
    bridge: { 'plugin:app|version': { value: '0.8.15' }, 'plugin:updater|check': { value: null }, set_hotkeys: setHotkeys, get_library_path: { value: LIBRARY }, ...bridge },
    ...options,
  });
  await s.page.locator('[data-nav="settings"]').click();
  await showSection(s, section);
  return s;
}

async function showSection(s, section) {
  await s.page.locator(`[data-section="${section}"]`).click();
  await s.page.locator(`[data-settings-section="${section}"]`).waitFor();
}

const toast = (s, text) => s.page.locator('[role="status"]').getByText(text, { exact: true }).waitFor();
const lastCall = async (s, cmd) => (await s.calls(cmd)).at(-1)?.args;
const colourOf = (locator) => locator.evaluate((el) => getComputedStyle(el).color);

describe('the settings screen', () => {
  it('shows the nine sections in order; the toggles write their keys at once and the native side hears them', async () => {
    const s = await openSection('general');
    try {
      const { page } = s;
      const titles = await page.locator('[data-section]').allInnerTexts();
      assert.deepEqual(titles.map((text) => text.split('\n').at(-1).trim()),
        ['General', 'Downloads', 'LIVE', 'Hotkeys', 'Updates', 'Notifications', 'Account', 'Advanced', 'Report a problem']);
      assert.equal(await page.locator('[data-section="general"]').getAttribute('aria-current'), 'page');
      await page.getByText('Your LIVE services are ready before you open the app.').waitFor();
      await s.shot('settings-general');

      const minimized = page.getByRole('switch', { name: 'Start minimized' });
      assert.equal(await minimized.getAttribute('aria-checked'), 'false');
      await minimized.click();
      assert.equal((await s.stored('zolvex.settings.v1')).minimized, true);
      await page.waitForFunction(() => window.__fakeBridge.calls.filter((c) => c.cmd === 'set_autostart').at(-1)?.args.startMinimized === true);
      assert.deepEqual(await lastCall(s, 'set_autostart'), { enabled: true, startMinimized: true });

      await page.getByRole('switch', { name: 'Close button minimizes to tray' }).click();
      assert.equal((await s.stored('zolvex.settings.v1')).closeTray, false);
      await page.waitForFunction(() => window.__fakeBridge.calls.filter((c) => c.cmd === 'set_window_behaviour').at(-1)?.args.closeToTrayEnabled === false);

      // Stored only: the record changes, the native side hears nothing new.
      const autostartCalls = (await s.calls('set_autostart')).length;
      await page.getByRole('switch', { name: 'Minimize to system tray' }).click();
      assert.equal((await s.stored('zolvex.settings.v1')).tray, false);
      assert.equal((await s.calls('set_autostart')).length, autostartCalls);

      // The section lives while the page runs: another page and back shows it again.
      await showSection(s, 'notifications');
      await page.getByRole('switch', { name: 'Important announcements' }).click();
      assert.equal((await s.stored('zolvex.settings.v1')).nAnnounce, true);
      await s.shot('settings-notifications');
      await page.locator('[data-nav="home"]').click();
      await page.locator('[data-nav="settings"]').click();
      await page.locator('[data-settings-section="notifications"]').waitFor();
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('hotkeys: refuses the keys that close or switch windows, and explains one stored before', async () => {
    const s = await openSection('hotkeys', { storage: { 'zolvex.settings.v1': { hotkeys: { railDown: 'Alt+Tab' } } } });
    try {
      const { page } = s;
      const row = (action) => page.locator(`[data-action="${action}"]`);
      const systemLine = (k) => `${k} closes or switches windows in every program, so Zolvex does not take it. Pick another.`;
      // The stored one is kept and shown with the line.
      await row('railDown').getByText('Alt + Tab', { exact: true }).waitFor();
      await row('railDown').getByText(systemLine('Alt + Tab')).waitFor();
      assert.equal((await s.stored('zolvex.settings.v1')).hotkeys.railDown, 'Alt+Tab');
      await row('railUp').getByRole('button', { name: /^Change this hotkey: / }).click();
      for (const [press, shown] of [['Alt+F4', 'Alt + F4'], ['Control+Tab', 'Ctrl + Tab'], ['Control+Escape', 'Ctrl + Esc']]) {
        await page.keyboard.press(press);
        await row('railUp').getByText(systemLine(shown)).waitFor();
        await row('railUp').getByText('Press keys…').waitFor();
      }
      // None of them was stored: the row keeps its default (written out or left unset).
      assert.ok([undefined, 'Control+Alt+PageUp'].includes((await s.stored('zolvex.settings.v1')).hotkeys?.railUp));
      await s.shot('settings-hotkeys-system-key');
      await page.keyboard.press('Control+Shift+KeyK');
      await row('railUp').getByText('Ctrl + Shift + K').waitFor();
      assert.equal(await row('railUp').locator('[data-hotkey-failure]').count(), 0);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('hotkeys: records a combination, refuses a repeat and a taken one in their rows, clears and restores', async () => {
    const s = await openSection('hotkeys');
    try {
      const { page } = s;
      const row = (action) => page.locator(`[data-action="${action}"]`);
      const recorder = (action) => row(action).getByRole('button', { name: /^Change this hotkey: / });
      await page.waitForFunction(() => window.__fakeBridge.calls.some((c) => c.cmd === 'set_hotkeys' && c.args.bindings.length === 6));
      // Another program holds autoplay's default.
      await row('autoplay').getByText('Another app already holds Ctrl + Alt + F9, so Zolvex could not take it. Pick another.').waitFor();
      assert.equal(await row('autoplay').locator('[data-hotkey-failure]').getAttribute('title'), TAKEN);
      assert.equal(await colourOf(row('autoplay').locator('[data-hotkey-failure]')), 'rgb(196, 57, 47)');
      await s.shot('settings-hotkeys');

      await recorder('railUp').click();
      await row('railUp').getByRole('button', { name: 'Change this hotkey: Press keys…' }).waitFor();
      await page.waitForFunction(() => window.__fakeBridge.calls.filter((c) => c.cmd === 'set_hotkeys').at(-1).args.bindings.length === 0);
      await s.shot('settings-hotkeys-recording');
      await page.keyboard.press('Shift+KeyK');
      await page.keyboard.press('Control');
      await row('railUp').getByText('Press keys…').waitFor();
      await page.keyboard.press('Control+Shift+KeyK');
      await row('railUp').getByText('Ctrl + Shift + K').waitFor();
      assert.equal((await s.stored('zolvex.settings.v1')).hotkeys.railUp, 'Control+Shift+KeyK');
      await page.waitForFunction(() => {
        const last = window.__fakeBridge.calls.filter((c) => c.cmd === 'set_hotkeys').at(-1).args.bindings;
        return last.length === 6 && last.some((b) => b.action === 'railUp' && b.accelerator === 'Control+Shift+KeyK');
      });

      // Escape ends unchanged; a second click on the recorder stops too.
      await recorder('railDown').click();
      await page.keyboard.press('Escape');
      await row('railDown').getByText('Ctrl + Alt + Page Down').waitFor();
      await recorder('railDown').click();
      await recorder('railDown').click();
      await row('railDown').getByText('Ctrl + Alt + Page Down').waitFor();

      // The later action with the same combination is the duplicate; the earlier keeps it.
      await recorder('railDown').click();
      await page.keyboard.press('Control+Shift+KeyK');
      await row('railDown').getByText('Another Zolvex hotkey already uses this combination.').waitFor();
      await row('railUp').getByText('Ctrl + Shift + K').waitFor();
      assert.equal(await row('railUp').locator('[data-hotkey-failure]').count(), 0);
      await s.shot('settings-hotkeys-duplicate');

      await row('railDown').getByRole('button', { name: 'Clear' }).click();
      await row('railDown').getByText('Not set').waitFor();
      assert.ok(await row('railDown').getByRole('button', { name: 'Clear' }).isDisabled());
      await row('railDown').locator('[data-hotkey-failure]').waitFor({ state: 'detached' });
      assert.equal((await s.stored('zolvex.settings.v1')).hotkeys.railDown, '');

      // Leaving the section while a row records lets the registration go on.
      await recorder('neverLose').click();
      await page.waitForFunction(() => window.__fakeBridge.calls.filter((c) => c.cmd === 'set_hotkeys').at(-1).args.bindings.length === 0);
      await showSection(s, 'general');
      await page.waitForFunction(() => window.__fakeBridge.calls.filter((c) => c.cmd === 'set_hotkeys').at(-1).args.bindings.length === 5);
      await showSection(s, 'hotkeys');

      await page.getByRole('button', { name: 'Restore' }).click();
      await row('railUp').getByText('Ctrl + Alt + Page Up').waitFor();
      await row('railDown').getByText('Ctrl + Alt + Page Down').waitFor();
      assert.equal((await s.stored('zolvex.settings.v1')).hotkeys.railUp, 'Control+Alt+PageUp');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('hotkeys in Arabic: right to left, the combinations left to right', async () => {
    const s = await openSection('hotkeys', { storage: { 'zolvex.lang.v1': 'ar' } });
    try {
      const { page } = s;
      await page.locator('[data-action="railUp"]').getByText('Ctrl + Alt + Page Up').waitFor();
      await page.locator('[data-action="autoplay"] [data-hotkey-failure]').waitFor();
      assert.equal(await page.getAttribute('html', 'dir'), 'rtl');
      const nav = await page.locator('nav[aria-label="أقسام الإعدادات"]').boundingBox();
      const body = await page.locator('[data-settings-section="hotkeys"]').boundingBox();
      assert.ok(nav.x > body.x, 'the section column stands on the right');
      await s.shot('settings-hotkeys-ar');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('downloads: "Change": a cancelled dialog changes nothing, no dialog asks in the page\'s own field, a refusal is a red toast', async () => {
    const s = await openSection('downloads', { bridge: { pick_folder: { value: null }, set_library_path: ({ path }) => path } });
    try {
      const { page } = s;
      const browserDialogs = [];
      page.on('dialog', (box) => {
        browserDialogs.push(box.message());
        void box.dismiss();
      });
      const folder = page.locator('[data-library-folder]');
      const change = page.locator('[data-settings-section="downloads"]').getByRole('button', { name: 'Change' });
      await folder.getByText(LIBRARY).waitFor();
      assert.equal(await folder.evaluate((el) => getComputedStyle(el).maxWidth), '320px');
      await page.getByRole('combobox', { name: 'Concurrent downloads' }).selectOption('3');
      await page.getByRole('combobox', { name: 'Download speed limit' }).selectOption('25 Mbit/s');
      const stored = await s.stored('zolvex.settings.v1');
      assert.deepEqual([stored.concurrent, stored.limit], ['3', '25 Mbit/s']);
      await s.shot('settings-downloads');

      // The dialog's null is a cancel: nothing else is asked and nothing is saved.
      await change.click();
      assert.deepEqual(await lastCall(s, 'pick_folder'), { title: 'Install folder', startIn: LIBRARY });
      await change.and(page.locator(':enabled')).waitFor();
      assert.equal(await page.getByRole('dialog').count(), 0);
      assert.deepEqual(await s.calls('set_library_path'), []);

      // Without a folder dialog the page asks in its own field, holding the current folder.
      await s.script('pick_folder', { reject: 'The folder dialog could not be opened.' });
      await change.click();
      const question = page.getByRole('dialog', { name: 'Install folder' });
      const field = question.getByRole('textbox', { name: 'Install folder' });
      assert.equal(await field.inputValue(), LIBRARY);
      await s.shot('settings-downloads-folder-field');
      await field.fill('/media/ssd/zolvex');
      await field.press('Enter');
      await toast(s, '/media/ssd/zolvex');
      await folder.getByText('/media/ssd/zolvex').waitFor();
      assert.deepEqual(await lastCall(s, 'set_library_path'), { path: '/media/ssd/zolvex' });

      // Dismissing the field changes nothing and frees the button.
      await change.click();
      await question.getByRole('button', { name: 'Cancel' }).click();
      await change.and(page.locator(':enabled')).waitFor();
      assert.equal((await s.calls('set_library_path')).length, 1);

      // A refused change shows the native sentence in red; the folder stays.
      await s.script('pick_folder', { value: '/root/nope' });
      await s.script('set_library_path', { reject: 'The folder cannot be written to.' });
      await change.click();
      await toast(s, 'The folder cannot be written to.');
      await change.and(page.locator(':enabled')).waitFor();
      await folder.getByText('/media/ssd/zolvex').waitFor();
      assert.deepEqual(browserDialogs, []);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('LIVE: a room receiving events, then quiet for 5 minutes in the warn colour; the restart with its toasts', async () => {
    const s = await openSection('live', {
      clock: { time: T0 },
      bridge: { live_status: { value: ROOM(T0 - 30_000) } },
      storage: { 'zolvex.session.v1': { ...SESSION, tiktokUsername: 'room' } },
    });
    try {
      const { page } = s;
      const line = page.locator('[data-settings="tiktok-line"]');
      await line.getByText('Connected to @room - receiving events').waitFor();
      assert.equal(await colourOf(line.locator('[data-tone]')), 'rgb(63, 191, 127)');
      await page.getByText('All systems ready for your LIVE').waitFor();
      await page.getByText('SUPPORTED LIVE EVENTS').waitFor();
      await page.getByText('Shares extend rounds').waitFor();
      await s.shot('settings-live');

      await s.script('live_status', { value: ROOM(T0 - 5 * 60_000) });
      await s.page.clock.runFor(10_000);
      await line.getByText('Connected to @room - no events for 5m').waitFor();
      assert.equal(await colourOf(line.locator('[data-tone]')), 'rgb(224, 163, 63)');
      await s.shot('settings-live-quiet');

      const shown = (text) => () => page.locator('[role="status"]').getByText(text, { exact: true }).isVisible();
      await page.getByRole('button', { name: 'Restart LIVE services' }).click();
      await toast(s, 'Reconnecting...');
      await s.advanceUntil(shown('LIVE services restarted — Event Bridge connected'));

      await s.script('live_status', { value: { providerId: 'simulator', provider: { state: 'connected', roomId: 'dev-room' } } });
      await page.getByRole('button', { name: 'Restart LIVE services' }).click();
      await toast(s, 'Reconnecting...');
      await s.advanceUntil(shown('Could not reconnect - check your connection'));
      await line.getByText('Not connected - sign in and go live').waitFor();
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('updates: "Check for Updates" finds nothing, then an offer downloads with progress and offers "Restart Now"', async () => {
    const s = await openSection('updates', { gameHost: { [RELEASE_FEED_PATH]: FEED } });
    try {
      const { page } = s;
      const control = page.locator('[data-settings="update-control"]');
      await page.getByText('0.8.15', { exact: true }).waitFor();
      await page.getByText('Stable', { exact: true }).waitFor();
      await control.getByRole('button', { name: 'Check for Updates' }).click();
      await control.getByText('Zolvex is up to date').waitFor();
      await toast(s, 'Zolvex is up to date');
      await s.shot('settings-updates');

      await s.script('plugin:updater|check', { value: OFFER });
      await s.script('download_launcher_update', { hold: true });
      await s.script('launcher_update_ready', { value: true });
      await control.getByRole('button', { name: 'Check for Updates' }).click();
      await toast(s, 'Version 9.9.9 is available');
      await s.emit('zolvex://update-progress', { received: 20_800_000, total: 52_000_000, bytesPerSec: 1_000_000 });
      await control.getByText('Downloading update… 40%').waitFor();
      await s.shot('settings-updates-downloading');
      await page.evaluate(() => window.__fakeBridge.release('download_launcher_update', { value: null }));
      await control.getByRole('button', { name: 'Restart Now' }).waitFor();
      s.assertClean();
    } finally {
      await s.close();
    }
    // The start gate's own check passes; the one from the section fails.
    const failing = await openSection('updates', {
      bridge: { 'plugin:updater|check': [{ value: null }, { reject: 'The update feed could not be reached.' }] },
    });
    try {
      const control = failing.page.locator('[data-settings="update-control"]');
      await control.getByRole('button', { name: 'Check for Updates' }).click();
      // A failed check reads in red beside the button.
      await toast(failing, 'Could not check for updates');
      const error = control.getByText('The update feed could not be reached.');
      await error.waitFor();
      assert.equal(await colourOf(error), 'rgb(196, 57, 47)');
    } finally {
      await failing.close();
    }
  });

  it('updates: a refused update reads in the language in use, the native sentence as its tooltip', async () => {
    const native = 'bad update signature: Invalid encoding in minisign data';
    const s = await openSection('updates', {
      storage: { 'zolvex.lang.v1': 'ar' },
      gameHost: { [RELEASE_FEED_PATH]: FEED },
      bridge: {
        'plugin:updater|check': [{ value: null }, { value: OFFER }],
        download_launcher_update: { reject: native },
        'plugin:updater|download': { reject: native },
      },
    });
    try {
      const control = s.page.locator('[data-settings="update-control"]');
      await control.getByRole('button').click();
      const failure = control.locator('[data-update-failure]');
      await failure.getByText('تعذّر التحقق من هذا التحديث، لذلك لم يُثبَّت.').waitFor();
      assert.equal(await failure.getAttribute('title'), native);
      assert.equal(await s.page.getByText(/minisign/).count(), 0);
      await s.shot('settings-updates-not-verified-ar');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('account: the e-mail, the name and the TikTok link; "Sign out" returns to the sign-in screen', async () => {
    const s = await openSection('account');
    try {
      const { page } = s;
      await page.getByText('Email', { exact: true }).waitFor();
      await page.getByText(SESSION.email).waitFor();
      await page.getByText('Display name').waitFor();
      await page.getByRole('textbox', { name: 'TikTok account' }).waitFor();
      await s.shot('settings-account');
      await page.getByRole('button', { name: 'Sign out' }).click();
      await page.getByRole('heading', { name: 'Play with your LIVE audience' }).waitFor();
      assert.equal(await s.stored('zolvex.session.v1'), null);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('advanced: the registry reads "never synced" until "Refresh" fetches the catalogue', async () => {
    const s = await openSection('advanced', {
      clock: { time: T0 },
      gameHost: { [CATALOGUE_PATH]: [{ status: 503, json: {} }, { json: CATALOGUES.mixed }] },
      bridge: { live_status: { value: ROOM(T0) } },
    });
    try {
      const { page } = s;
      const registry = page.locator('[data-settings="registry-line"]');
      await world.gameHost.waitFor(CATALOGUE_PATH, 1);
      await registry.getByText('0 games — never synced').waitFor();
      await page.getByText('Connected on 21210/21211').waitFor();
      await page.getByText('0.8.15', { exact: true }).waitFor();
      await page.getByRole('button', { name: 'Repair' }).waitFor();
      await s.shot('settings-advanced');
      await page.getByRole('button', { name: 'Refresh' }).click();
      await registry.getByText('6 games — synced 0s ago').waitFor();
      await page.getByRole('button', { name: 'Refresh' }).and(page.locator(':enabled')).waitFor();
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('report: a problem report sent from the section', async () => {
    const s = await openSection('report');
    try {
      const { page } = s;
      await page.getByLabel('What went wrong').fill('The settings froze.');
      await s.shot('settings-report');
      await page.getByRole('button', { name: 'Send report' }).click();
      await page.getByText('Report received').waitFor();
      const [request] = world.gameHost.requests(REPORT_PATH);
      assert.equal(request.body.message, 'The settings froze.');
      assert.equal(request.body.version, '0.8.15');
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});
