// The application frame: title bar, sidebar, header, notifications, the LIVE panel's place,
// the window buttons, and on the harness the confirmation dialog and the problem report.
// CTest timeout: 420
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { RELEASE_FEED_PATH, REPORT_PATH } from './support/fake-game-host.mjs';
import { startWorld } from './support/world.mjs';

let world;
before(async () => {
  world = await startWorld({ eventBridge: true });
});
after(async () => {
  await world?.close();
});

const SESSION = {
  method: 'email', tier: 'none', displayName: 'ana', email: 'ana@example.com', avatarUrl: null, sessionToken: 'stored-token',
  emailVerified: true, signedInAt: '2026-01-05T09:00:00.000Z', tiktokUsername: null, tiktokNickname: null, tiktokAvatarUrl: null,
};
const SIGNED_IN = { 'zolvex.legal.accepted.v1': '2026-08-16', 'zolvex.onboarded.v1': '1', 'zolvex.session.v1': SESSION };
const box = (locator) => locator.boundingBox();

describe('the signed-in window', () => {
  it('shows the 38-px title bar, seven sidebar items and "Home"; the collapsed sidebar survives a reload', async () => {
    const s = await world.open('/', { storage: SIGNED_IN });
    try {
      const { page } = s;
      const titleBar = page.locator('[data-frame="title-bar"]');
      await titleBar.waitFor();
      assert.equal((await box(titleBar)).height, 38);
      await titleBar.getByText('Interactive Gaming Launcher').waitFor();
      await titleBar.getByText('BETA').waitFor();
      assert.deepEqual(await page.locator('[data-nav]').evaluateAll((items) => items.map((i) => i.textContent)),
        ['homeHome', 'sports_esportsGames', 'grid_viewLibrary', 'auto_awesomeKelvara', 'workspace_premiumCreator', 'downloadDownloads', 'settingsSettings']);
      assert.equal(await page.getByRole('heading', { level: 1 }).textContent(), 'Home');
      assert.equal(await page.locator('[data-nav="home"]').getAttribute('aria-current'), 'page');
      // The account button: the capital first letter stands in for a missing avatar.
      assert.equal(await page.locator('[data-avatar-letter]').textContent(), 'A');
      const sidebar = page.locator('[data-frame="sidebar"]');
      assert.equal((await box(sidebar)).width, 230);
      await s.shot('frame-home');

      await page.locator('[data-nav="library"]').click();
      assert.equal(await page.getByRole('heading', { level: 1 }).textContent(), 'Library');
      await page.getByRole('button', { name: 'Collapse' }).click();
      await page.waitForFunction(() => document.querySelector('[data-frame="sidebar"]').getBoundingClientRect().width === 62);
      assert.equal(await s.stored('zolvex.sidebar.collapsed.v1'), 1);
      assert.equal(await page.locator('[data-nav="games"]').getAttribute('title'), 'Games');
      await s.shot('frame-collapsed');

      await page.reload();
      await sidebar.waitFor();
      assert.equal((await box(sidebar)).width, 62);
      await page.getByRole('button', { name: 'Expand' }).click();
      await page.waitForFunction(() => document.querySelector('[data-frame="sidebar"]').getBoundingClientRect().width === 230);
      assert.equal(await s.stored('zolvex.sidebar.collapsed.v1'), 0);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('in Arabic puts the sidebar on the right with the chevron mirrored', async () => {
    const s = await world.open('/', { storage: { ...SIGNED_IN, 'zolvex.lang.v1': 'ar' } });
    try {
      const { page } = s;
      const sidebar = page.locator('[data-frame="sidebar"]');
      await sidebar.waitFor();
      const { x, width } = await box(sidebar);
      assert.equal(x + width, 1280);
      const chevron = page.locator('[data-chevron]');
      assert.equal(await chevron.getAttribute('data-mirrored'), '1');
      assert.equal(await chevron.evaluate((el) => getComputedStyle(el).transform), 'matrix(-1, 0, 0, 1, 0, 0)');
      assert.equal(await page.getByRole('heading', { level: 1 }).textContent(), 'الرئيسية');
      await s.shot('frame-arabic');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('the games header: search, the sort menu and the view switch; the account button leads to the settings', async () => {
    const s = await world.open('/', { storage: SIGNED_IN });
    try {
      const { page } = s;
      await page.locator('[data-nav="games"]').click();
      await page.getByPlaceholder('Search games, categories, developers').fill('race');
      await page.getByRole('button', { name: 'Most popular' }).click();
      assert.deepEqual(await page.getByRole('menuitemradio').allTextContents(), ['checkMost popular', 'Newest', 'Name', 'Size']);
      await s.shot('frame-games-sort');
      await page.getByRole('menuitemradio', { name: 'Size' }).click();
      await page.getByRole('button', { name: 'Size' }).waitFor();
      await page.getByRole('button', { name: 'List view' }).click();
      await page.getByRole('button', { name: 'Grid view' }).waitFor();

      await page.getByTestId('display-name').click();
      assert.equal(await page.getByRole('heading', { level: 1 }).textContent(), 'Settings');
      await page.locator('[data-section="account"]').click();
      await page.getByRole('button', { name: 'Sign out' }).waitFor();
      await page.getByRole('textbox', { name: 'TikTok account' }).waitFor();
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});

describe('the page start', () => {
  it('with ?panel=mini shows the mini root in the stored language over a transparent body', async () => {
    const s = await world.open('/?panel=mini', { storage: { 'zolvex.lang.v1': 'ar' } });
    try {
      await s.page.locator('[data-frame="mini-root"]').waitFor({ state: 'attached' });
      const look = await s.page.evaluate(() => [document.documentElement.lang, document.documentElement.dir, document.body.style.background]);
      assert.deepEqual(look, ['ar', 'rtl', 'transparent']);
      assert.equal(await s.page.locator('[data-frame="title-bar"]').count(), 0);
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});

describe('the window buttons', () => {
  it('reach minimise, toggle-maximise and close in the shell', async () => {
    const s = await world.open('/', { storage: SIGNED_IN });
    try {
      const bar = s.page.locator('[data-frame="title-bar"]');
      for (const name of ['Minimise', 'Maximise', 'Close']) await bar.getByRole('button', { name }).click();
      const calls = (await s.calls()).map((c) => c.cmd).filter((cmd) => cmd.startsWith('plugin:window|') && cmd !== 'plugin:window|is_maximized');
      assert.deepEqual(calls, ['plugin:window|minimize', 'plugin:window|toggle_maximize', 'plugin:window|close']);
      assert.ok(await bar.locator('[data-zolvex-drag-region]').first().isVisible());
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('outside the desktop app the full-window strip is absent', async () => {
    const s = await world.open('/', { noBridge: true, storage: { 'zolvex.legal.accepted.v1': '2026-08-16' } });
    try {
      await s.page.getByRole('heading', { name: 'Play with your LIVE audience' }).waitFor();
      assert.equal(await s.page.getByRole('button', { name: 'Minimise' }).count(), 0);
      await s.shot('frame-no-strip');
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});

describe('notifications', () => {
  it('a launcher update found by the chip rings the bell; the centre shows it and "Mark all read" clears the count', async () => {
    const s = await world.open('/', {
      storage: SIGNED_IN,
      bridge: { 'plugin:app|version': { value: '0.8.15' }, 'plugin:updater|check': { value: null } },
      gameHost: { [RELEASE_FEED_PATH]: { json: { version: '9.9.9', platforms: {} } } },
    });
    try {
      const { page } = s;
      const bell = page.getByRole('button', { name: 'Notifications' });
      await bell.click();
      await page.getByText('Nothing here yet').waitFor();
      await s.shot('frame-notifications-empty');
      await page.locator('[data-frame="notif-layer"]').click({ position: { x: 100, y: 400 } });
      assert.equal(await page.getByText('Nothing here yet').count(), 0);

      await s.script('plugin:updater|check', { value: { version: '9.9.9', currentVersion: '0.8.15', notes: '', date: '2026-12-01' } });
      await s.script('download_launcher_update', { hold: true });
      await page.getByRole('button', { name: 'v0.8.15 · Zolvex is up to date' }).click();
      await page.locator('[data-bell-count]').getByText('1').waitFor();
      await bell.click();
      const row = page.locator('[data-notification="launcherUpdate"]');
      await row.getByText('Zolvex update ready').waitFor();
      await row.getByText('Version 9.9.9 is ready to install.').waitFor();
      assert.match(await row.textContent(), /\d\d:\d\d/);
      assert.equal(await row.getAttribute('data-unread'), '1');
      await s.shot('frame-notifications');
      await page.getByRole('button', { name: 'Mark all read' }).click();
      assert.equal(await row.getAttribute('data-unread'), '0');
      assert.equal(await page.locator('[data-bell-count]').count(), 0);
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});

describe('the account button', () => {
  it('without a display name shows the initials of the handle, and the handle as its name', async () => {
    const storage = { ...SIGNED_IN, 'zolvex.session.v1': { ...SESSION, displayName: '', tiktokUsername: '@mira_k' } };
    const s = await world.open('/', { storage });
    try {
      const { page } = s;
      const account = page.getByRole('button', { name: 'mira_k', exact: true });
      await account.waitFor();
      assert.equal(await account.locator('[data-avatar-letter]').textContent(), 'MK');
      await s.shot('frame-account-initials');
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});

describe('the window buttons', () => {
  it('read Restore while the shell reports the window maximised, Maximise once it is not', async () => {
    let maximized = true;
    const s = await world.open('/', { storage: SIGNED_IN, bridge: { 'plugin:window|is_maximized': () => maximized } });
    try {
      const { page } = s;
      await page.locator('[data-frame="title-bar"]').getByRole('button', { name: 'Restore', exact: true }).waitFor();
      await s.shot('frame-maximised');
      maximized = false;
      await page.setViewportSize({ width: 1200, height: 760 });
      await page.locator('[data-frame="title-bar"]').getByRole('button', { name: 'Maximise', exact: true }).waitFor();
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});

describe('the LIVE side panel', () => {
  it('opens from the LIVE block at its place; a click on the layer closes it', async () => {
    const s = await world.open('/', { storage: SIGNED_IN });
    try {
      const { page } = s;
      await page.getByRole('button', { name: /LIVE Services/ }).click();
      const panel = page.locator('[data-frame="live-panel"]');
      await panel.waitFor();
      const place = await box(panel);
      assert.equal(place.width, 326);
      assert.equal(place.x, 238);
      assert.equal(800 - (place.y + place.height), 14);
      await s.shot('frame-live-panel');
      await page.locator('[data-frame="live-layer"]').click({ position: { x: 900, y: 200 } });
      await panel.waitFor({ state: 'detached' });
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('opened from the keyboard, closes on Escape and gives the focus back to the LIVE block', async () => {
    const s = await world.open('/', { storage: SIGNED_IN });
    try {
      const { page } = s;
      const opener = page.getByRole('button', { name: /LIVE Services/ });
      await opener.focus();
      await page.keyboard.press('Enter');
      const panel = page.locator('[data-frame="live-panel"]');
      await panel.waitFor();
      await s.shot('frame-live-panel-keyboard');
      await page.keyboard.press('Escape');
      await panel.waitFor({ state: 'detached' });
      assert.equal(await opener.evaluate((el) => el === document.activeElement), true);
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});

describe('on the harness', () => {
  it('the confirmation without okLabel shows the red "Confirm"; with one the accent button', async () => {
    const s = await world.harness('ConfirmDialog', {});
    try {
      const { page } = s;
      const ok = page.getByRole('dialog').getByRole('button', { name: 'Confirm' });
      await ok.waitFor();
      assert.equal(await ok.evaluate((b) => getComputedStyle(b).backgroundColor), 'rgb(196, 57, 47)');
      await page.getByRole('dialog').getByRole('button', { name: 'Cancel' }).waitFor();
      await s.shot('frame-confirm');
      await ok.click();
      await page.getByRole('dialog').waitFor({ state: 'detached' });
      assert.deepEqual((await s.events()).map((e) => e.name), ['ok']);
      s.assertClean();
    } finally {
      await s.close();
    }
    const named = await world.harness('ConfirmDialog', { okLabel: 'Install', altLabel: 'Another folder...' });
    try {
      const ok = named.page.getByRole('button', { name: 'Install' });
      assert.equal(await ok.evaluate((b) => getComputedStyle(b).backgroundColor), 'rgb(91, 127, 224)');
      await named.page.getByRole('button', { name: 'Another folder...' }).click();
      await named.page.getByRole('dialog').waitFor({ state: 'detached' });
      assert.deepEqual((await named.events()).map((e) => e.name), ['alt']);
      named.assertClean();
    } finally {
      await named.close();
    }
  });

  it('the report form counts, sends 500 of 600 characters and shows "Report received"', async () => {
    const s = await world.harness('ProblemReport', { appVersion: '0.8.15' }, {
      storage: { 'zolvex.machine.v1': '3F2504E0-4F89-11D3-9A0C-0305E82C3301' },
    });
    try {
      const { page } = s;
      assert.deepEqual(await page.locator('[data-counter]').allTextContents(), ['0/500', '0/1000']);
      await page.getByText('0.8.15 · no game yet').waitFor();
      // The version (and a game's name) keep their own direction in either page direction.
      assert.equal(await page.locator('[data-frame=report-sends-with] bdi').first().textContent(), '0.8.15');
      const send = page.getByRole('button', { name: 'Send report' });
      assert.ok(await send.isDisabled());
      await page.getByLabel('What went wrong').fill('   ');
      assert.ok(await send.isDisabled());
      // The field holds at most 500; what is typed past that is cut.
      await page.getByLabel('What went wrong').fill('x'.repeat(600));
      await page.getByLabel('What you were doing').fill('Pressing Play');
      assert.deepEqual(await page.locator('[data-counter]').allTextContents(), ['500/500', '13/1000']);
      await s.shot('frame-report-filled');
      await send.click();
      await page.getByText('Report received').waitFor();
      const [request] = world.gameHost.requests(REPORT_PATH);
      assert.equal(request.headers['content-type'], 'application/json');
      assert.deepEqual(request.body, {
        source: 'launcher', kind: 'bug', gameId: '', version: '0.8.15', installId: '3f2504e04f8911d39a0c0305e82c3301',
        message: 'x'.repeat(500), detail: { os: 'Linux', doing: 'Pressing Play', lang: 'en-US' },
      });
      await s.shot('frame-report-sent');
      await page.getByRole('button', { name: 'Report something else' }).click();
      assert.deepEqual(await page.locator('[data-counter]').allTextContents(), ['0/500', '0/1000']);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('a refused report keeps the typed text with the failure sentence; a 64-digit fingerprint is not sent', async () => {
    const s = await world.harness('ProblemReport', {}, {
      storage: { 'zolvex.machine.v1': 'a'.repeat(64) },
      gameHost: { [REPORT_PATH]: { json: { ok: false } } },
    });
    try {
      const { page } = s;
      await page.getByText('— · no game yet').waitFor();
      await page.getByLabel('What went wrong').fill('The list froze.');
      await page.getByRole('button', { name: 'Send report' }).click();
      await page.getByText('Could not send the report. Check your connection and press send again — nothing you typed was lost.').waitFor();
      assert.equal(await page.getByLabel('What went wrong').inputValue(), 'The list froze.');
      assert.equal(world.gameHost.requests(REPORT_PATH)[0].body.installId, '');
      await s.shot('frame-report-refused');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('a second press while sending is ignored, and an answer that never comes is given up after 15 s', async () => {
    const s = await world.harness('ProblemReport', {}, { clock: true, gameHost: { [REPORT_PATH]: { hang: true } } });
    try {
      const { page } = s;
      await page.getByLabel('What went wrong').fill('Stuck.');
      await page.getByRole('button', { name: 'Send report' }).click();
      const sending = page.getByRole('button', { name: 'Sending…' });
      await sending.waitFor();
      await sending.click({ force: true });
      await world.gameHost.waitFor(REPORT_PATH, 1);
      await page.clock.runFor(15_000);
      await page.getByText('Could not send the report.', { exact: false }).waitFor();
      assert.equal(world.gameHost.requests(REPORT_PATH).length, 1);
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});
