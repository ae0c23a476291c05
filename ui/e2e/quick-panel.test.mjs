// CTest timeout: 420
// The quick control panel and the mini window against the fake event bridge: the floating
// panel outside the shell (hide and show the overlays, the voice line and its buttons with
// the bridge stopped, a failed replay), the mini window's page (offline card, then the panel;
// a failed write keeps the switches and is sent again; two quick edits make one write) and the toggle that
// opens and closes the window through the fake shell.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { SIGNED_IN } from './support/signed-in.mjs';
import { startWorld } from './support/world.mjs';

let world;
before(async () => {
  world = await startWorld({ eventBridge: true });
});
after(async () => {
  await world?.close();
});

const rect = { x: 0, y: 0, w: 200, h: 100 };
const widget = (id, enabled) => ({ id, kind: 'alerts', name: `Widget ${id}`, enabled, rect });
const configWith = ({ tts = {}, widgets = [widget('A', true), widget('B', false), widget('C', true)] } = {}) => ({
  version: 1, token: world.eventBridge.token(), lang: 'en', activeSceneId: 'scene_live', actions: [], media: [],
  scenes: [{ id: 'scene_other', name: 'Other', widgets: [widget('X', true)] }, { id: 'scene_live', name: 'Live', widgets }],
  tts: { enabled: true, volume: 0.8, ...tts },
});
const puts = () => world.eventBridge.requests('/overlay/config').filter((r) => r.method === 'PUT');
const switches = (config, sceneId = 'scene_live') =>
  Object.fromEntries(config.scenes.find((scene) => scene.id === sceneId).widgets.map((w) => [w.id, w.enabled]));
const message = (s) => s.page.locator('[data-quick-message]');
const MINI_SIZE = { width: 316, height: 384 };
const HIDDEN_KEY = 'kelvara.mini.hidden.scene_live';
const DEFAULT_FAILURE = 'That did not reach Zolvex LIVE. Check the launcher.';

