// CTest timeout: 600
// The guided repair from the LIVE panel and from a game's page (its steps, the background chip,
// the toasts, a second start, the reinstall's download) and a game's page itself (screenshots,
// dates, sizes, verify, move, uninstall).
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { CATALOGUE_PATH, CATALOGUES } from './support/fake-catalogue.mjs';
import { PROGRESS_EVENT, progress, release, waitForCalls } from './support/games-screens.mjs';
import { SIGNED_IN } from './support/signed-in.mjs';
import { startWorld } from './support/world.mjs';

let world;
before(async () => {
  world = await startWorld({ eventBridge: true });
});
after(async () => {
  await world?.close();
});

const record = (id, name, version) => ({ id, name, version, executable: `${id}.exe` });
const INSTALLED = [record('sky', 'Sky Climb', '1.2'), record('orbit', 'Orbit Party', '1.9'), record('old', 'Old Arcade', '1.0')];

/** The LIVE provider the fake bridge reports: a restart with a key reaches TikTok. */
let provider = 'tiktok';

function bridge(over = {}) {
  return {
    list_installed_games: { value: INSTALLED },
    check_game_health: ({ gameId }) => (gameId === 'sky' ? { ok: false, detail: 'missing sky.exe' } : { ok: true, detail: 'all files present' }),
    install_game: { value: null },
    clear_install_cache: { value: 4096 },
    event_bridge_status: { value: true },
    ensure_event_bridge_running: { value: 'already running' },
    wait_for_event_bridge: { value: true },
    restart_event_bridge: (args) => {
      provider = args.tiktokKey ? 'tiktok' : 'simulator';
      return 'restarted';
    },
    live_status: () => ({ providerId: provider, provider: { state: 'connected', roomId: 'room-7' }, connectedGames: 0 }),
    read_game_live_config: { value: null },
    ...over,
  };
}

/** The signed-in window with the repair catalogue, once the account is attached to the bridge. */
async function openWindow({ bridge: over = {}, storage = {}, language, catalogue = CATALOGUES.repair } = {}) {
  provider = 'tiktok';
  const s = await world.open('/', {
    storage: { ...SIGNED_IN, ...(language && { 'zolvex.lang.v1': language }), ...storage },
    bridge: bridge(over),
    gameHost: { [CATALOGUE_PATH]: { json: catalogue } },
  });
  await s.page.locator('[data-nav="games"]').waitFor();
  await waitForCalls(s, 'restart_event_bridge', 1);
  return s;
}

async function showGamePage(s, title) {
  await s.page.locator('[data-nav="games"]').click();
  const card = s.page.locator(`.zl-card[aria-label="${title}"]`);
  await card.focus();
  await s.page.keyboard.press('Enter');
  await s.page.locator('[data-detail="screen"] h1', { hasText: title }).waitFor();
}

const dialog = (s) => s.page.getByRole('dialog', { name: /^(Repair|إصلاح)$/ });
const stepsIn = (s, mark) => dialog(s).locator(`li[data-step="${mark}"]`);

async function repairFromLivePanel(s) {
  await s.page.getByText('LIVE Services Ready').click();
  await s.page.getByRole('dialog', { name: 'Zolvex LIVE Services' }).getByRole('button', { name: 'Repair' }).click();
  await dialog(s).waitFor();
}

