// The start gate, the launcher update on the page, and the legal acceptance.
// CTest timeout: 360
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { PORTS, loopbackOrigin } from './ports.mjs';
import { RELEASE_FEED_PATH } from './support/fake-game-host.mjs';
import { startWorld } from './support/world.mjs';

const OFFER = { version: '9.9.9', currentVersion: '0.8.15', notes: 'Faster installs.\nA calmer start.', date: '2026-12-01' };
const REFUSAL = 'The update could not be verified, so it was not installed.';
const NOT_VERIFIED = 'This update could not be verified, so it was not installed.';
const feed = (version, member = { url: 'https://dl.zolvex.test/ZolvexLauncherSetup.run', size: 52_000_000, signature: 'untrusted comment: sig' }) => ({
  json: { version, size: 52_000_000, platforms: { 'windows-x86_64': member } },
});
const progress = (received, total) => ({ received, total, bytesPerSec: 1_000_000 });
const release = (s, cmd, answer) => s.page.evaluate(([c, a]) => window.__fakeBridge.release(c, a), [cmd, answer]);

let world;
before(async () => {
  world = await startWorld();
});
after(async () => {
  await world?.close();
});

describe('the start gate', () => {
  it('offline: "Can\'t reach Zolvex" until a retry finds the feed with no offer', async () => {
    const s = await world.open('/', { bridge: { 'plugin:updater|check': { reject: 'The update feed could not be reached.' } } });
    try {
      await s.page.getByText("Can't reach Zolvex").waitFor();
      await s.page.getByText('Zolvex needs a connection to run', { exact: false }).waitFor();
      await s.shot('gate-offline');
      await s.script('plugin:updater|check', { value: null });
      await s.page.getByRole('button', { name: 'Try again' }).click();
      await s.page.getByText('Before you start').waitFor();
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('downloads a signed release natively with progress, then restarts into it', async () => {
    const s = await world.open('/', {
      bridge: {
        'plugin:updater|check': { value: OFFER },
        download_launcher_update: { hold: true },
        launcher_update_ready: { value: true },
      },
      gameHost: { [RELEASE_FEED_PATH]: feed('9.9.9') },
    });
    try {
      await s.page.getByText('Updating to 9.9.9').waitFor();
      const bar = s.page.getByRole('progressbar');
      assert.ok(Number(await bar.getAttribute('aria-valuenow')) >= 3);
      assert.equal(world.gameHost.requests(RELEASE_FEED_PATH)[0].query.v, '9.9.9');
      const [download] = await s.calls('download_launcher_update');
      assert.deepEqual(download.args, { url: 'https://dl.zolvex.test/ZolvexLauncherSetup.run', size: 52_000_000, signature: 'untrusted comment: sig' });
      await s.shot('gate-updating-start');

      await s.emit('zolvex://update-progress', progress(26_000_000, 52_000_000));
      await s.page.waitForFunction(() => document.querySelector('[role=progressbar]')?.getAttribute('aria-valuenow') === '50');
      assert.equal(await s.page.getByTestId('gate-progress').textContent(), '50% · 26 MB / 52 MB');
      await s.shot('gate-updating-half');

      assert.equal(await release(s, 'download_launcher_update', { value: null }), 1);
      await s.page.getByText('Update ready').waitFor();
      await s.shot('gate-ready');
      await s.page.getByRole('button', { name: 'Restart now' }).click();
      await s.page.waitForFunction(() => window.__fakeBridge.calls.some((c) => c.cmd === 'install_launcher_update'));
      const order = (await s.calls()).map((c) => c.cmd).filter((c) => c === 'stop_event_bridge' || c === 'install_launcher_update');
      assert.deepEqual(order, ['stop_event_bridge', 'install_launcher_update']);
      assert.equal((await s.calls('plugin:updater|download')).length, 0);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it("a feed naming another version takes the shell updater's download; its refusal fails the update", async () => {
    const s = await world.open('/', {
      bridge: {
        'plugin:updater|check': { value: OFFER },
        'plugin:updater|download': { reject: REFUSAL },
      },
      gameHost: { [RELEASE_FEED_PATH]: feed('9.9.8') },
    });
    try {
      await s.page.getByText('Update failed').waitFor();
      // The refusal in the page's own words; the native sentence is the tooltip.
      assert.equal(await s.page.getByText(NOT_VERIFIED).getAttribute('title'), REFUSAL);
      await s.page.getByRole('button', { name: 'Try again' }).waitFor();
      assert.equal((await s.calls('plugin:updater|download')).length, 1);
      assert.equal((await s.calls('download_launcher_update')).length, 0);
      assert.equal((await s.calls('plugin:updater|install')).length, 0);
      await s.shot('gate-failed');
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});

describe('the start gate, seen', () => {
  it('the track stands out from its surface at a few per cent, with the share and size beside it', async () => {
    const s = await world.open('/', {
      bridge: { 'plugin:updater|check': { value: OFFER }, download_launcher_update: { hold: true } },
      gameHost: { [RELEASE_FEED_PATH]: feed('9.9.9') },
    });
    try {
      await s.page.getByText('Updating to 9.9.9').waitFor();
      assert.equal(await s.page.getByTestId('gate-progress').textContent(), '0%');
      await s.emit('zolvex://update-progress', progress(1_600_000, 52_000_000));
      await s.page.getByText('3% · 1.6 MB / 52 MB').waitFor();
      const contrast = await s.page.getByRole('progressbar').evaluate((track) => {
        const rgb = (text) => text.match(/\d+(\.\d+)?/g).slice(0, 3).map(Number);
        const lum = ([r, g, b]) => {
          const c = [r, g, b].map((v) => v / 255).map((v) => (v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4));
          return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
        };
        const edge = lum(rgb(getComputedStyle(track).borderTopColor));
        const surface = lum(rgb(getComputedStyle(track.closest('main')).backgroundColor));
        return (Math.max(edge, surface) + 0.05) / (Math.min(edge, surface) + 0.05);
      });
      assert.ok(contrast >= 3, `track edge ${contrast.toFixed(2)}:1`);
      await s.shot('gate-updating-three');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('a failure whose reason is only "Update failed." says the title once, with the fallback below', async () => {
    const s = await world.open('/', {
      bridge: { 'plugin:updater|check': { value: OFFER }, 'plugin:updater|download': { reject: 'Update failed.' } },
      gameHost: { [RELEASE_FEED_PATH]: feed('9.9.8') },
    });
    try {
      await s.page.getByRole('heading', { name: 'Update failed' }).waitFor();
      await s.page.getByText('The download did not finish.').waitFor();
      assert.equal(await s.page.getByText(/^Update failed\.?$/).count(), 1);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('a refused signature reads in the language in use, the native text as tooltip', async () => {
    const native = 'bad update signature: Invalid encoding in minisign data';
    const s = await world.open('/', {
      storage: { 'zolvex.lang.v1': 'ar' },
      bridge: { 'plugin:updater|check': { value: OFFER }, 'plugin:updater|download': { reject: native } },
      gameHost: { [RELEASE_FEED_PATH]: feed('9.9.8') },
    });
    try {
      const sentence = s.page.getByText('تعذّر التحقق من هذا التحديث، لذلك لم يُثبَّت.');
      await sentence.waitFor();
      assert.equal(await sentence.getAttribute('title'), native);
      assert.equal(await s.page.getByText(/minisign/).count(), 0);
      await s.shot('gate-not-verified-ar');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('in Turkish the fallback is Turkish too', async () => {
    const s = await world.open('/', {
      storage: { 'zolvex.lang.v1': 'tr' },
      bridge: { 'plugin:updater|check': { value: OFFER }, 'plugin:updater|download': { reject: '' } },
      gameHost: { [RELEASE_FEED_PATH]: feed('9.9.8') },
    });
    try {
      await s.page.getByRole('heading', { name: 'Güncelleme başarısız' }).waitFor();
      await s.page.getByText('İndirme tamamlanmadı.').waitFor();
      await s.page.getByRole('button', { name: 'Tekrar dene' }).waitFor();
      assert.equal(await s.page.getByText(/Update failed|The download did not finish/).count(), 0);
      await s.shot('gate-failed-tr');
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});

describe('the legal acceptance', () => {
  const SITE = loopbackOrigin(PORTS.site);

  it('scrolled to its end in a short window, the backdrop still fills the stage (the stage itself never scrolls)', async () => {
    const s = await world.open('/', { viewport: { width: 1000, height: 420 } });
    try {
      await s.page.getByText('Before you start').waitFor();
      const stage = s.page.locator('main.zl-stage');
      const before = await stage.boundingBox();
      await s.page.mouse.move(500, 300);
      await s.page.mouse.wheel(0, 5000);
      await s.page.getByRole('button', { name: 'Agree and continue' }).waitFor();
      await s.page.waitForFunction(() => [...document.querySelectorAll('main, main *')].some((el) => el.scrollTop > 0));
      assert.equal(await stage.evaluate((el) => el.scrollTop), 0);
      assert.deepEqual(await stage.boundingBox(), before);
      await s.shot('legal-scrolled-end');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('asks for the tick, stores the version, and is not shown again', async () => {
    const s = await world.open('/');
    try {
      await s.page.getByText('Before you start').waitFor();
      await s.page.getByRole('button', { name: 'Read in full' }).first().click();
      await s.page.waitForFunction(() => window.__fakeBridge.opened.length === 1);
      assert.deepEqual(await s.opened(), [`${SITE}/terms`]);
      assert.equal(await s.page.getByRole('button', { name: 'Read in full' }).first().getAttribute('title'), 'Opens the full text on the Zolvex website');

      await s.page.getByRole('button', { name: 'Agree and continue' }).click();
      await s.page.getByText('Please accept to continue.').waitFor();
      await s.shot('legal-must-accept');
      await s.page.getByLabel('I have read and agree to the Terms of Service, Privacy Policy and Licence.').check();
      assert.equal(await s.page.getByText('Please accept to continue.').count(), 0);
      await s.page.getByRole('button', { name: 'Agree and continue' }).click();
      await s.page.getByText('Before you start').waitFor({ state: 'detached' });
      assert.equal(await s.stored('zolvex.legal.accepted.v1'), '2026-08-16');

      await s.page.reload();
      await s.page.waitForFunction(() => window.__fakeBridge.calls.some((c) => c.cmd === 'plugin:updater|check'));
      await s.page.locator('#root > *').first().waitFor();
      assert.equal(await s.page.getByText('Before you start').count(), 0);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('shows again for an older accepted version', async () => {
    const s = await world.open('/', { storage: { 'zolvex.legal.accepted.v1': '2025-01-01' } });
    try {
      await s.page.getByText('Before you start').waitFor();
      for (const title of ['Terms of Service', 'Privacy Policy', 'Licence']) await s.page.getByRole('heading', { name: title }).waitFor();
      await s.shot('legal');
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});

describe('the update chip and banner', () => {
  it('checks, finds 9.9.9, downloads with progress, and offers the restart', async () => {
    const s = await world.harness('UpdateControls', {}, {
      bridge: { 'plugin:app|version': { value: '0.8.15' }, 'plugin:updater|check': { value: null } },
      gameHost: { [RELEASE_FEED_PATH]: feed('9.9.9') },
    });
    try {
      const chip = s.page.getByRole('button', { name: 'v0.8.15 · Zolvex is up to date' });
      await chip.click();
      await s.page.getByRole('status').getByText('Zolvex is up to date').waitFor();
      await s.shot('chip-up-to-date');

      await s.script('plugin:updater|check', { value: OFFER });
      await s.script('download_launcher_update', { hold: true });
      await s.script('launcher_update_ready', { value: true });
      await chip.click();
      await s.page.getByText('Version 9.9.9 is available').waitFor();
      await s.page.getByText('Downloading update… 0%').waitFor();
      await s.emit('zolvex://update-progress', progress(20_800_000, 52_000_000));
      const downloading = s.page.getByText('Downloading update… 40%');
      await downloading.waitFor();
      await s.shot('chip-downloading');
      const checks = (await s.calls('plugin:updater|check')).length;
      await downloading.click();
      assert.equal((await s.calls('plugin:updater|check')).length, checks);

      await release(s, 'download_launcher_update', { value: null });
      await s.page.getByRole('button', { name: 'Restart Now' }).waitFor();
      await s.page.getByText('Update installed — restart to finish').waitFor();
      await s.shot('chip-ready');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('the banner: "Later" stores the version and hides it; a newer version shows again', async () => {
    const notes = '  Faster installs.\nA calmer start.  ';
    const s = await world.harness('UpdateBanner', { version: '9.9.9', size: 52_000_000, notes });
    try {
      await s.page.getByText('Launcher update available — version 9.9.9').waitFor();
      await s.page.getByText('Download 52 MB. Takes about a minute on a normal connection.').waitFor();
      assert.equal(await s.page.locator('[data-notes]').innerText(), 'Faster installs.\nA calmer start.');
      await s.shot('banner');
      await s.page.getByRole('button', { name: 'Update now' }).click();
      assert.deepEqual((await s.events()).map((e) => [e.name, e.args]), [['applyUpdate', ['9.9.9']]]);

      await s.page.getByRole('button', { name: 'Later' }).click();
      assert.equal(await s.page.getByText('Launcher update available', { exact: false }).count(), 0);
      assert.equal(await s.stored('zolvex.update.dismissed'), '9.9.9');

      const mount = (props) => `${world.origin}/harness.html?mount=UpdateBanner&props=${encodeURIComponent(JSON.stringify(props))}`;
      await s.page.goto(mount({ version: '9.9.9', size: 0 }));
      await s.page.locator('#root > *').first().waitFor();
      assert.equal(await s.page.getByText('Launcher update available', { exact: false }).count(), 0);
      await s.page.goto(mount({ version: '9.9.10', size: 0 }));
      await s.page.getByText('Launcher update available — version 9.9.10').waitFor();
      await s.page.getByText('A short download. It installs when you restart.').waitFor();
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});