/** Retries the check (which throws until it holds) for up to 10 s. */
async function eventually(check) {
  for (let tries = 0; ; tries += 1) {
    try {
      return await check();
    } catch (failure) {
      if (tries >= 100) throw failure;
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  }
}

/** The tools page in a plain browser with the floating panel open. */
async function openFloating({ config = configWith(), eventBridge = {} } = {}) {
  const s = await world.open('/', { noBridge: true, storage: SIGNED_IN, eventBridge });
  world.eventBridge.setConfig(config);
  await s.page.locator('[data-nav="tools"]').click();
  await s.page.locator('[data-workspace]').waitFor();
  await s.page.locator('[data-frame="tools-footer"]').getByRole('button', { name: 'Mini panel' }).click();
  await s.page.locator('[data-quick-panel]').waitFor();
  return s;
}

describe('the floating quick panel', () => {
  it('hides A, B off and C, remembering A and C, and shows A and C again', async () => {
    const s = await openFloating();
    try {
      const panel = s.page.locator('[data-quick-panel]');
      await message(s).getByText('Mini panel', { exact: true }).waitFor();
      await s.shot('quick-panel-floating');
      await panel.getByRole('button', { name: 'Hide overlays' }).click();
      await panel.getByRole('button', { name: 'Show overlays' }).waitFor();
      assert.deepEqual(await s.stored(HIDDEN_KEY), ['A', 'C']);
      await eventually(() => assert.deepEqual(switches(puts().at(-1).body), { A: false, B: false, C: false }));
      assert.deepEqual(switches(puts().at(-1).body, 'scene_other'), { X: true });
      await s.shot('quick-panel-hidden');
      await panel.getByRole('button', { name: 'Show overlays' }).click();
      await panel.getByRole('button', { name: 'Hide overlays' }).waitFor();
      assert.equal(await s.stored(HIDDEN_KEY), null);
      await eventually(() => assert.deepEqual(switches(puts().at(-1).body), { A: true, B: false, C: true }));

      await panel.getByRole('button', { name: 'Mute TTS' }).click();
      await panel.getByRole('button', { name: 'Unmute TTS' }).waitFor();
      await panel.getByLabel('Master volume').fill('25');
      await eventually(() => assert.deepEqual([puts().at(-1).body.tts.enabled, puts().at(-1).body.tts.volume], [false, 0.25]));
      await panel.getByText('25%').waitFor();
      await panel.getByRole('button', { name: 'Close' }).click();
      await panel.waitFor({ state: 'detached' });
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('reads the line being spoken, skips and blocks it, and says when there is nothing to replay', async () => {
    const s = await openFloating();
    world.eventBridge.script('/overlay/tts/state', { json: { current: { text: 'layla_22 says: welcome everyone to the stream tonight', userId: 'u_layla' }, queued: 3 } });
    try {
      const panel = s.page.locator('[data-quick-panel]');
      const line = panel.getByText('layla_22 says: welcome everyone to the stream tonight');
      await line.waitFor();
      assert.equal(await line.getAttribute('title'), 'layla_22 says: welcome everyone to the stream tonight');
      await panel.getByText('+3').waitFor();
      await s.shot('quick-panel-reading');
      await panel.getByRole('button', { name: 'Block this speaker' }).click();
      await message(s).getByText('Blocked — they will not be read out').waitFor();
      assert.deepEqual(world.eventBridge.requests('/overlay/tts/block').at(-1).body, { userId: 'u_layla' });
      await panel.getByRole('button', { name: 'Skip line' }).click();
      await message(s).getByText('Skipped that line').waitFor();
      await panel.getByRole('button', { name: 'Clear queue' }).click();
      await message(s).getByText('Queue cleared').waitFor();
      await panel.getByRole('button', { name: 'Replay last alert' }).click();
      await message(s).getByText('Playing that alert again').waitFor();
      world.eventBridge.fault('/overlay/alerts/replay', { status: 404, json: { error: 'nothing to replay' } });
      await panel.getByRole('button', { name: 'Replay last alert' }).click();
      await message(s).getByText('Nothing to replay yet this stream').waitFor();
      await s.shot('quick-panel-no-replay');
      // A change made from the panel clears the message.
      await panel.getByRole('button', { name: 'Mute TTS' }).click();
      await message(s).getByText('Mini panel', { exact: true }).waitFor();
      world.eventBridge.script('/overlay/tts/state', { json: { current: null, queued: 0 } });
      await panel.getByText('Nothing playing').waitFor();
      assert.equal(await panel.getByRole('button', { name: 'Skip line' }).isDisabled(), true);
      assert.equal(await panel.getByRole('button', { name: 'Block this speaker' }).isDisabled(), true);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('with the voice state failing reads "Nothing playing", keeps "Skip line" enabled and shows the default failure', async () => {
    const s = await openFloating();
    world.eventBridge.fault('/overlay/tts/state', { status: 503, json: { error: 'voice stopped' } });
    world.eventBridge.fault('/overlay/tts/skip', { drop: true });
    try {
      const panel = s.page.locator('[data-quick-panel]');
      await world.eventBridge.waitFor('/overlay/tts/state', 2);
      await panel.getByText('Nothing playing').waitFor();
      const skip = panel.getByRole('button', { name: 'Skip line' });
      await eventually(async () => assert.equal(await skip.isDisabled(), false));
      await skip.click();
      await message(s).getByText(DEFAULT_FAILURE).waitFor();
      await s.shot('quick-panel-unreachable');
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});

describe('the mini window page', () => {
  it('shows the offline card while the bridge is stopped and the panel once it answers', async () => {
    let down = true;
    const s = await world.open('/?panel=mini', {
      clock: true, viewport: MINI_SIZE,
      eventBridge: { '/overlay/handshake': () => (down ? { drop: true } : undefined) },
    });
    try {
      const card = s.page.locator('[data-mini-offline]');
      await card.getByText('LIVE services are not running').waitFor();
      await card.getByRole('button', { name: 'Close' }).waitFor();
      await s.shot('mini-offline');
      await card.getByRole('button', { name: 'Close' }).click();
      assert.deepEqual((await s.calls('plugin:window|close')).map((c) => c.args), [{}]);
      world.eventBridge.setConfig(configWith());
      down = false;
      await s.page.clock.runFor(5_000);
      await s.page.locator('[data-quick-panel]').waitFor();
      assert.equal(await s.page.locator('[data-mini-offline]').count(), 0);
      await s.page.locator('[data-live-dot]').waitFor();
      await s.shot('mini-panel');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('a failed write keeps the switch, the header shows the failure, and it is written once the bridge takes it', async () => {
    world.eventBridge.setConfig(configWith());
    const s = await world.open('/?panel=mini', { clock: true, viewport: MINI_SIZE, eventBridge: { '/overlay/config': (r) => (r.method === 'PUT' ? { status: 500, json: { error: 'disk full' } } : undefined) } });
    world.eventBridge.setConfig(configWith());
    try {
      const panel = s.page.locator('[data-quick-panel]');
      await panel.waitFor();
      await panel.getByRole('button', { name: 'Mute TTS', exact: true }).click();
      await panel.getByRole('button', { name: 'Unmute TTS', exact: true }).waitFor();
      await s.page.clock.runFor(300);
      await eventually(() => assert.equal(puts().length, 1));
      await message(s).getByText(DEFAULT_FAILURE).waitFor();
      assert.equal(await panel.getByRole('button', { name: 'Unmute TTS', exact: true }).count(), 1);
      await s.shot('mini-save-failed');
      world.eventBridge.script('/overlay/config', undefined);
      await s.page.clock.runFor(1_000);
      await eventually(() => assert.equal(world.eventBridge.config().tts.enabled, false));
      await message(s).getByText('Mini panel', { exact: true }).waitFor();
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('two edits 100 ms apart make one write, of the second, and no load runs while it waits', async () => {
    const s = await world.open('/?panel=mini', { clock: true, viewport: MINI_SIZE });
    world.eventBridge.setConfig(configWith());
    try {
      const panel = s.page.locator('[data-quick-panel]');
      await s.page.clock.runFor(5_000);
      await panel.waitFor();
      const loads = () => world.eventBridge.requests('/overlay/config').filter((r) => r.method === 'GET').length;
      // The page holds the configuration set above (the bridge's empty one has no scene to
      // hide), and every load so far (a handshake, then its GET) has reached the bridge, so
      // the next two requests to the path can only be the write's read and the write. How
      // many loads that is depends on whether the page's chunk had mounted before the clock ran.
      await panel.getByRole('button', { name: 'Hide overlays' }).waitFor();
      const handshakes = () => world.eventBridge.requests('/overlay/handshake').length;
      await eventually(() => assert.equal(loads(), handshakes(), 'every handshake followed by its load'));
      await panel.getByRole('button', { name: 'Mute TTS' }).click();
      await s.page.clock.runFor(100);
      await panel.getByRole('button', { name: 'Hide overlays' }).click();
      const before = loads();
      await s.page.clock.runFor(299);
      assert.equal(puts().length, 0);
      await s.page.clock.runFor(1);
      await world.eventBridge.waitFor('/overlay/config', before + 2).catch((error) => {
        const seen = world.eventBridge.log.map((r) => `${r.method} ${r.path}`).join(', ');
        throw new Error(`${error.message}; the bridge saw: ${seen}`);
      });
      assert.equal(puts().length, 1);
      assert.equal(puts()[0].body.tts.enabled, false);
      assert.deepEqual(switches(puts()[0].body), { A: false, B: false, C: false });
      // The one read is the write's own: no load ran while the edits waited. Loads go on after
      // it; on a slow machine the next one may come a tick later.
      assert.equal(loads(), before + 1);
      for (let tick = 0; tick < 5 && loads() === before + 1; tick += 1) {
        await s.page.clock.runFor(5_000);
        await world.eventBridge.waitFor('/overlay/config', before + 3, 2_000).catch(() => {});
      }
      assert.equal(loads(), before + 2);
      assert.equal(puts().length, 1);
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});

describe('the quick-panel toggle in the shell', () => {
  const MINI_OPTIONS = {
    url: 'index.html?panel=mini', title: 'Zolvex — Mini panel', width: 316, height: 384, minWidth: 316, minHeight: 384,
    resizable: true, decorations: false, alwaysOnTop: true, skipTaskbar: true, shadow: true, backgroundColor: '#0F1218',
  };

  it('creates the mini window with its options, closes it on the next press, and follows a window that closed itself', async () => {
    const windows = ['main'];
    const s = await world.open('/', {
      storage: SIGNED_IN,
      bridge: {
        'plugin:window|get_all_windows': () => [...windows],
        'plugin:webview|create_webview_window': (args) => { windows.push(args.label); return null; },
        'plugin:window|close': (args) => { windows.splice(windows.indexOf(args.label), 1); return null; },
      },
    });
    try {
      world.eventBridge.setConfig(configWith());
      await s.page.locator('[data-nav="tools"]').click();
      const footer = s.page.locator('[data-frame="tools-footer"]');
      const creates = async () => (await s.calls('plugin:webview|create_webview_window')).map((c) => c.args);
      await footer.getByRole('button', { name: 'Mini panel' }).click();
      await footer.getByRole('button', { name: 'Hide mini panel' }).waitFor();
      assert.deepEqual(await creates(), [{ label: 'mini', options: MINI_OPTIONS }]);
      assert.equal(await s.page.locator('[data-quick-panel]').count(), 0);
      await s.shot('mini-toggle-on');

      await footer.getByRole('button', { name: 'Hide mini panel' }).click();
      await footer.getByRole('button', { name: 'Mini panel' }).waitFor();
      assert.deepEqual((await s.calls('plugin:window|close')).map((c) => c.args), [{ label: 'mini' }]);

      await footer.getByRole('button', { name: 'Mini panel' }).click();
      await footer.getByRole('button', { name: 'Hide mini panel' }).waitFor();
      assert.equal((await creates()).length, 2);
      // The window closes itself (its own close button): the toggle still reads on.
      windows.splice(windows.indexOf('mini'), 1);
      await footer.getByRole('button', { name: 'Hide mini panel' }).click();
      await footer.getByRole('button', { name: 'Mini panel' }).waitFor();
      assert.equal((await creates()).length, 2);
      await footer.getByRole('button', { name: 'Mini panel' }).click();
      await footer.getByRole('button', { name: 'Hide mini panel' }).waitFor();
      assert.equal((await creates()).length, 3);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('shows and focuses a mini window that is already open instead of making another', async () => {
    const s = await world.open('/', { storage: SIGNED_IN, bridge: { 'plugin:window|get_all_windows': () => ['main', 'mini'] } });
    try {
      world.eventBridge.setConfig(configWith());
      await s.page.locator('[data-nav="tools"]').click();
      const footer = s.page.locator('[data-frame="tools-footer"]');
      await footer.getByRole('button', { name: 'Mini panel' }).click();
      await footer.getByRole('button', { name: 'Hide mini panel' }).waitFor();
      const calls = (await s.calls()).filter((c) => /show|set_focus|create_webview/.test(c.cmd)).map((c) => [c.cmd, c.args]);
      assert.deepEqual(calls, [['plugin:window|show', { label: 'mini' }], ['plugin:window|set_focus', { label: 'mini' }]]);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('says when the window could not be opened and stays off', async () => {
    const s = await world.open('/', {
      storage: SIGNED_IN,
      bridge: {
        'plugin:window|get_all_windows': () => ['main'],
        'plugin:webview|create_webview_window': { reject: 'a window can only show the launcher\'s own page' },
      },
    });
    try {
      world.eventBridge.setConfig(configWith());
      await s.page.locator('[data-nav="tools"]').click();
      const footer = s.page.locator('[data-frame="tools-footer"]');
      await footer.getByRole('button', { name: 'Mini panel' }).click();
      await s.page.getByRole('status').filter({ hasText: "Couldn't open the mini panel window." }).waitFor();
      assert.equal(await footer.getByRole('button', { name: 'Mini panel' }).getAttribute('aria-pressed'), 'false');
      await s.shot('mini-toggle-failed');
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});