describe('the guided repair', () => {
  it('from the LIVE panel: the steps tick, the games are mended, the end attaches the account again', async () => {
    const s = await openWindow({ bridge: { install_game: { hold: true } } });
    try {
      await repairFromLivePanel(s);
      await waitForCalls(s, 'install_game', 1);
      await dialog(s).getByText('6/10').waitFor();
      assert.equal(await stepsIn(s, 'done').count(), 6);
      assert.equal(await stepsIn(s, 'active').locator('span:not(.zl-icon)').innerText(), 'Restoring missing files');
      assert.equal(await stepsIn(s, 'waiting').count(), 3);
      await dialog(s).locator('[data-repair="note"]').getByText('Sky Climb').waitFor();
      assert.equal(await dialog(s).getByRole('button', { name: 'Repairing…' }).isDisabled(), true);
      await s.shot('repair-running');
      await release(s, 'install_game', { value: null });
      await waitForCalls(s, 'install_game', 2);
      const restartsBefore = (await s.calls('restart_event_bridge')).length;
      await release(s, 'install_game', { value: null });
      await dialog(s).getByText('Repaired 2. 1 still need attention.').waitFor();
      assert.deepEqual(
        (await s.calls('install_game')).map((c) => [c.args.manifest.id, c.args.manifest.version]),
        [['sky', '1.3'], ['orbit', '2.0']],
      );
      assert.deepEqual(await dialog(s).locator('[data-finding]').evaluateAll((rows) => rows.map((r) => `${r.dataset.finding}: ${r.querySelector('[dir]').textContent}`)), [
        'repaired: Reinstalled Sky Climb.',
        'repaired: Updated Orbit Party to 2.0.',
        'problem: Old Arcade is installed but no longer in the catalogue.',
      ]);
      assert.equal(await stepsIn(s, 'done').count(), 10);
      // The end in the open dialog shows no toast; the finished repair attaches the account again.
      await waitForCalls(s, 'restart_event_bridge', restartsBefore + 1);
      const reattach = (await s.calls('restart_event_bridge')).slice(restartsBefore);
      assert.deepEqual(reattach.map((c) => c.args), [{ tiktokKey: 'fake-live-key', tiktokUsername: 'fakecreator' }]);
      assert.equal(await s.page.getByText(/Repair finished/).count(), 0);
      await s.shot('repair-done');
      await dialog(s).getByRole('button', { name: 'Finish' }).click();
      await dialog(s).waitFor({ state: 'detached' });
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('in the background: the chip, a second start reopens the one run, the end toasts', async () => {
    const s = await openWindow({ bridge: { install_game: { hold: true } } });
    try {
      await repairFromLivePanel(s);
      await waitForCalls(s, 'install_game', 1);
      await dialog(s).getByRole('button', { name: 'Continue in the background' }).click();
      const chip = s.page.getByRole('button', { name: /^Repair 6\/10/ });
      await chip.waitFor();
      assert.equal(await chip.getAttribute('title'), 'Open the repair');
      await s.shot('repair-chip-running');
      // A second start while it runs shows the running repair again.
      await repairFromLivePanel(s);
      await dialog(s).getByText('6/10').waitFor();
      const listsBefore = (await s.calls('check_game_health')).length;
      await dialog(s).getByRole('button', { name: 'Continue in the background' }).click();
      await release(s, 'install_game', { reject: 'Not enough space on the drive.' });
      await waitForCalls(s, 'install_game', 2);
      await release(s, 'install_game', { value: null });
      await s.page.getByText('Repair finished — open it for what it found.').waitFor();
      assert.equal((await s.calls('check_game_health')).length, listsBefore, 'one run');
      assert.equal((await s.calls('install_game')).length, 2);
      const doneChip = s.page.getByRole('button', { name: /^Repair Repaired 1\. 2 still need attention\./ });
      await doneChip.waitFor();
      await s.shot('repair-chip-done');
      await doneChip.click();
      await dialog(s).getByText('Could not repair Sky Climb: Not enough space on the drive.').waitFor();
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('while a game reinstalls: its name with the visible download and its line', async () => {
    const s = await openWindow({ bridge: { install_game: { hold: true } } });
    try {
      await showGamePage(s, 'Orbit Party');
      // The update of the page's own chain gives the download the repair shows.
      await s.page.locator('[data-detail="primary"]').click();
      await waitForCalls(s, 'install_game', 1);
      await showGamePage(s, 'Sky Climb');
      await s.page.getByRole('button', { name: 'Repair' }).click();
      await waitForCalls(s, 'install_game', 2);
      await s.emit(PROGRESS_EVENT, progress.downloading('orbit', 500e6, 1.2e9, 700e6 / 65));
      const note = dialog(s).locator('[data-repair="note"]');
      await note.getByText('Sky Climb — 42%').waitFor();
      await note.getByText('500 MB / 1.2 GB · 10 MB/s · 1m 5s left').waitFor();
      assert.match(await note.locator('[data-repair="bar"]').evaluate((bar) => bar.style.width), /^41\.6+7?%$/);
      await s.shot('repair-reinstall-download');
      await release(s, 'install_game', { value: null });
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('cancelled while a game reinstalls: what was done, the error mark, Escape finishes, and Repair runs anew', async () => {
    const s = await openWindow({ bridge: { install_game: { hold: true }, cancel_install: { value: null } } });
    try {
      await repairFromLivePanel(s);
      await waitForCalls(s, 'install_game', 1);
      // While it runs Escape does nothing.
      await s.page.keyboard.press('Escape');
      await dialog(s).getByText('6/10').waitFor();
      await dialog(s).getByRole('button', { name: 'Cancel' }).click();
      await dialog(s).getByRole('status').getByText('Repair was cancelled.').waitFor();
      assert.deepEqual((await s.calls('cancel_install')).map((c) => c.args), [{ gameId: 'sky' }]);
      assert.equal(await stepsIn(s, 'done').count(), 6);
      assert.equal(await stepsIn(s, 'active').count(), 0);
      assert.equal(await dialog(s).locator('header .zl-icon').first().textContent(), 'error');
      assert.equal(await dialog(s).getByRole('button', { name: 'Cancel' }).count(), 0);
      await s.shot('repair-cancelled');
      await release(s, 'install_game', { reject: 'Cancelled.' });
      await s.page.keyboard.press('Escape');
      await dialog(s).waitFor({ state: 'detached' });
      const checks = (await s.calls('check_game_health')).length;
      await s.script('install_game', { value: null });
      await repairFromLivePanel(s);
      await dialog(s).getByText('Repaired 2. 1 still need attention.').waitFor();
      assert.ok((await s.calls('check_game_health')).length > checks, 'a new run');
      // Problems remain: the finished dialog shows the error mark, not the green check.
      assert.equal(await dialog(s).locator('header .zl-icon').first().textContent(), 'error');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('leaves a running game running, and mends a game whose files fail their check though its health is fine', async () => {
    const installed = [record('sky', 'Sky Climb', '1.3'), record('orbit', 'Orbit Party', '1.9')];
    const s = await openWindow({
      bridge: {
        list_installed_games: { value: installed },
        check_game_health: { value: { ok: true, detail: 'all files present' } },
        running_game_ids: { value: ['orbit'] },
        verify_game_files: ({ manifest }) => ({ game_id: manifest.id, checked: 24, ok: false, problems: [{ path: 'play.sh', kind: 'corrupt' }, { path: 'README.txt', kind: 'missing' }], unavailable: null }),
      },
    });
    try {
      await repairFromLivePanel(s);
      await dialog(s).getByText('Repaired 1. 1 still need attention.').waitFor();
      assert.deepEqual(await dialog(s).locator('[data-finding]').evaluateAll((rows) => rows.map((r) => r.querySelector('[dir]').textContent)), [
        'Reinstalled Sky Climb.',
        'Close Orbit Party, then run Repair again.',
      ]);
      assert.deepEqual((await s.calls('install_game')).map((c) => c.args.manifest.id), ['sky']);
      assert.deepEqual((await s.calls('verify_game_files')).map((c) => c.args.manifest.id), ['sky']);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  for (const language of ['en', 'ar']) {
    it(`keeps the chip out of the corner of the round assistant button (${language})`, async () => {
      const s = await openWindow({ language, bridge: { install_game: { hold: true } } });
      try {
        if (language === 'ar') {
          await s.page.getByText(/خدمات LIVE/).first().click();
          await s.page.getByRole('button', { name: 'إصلاح' }).click();
          await dialog(s).waitFor();
        } else {
          await repairFromLivePanel(s);
        }
        await waitForCalls(s, 'install_game', 1);
        await dialog(s).locator('[data-repair="finish"]').locator('xpath=preceding-sibling::button[1]').click();
        const chip = s.page.locator('[data-repair="chip"]');
        await chip.waitFor();
        const box = await chip.boundingBox();
        const { width, height } = s.page.viewportSize();
        // The assistant's 52 px button at 22 px from the bottom end corner.
        const slot = language === 'ar' ? { left: 22, right: 74 } : { left: width - 74, right: width - 22 };
        const apart = box.x >= slot.right || box.x + box.width <= slot.left || box.y + box.height <= height - 74;
        assert.ok(apart, `chip ${JSON.stringify(box)} over the corner ${JSON.stringify(slot)}`);
        await s.shot(`repair-chip-corner-${language}`);
        await release(s, 'install_game', { value: null });
      } finally {
        await s.close();
      }
    });
  }

  it('in Arabic: the steps in Arabic, the findings in English', async () => {
    const s = await openWindow({ language: 'ar' });
    try {
      await s.page.getByText(/خدمات LIVE/).first().click();
      await s.page.getByRole('button', { name: 'إصلاح' }).click();
      await dialog(s).locator('[data-finding]').first().waitFor();
      await dialog(s).getByText('التحقق من جسر أحداث LIVE').waitFor();
      await dialog(s).getByText('Reinstalled Sky Climb.').waitFor();
      await s.shot('repair-done-ar');
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});

describe("a game's page", () => {
  for (const language of ['en', 'ar']) {
    it(`draws a hostile name, an impossible date and long words from the catalogue as written, inside their boxes (${language})`, async () => {
      const hostile = {
        ...CATALOGUES.repair.games.find((g) => g.id === 'dash'),
        name: 'Pic\u202Egnp.exe',
        releaseDate: '2025-02-30',
        description: `Starts here ${'W'.repeat(400)} and ends.`,
        patchNotes: [{ version: '1.0', date: '2024-02-29', title: 'First', body: 'A'.repeat(10_000) }],
      };
      const catalogue = { games: [...CATALOGUES.repair.games.filter((g) => g.id !== 'dash'), hostile] };
      const s = await openWindow({ language, catalogue });
      try {
        await showGamePage(s, 'Picgnp.exe');
        const screen = s.page.locator('[data-detail="screen"]');
        assert.equal(await screen.locator('h1').textContent(), 'Picgnp.exe');
        const released = await screen.locator('aside dl > div').last().innerText();
        assert.match(released, /2025-02-30$/);
        const sentence = await screen.locator('[data-section="live-events"] p').textContent();
        assert.ok(sentence.includes('Picgnp.exe') && !/[\u202A-\u202E\u2066-\u2069]/.test(sentence.replace(/\u2068Picgnp\.exe\u2069/, '')), sentence);
        const overflow = await s.page.evaluate(() => {
          const wide = [...document.querySelectorAll('[data-detail="screen"] *')].filter((el) => {
            const parent = el.parentElement;
            const style = parent && getComputedStyle(parent);
            // A wrapper drawn as its children's (display: contents) has no box of its own.
            return parent && style.display !== 'contents' && el.getBoundingClientRect().width > parent.getBoundingClientRect().width + 1 && style.overflowX === 'visible';
          }).map((el) => el.tagName);
          return { page: document.documentElement.scrollWidth - innerWidth, wide };
        });
        assert.deepEqual(overflow, { page: 0, wide: [] });
        await screen.locator('[data-note]').first().scrollIntoViewIfNeeded();
        await s.shot(`detail-hostile-${language}`);
        s.assertClean();
      } finally {
        await s.close();
      }
    });
  }

  it('shows the loaded screenshots, the notes, the sizes and the dates; Version only when installed', async () => {
    const s = await openWindow({ bridge: { list_installed_games: { value: [record('sky', 'Sky Climb', '1.2')] } } });
    try {
      await showGamePage(s, 'Sky Climb');
      const screen = s.page.locator('[data-detail="screen"]');
      await screen.getByRole('button', { name: 'game screenshot 2' }).waitFor();
      // The missing one goes once its load fails, which a loaded machine may tell late.
      const shots = screen.getByRole('button', { name: /^game screenshot/ });
      for (const until = Date.now() + 10_000; (await shots.count()) !== 2 && Date.now() < until;) {
        await s.page.waitForTimeout(100);
      }
      assert.equal(await shots.count(), 2, 'the missing one is left out');
      assert.equal(await screen.getByRole('img', { name: 'Sky Climb — game screenshot' }).count(), 1);
      await screen.getByRole('button', { name: 'game screenshot 2' }).click();
      assert.equal(await screen.getByRole('button', { name: 'game screenshot 2' }).getAttribute('aria-current'), 'true');
      const rows = await screen.locator('aside dl > div').allInnerTexts();
      assert.deepEqual(rows.map((r) => r.replace(/\s*\n\s*/, '=')), [
        'Developer=Kite Works',
        'Version=1.2',
        'Latest version=1.3',
        'Update size=350 MB  (full 1.2 GB)',
        'Space required=3.1 GB',
        'Released=Mar 14, 2025',
      ]);
      await screen.getByText('Climb through the clouds while your viewers').waitFor();
      assert.equal(await screen.locator('[data-note="latest"]').count(), 1);
      await screen.getByText('Version 1.3').waitFor();
      await screen.getByText('Interactive game').waitFor();
      await screen.getByText('Gift events drive gameplay').waitFor();
      await s.shot('detail-sky');
      await showGamePage(s, 'Orbit Party');
      await screen.getByText('No screenshots have been published for this game yet.').waitFor();
      await screen.getByText('Automatic mini-game').waitFor();
      await screen.getByText('No release notes have been published for v2.0.').waitFor();
      assert.deepEqual((await screen.locator('aside dl > div').allInnerTexts()).map((r) => r.replace(/\s*\n\s*/, '=')), [
        'Developer=Round Table',
        'Latest version=2.0',
        'Download size=1.1 GB',
        'Space required=12.0 GB',
        'Released=2025-13-40',
      ]);
      assert.equal(await screen.getByRole('button', { name: 'Uninstall' }).count(), 0);
      await s.shot('detail-orbit-not-installed');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('in Arabic the release date has Latin digits', async () => {
    const s = await openWindow({ language: 'ar', bridge: { list_installed_games: { value: [record('sky', 'Sky Climb', '1.2')] } } });
    try {
      await showGamePage(s, 'Sky Climb');
      const released = s.page.locator('aside dl > div', { hasText: 'تاريخ الإصدار' });
      const text = await released.locator('dd').innerText();
      assert.match(text, /14/);
      assert.match(text, /2025/);
      assert.doesNotMatch(text, /[\u0660-\u0669]/);
      await s.shot('detail-sky-ar');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('verifies: unavailable, intact, and seven problems whose confirmation starts an update', async () => {
    const seven = Array.from({ length: 7 }, (_, i) => ({ path: `data/level${i + 1}.pak`, kind: i % 2 ? 'missing' : 'damaged' }));
    const s = await openWindow({
      bridge: {
        list_installed_games: { value: [record('sky', 'Sky Climb', '1.3')] },
        verify_game_files: [
          { value: { checked: 0, ok: false, problems: [], unavailable: 'This version was published without a file list, so it cannot be verified.' } },
          { value: { checked: 12, ok: true, problems: [] } },
          { value: { checked: 12, ok: false, problems: seven } },
        ],
      },
    });
    try {
      await showGamePage(s, 'Sky Climb');
      const verify = s.page.getByRole('button', { name: 'Verify files' });
      await verify.click();
      await s.page.getByText('This version cannot be verified.').waitFor();
      assert.deepEqual((await s.calls('verify_game_files'))[0].args.manifest.files, CATALOGUES.repair.games[0].files, 'the entry as received');
      await verify.click();
      await s.page.getByText('All 12 files are intact.').waitFor();
      await verify.click();
      const confirm = s.page.getByRole('dialog', { name: 'Verify files' });
      await confirm.waitFor();
      assert.equal(
        await confirm.getByText(/damaged or missing/).innerText(),
        '7 file(s) damaged or missing.\n\ndamaged: data/level1.pak\nmissing: data/level2.pak\ndamaged: data/level3.pak\nmissing: data/level4.pak\ndamaged: data/level5.pak\nmissing: data/level6.pak\n…',
      );
      await s.shot('detail-verify-seven');
      await confirm.getByRole('button', { name: 'Confirm' }).click();
      const installs = await waitForCalls(s, 'install_game', 1);
      assert.equal(installs[0].args.manifest.id, 'sky');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('moves in the library folder: a cancel asks nothing, no dialog asks in the page\'s own field, a refusal is a red toast; and uninstalls', async () => {
    const s = await openWindow({
      bridge: {
        list_installed_games: { value: [record('sky', 'Sky Climb', '1.3')] },
        get_library_path: { value: '/home/ana/Zolvex Games' },
        pick_folder: { value: null },
        move_installed_game: ({ destination }) => `${destination}/sky`,
      },
    });
    try {
      await showGamePage(s, 'Sky Climb');
      const browserDialogs = [];
      s.page.on('dialog', (d) => {
        browserDialogs.push(d.message());
        void d.dismiss();
      });
      const move = s.page.locator('aside').getByRole('button', { name: 'Move', exact: true });
      await move.click();
      const [cancelled] = await waitForCalls(s, 'pick_folder', 1);
      assert.deepEqual(cancelled.args, { title: 'Move to another folder', startIn: '/home/ana/Zolvex Games' });
      await move.and(s.page.locator(':enabled')).waitFor();
      assert.equal(await s.page.getByRole('dialog').count(), 0);
      assert.deepEqual(await s.calls('move_installed_game'), []);

      await s.script('pick_folder', { reject: 'The folder dialog could not be opened.' });
      await move.click();
      const question = s.page.getByRole('dialog', { name: 'Move to another folder' });
      const field = question.getByRole('textbox', { name: 'Move to another folder' });
      assert.equal(await field.inputValue(), '/home/ana/Zolvex Games');
      await field.fill('/mnt/fast');
      await question.getByRole('button', { name: 'Move' }).click();
      await s.page.getByText('/mnt/fast/sky').waitFor();
      assert.deepEqual((await s.calls('move_installed_game')).map((c) => c.args), [{ gameId: 'sky', destination: '/mnt/fast' }]);
      await s.shot('detail-moved');

      await s.script('pick_folder', { value: '/mnt/slow' });
      await s.script('move_installed_game', { reject: 'Sky Climb is running. Close it before moving it.' });
      await move.click();
      await s.page.locator('[role="status"]').getByText('Sky Climb is running. Close it before moving it.').waitFor();
      await move.and(s.page.locator(':enabled')).waitFor();
      await s.shot('detail-move-refused');
      assert.deepEqual(browserDialogs, []);
      await s.page.getByRole('button', { name: 'Uninstall' }).click();
      const confirm = s.page.getByRole('dialog', { name: 'Uninstall' });
      await confirm.getByText('Uninstall Sky Climb?').waitFor();
      await confirm.getByRole('button', { name: 'Confirm' }).click();
      await s.page.getByText('Sky Climb uninstalled').waitFor();
      assert.deepEqual((await s.calls('uninstall_game')).map((c) => c.args), [{ gameId: 'sky' }]);
      await s.page.locator('[data-detail="primary"]', { hasText: 'Install' }).waitFor();
      await s.shot('detail-uninstalled');
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});
