// CTest timeout: 600
// The media screen against the fake event bridge: uploads with a file of the wrong kind and
// one too large, a built-in sound added, and a sound in use deleted with its references.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, truncateSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { SIGNED_IN } from './support/signed-in.mjs';
import { ARTIFACTS, startWorld } from './support/world.mjs';

let world;
let files;
before(async () => {
  world = await startWorld({ eventBridge: true });
  files = mkdtempSync(join(tmpdir(), 'zl-media-'));
  writeFileSync(join(files, 'applause.mp3'), Buffer.alloc(3000, 1));
  writeFileSync(join(files, 'notes.pdf'), '%PDF-1.4\n');
  writeFileSync(join(files, 'logo.png'), Buffer.alloc(2_500_000, 2));
  writeFileSync(join(files, 'long.mp4'), '');
  writeFileSync(join(files, 'damaged.mp3'), Buffer.alloc(2000, 3));
  writeFileSync(join(files, 'later.mp3'), Buffer.alloc(2000, 4));
  writeFileSync(join(files, 'empty.mp3'), '');
  truncateSync(join(files, 'long.mp4'), 60 * 1024 * 1024);
});
after(async () => {
  await world?.close();
  if (files) rmSync(files, { recursive: true, force: true });
});

const alerts = (soundId) => ({ id: 'w_alerts', name: 'Alerts', enabled: true, rect: { x: 60, y: 180, w: 860, h: 260 }, kind: 'alerts', settings: { soundId } });
const item = (id, name, kind = 'audio', sizeBytes = 40_000) => ({ id, name, kind, file: id, mime: kind === 'audio' ? 'audio/mpeg' : 'image/png', sizeBytes, addedAt: 1 });
const configWith = ({ media = [], actions = [], soundId = null } = {}) => ({
  version: 1, token: world.eventBridge.token(), lang: 'en', activeSceneId: 'scene_main', actions, media,
  scenes: [{ id: 'scene_main', name: 'Main', canvas: { w: 1080, h: 1920 }, widgets: [alerts(soundId)] }],
});

async function openMedia(config = configWith(), options = {}) {
  const s = await world.open('/', {
    ...options,
    storage: { ...SIGNED_IN, 'zolvex.streamtools.mode.v1': 'advanced', 'zolvex.streamtools.screen.v1': 'media' },
  });
  world.eventBridge.setConfig(config);
  await s.page.locator('[data-nav="tools"]').click();
  await s.page.locator('[data-screen-media]').waitFor();
  return s;
}
const toasts = (s, text) => s.page.getByRole('status').filter({ hasText: text });
const uploads = () => world.eventBridge.requests('/overlay/media').filter((r) => r.method === 'POST');

describe('the media screen', () => {
  it('mp3, pdf and png: the kind message once and two uploads; a 60 MB video is refused with no request', async () => {
    const s = await openMedia();
    try {
      const page = s.page;
      await page.getByText('Nothing here yet.').waitFor();
      await page.getByText('Up to 50 MB each. They stay on this machine.').waitFor();
      // Every toast text the page shows from here on, however briefly.
      await page.evaluate(() => {
        window.__toasts = [];
        new MutationObserver(() => {
          for (const node of document.querySelectorAll('[role="status"]')) {
            if (!node.dataset.seen) {
              node.dataset.seen = '1';
              window.__toasts.push(node.textContent);
            }
          }
        }).observe(document.body, { subtree: true, childList: true, characterData: true });
      });
      await page.locator('[data-media-file]').setInputFiles(['applause.mp3', 'notes.pdf', 'logo.png'].map((name) => join(files, name)));
      await toasts(s, 'Zolvex can use sounds, videos and pictures.').first().waitFor();
      await page.locator('[data-media-row]').nth(1).waitFor();
      assert.deepEqual(uploads().map((r) => [r.query.name, r.query.kind]), [['applause.mp3', 'audio'], ['logo.png', 'image']]);
      const shown = await page.evaluate(() => window.__toasts);
      assert.equal(shown.filter((text) => text.includes('Zolvex can use sounds, videos and pictures.')).length, 1, JSON.stringify(shown));
      assert.deepEqual(await page.locator('[data-media-row]').allInnerTexts().then((rows) => rows.map((r) => r.replace(/\s+/g, ' ').trim())),
        ['volume_up applause.mp3 3 KB play_arrow Play delete', 'image logo.png 2.4 MB delete']);
      await s.shot('media-uploaded');

      await page.locator('[data-media-file]').setInputFiles(join(files, 'long.mp4'));
      await toasts(s, 'That file is larger than 50 MB.').first().waitFor();
      assert.equal(uploads().length, 2, 'no request for the file that is too large');
      await s.shot('media-too-large');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('a built-in sound: "Add" → "Added" with its toast', async () => {
    const s = await openMedia();
    try {
      const page = s.page;
      await page.getByText('Sounds to start with').waitFor();
      const chime = page.locator('[data-sound="chime"]');
      await chime.getByText('A soft two-tone bell. The safe default for anything good.').waitFor();
      assert.equal(await page.locator('[data-sound]').count(), 12);
      await chime.getByRole('button', { name: 'Add', exact: true }).click();
      await chime.getByText(/^(check)?Added$/).waitFor();
      assert.equal(await chime.getByRole('button', { name: 'Add', exact: true }).count(), 0);
      await toasts(s, 'Chime added to your sounds').first().waitFor();
      await page.locator('[data-media-row="snd_chime"]').getByText('Chime.mp3').waitFor();
      assert.equal(world.eventBridge.requests('/overlay/sounds/chime/add').length, 1);
      await s.shot('media-sound-added');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('deleting a sound in use asks "A rule uses this — press again" and cleans the alert and the rules', async () => {
    const rules = [
      { id: 'a_1', name: 'Thanks', trigger: { type: 'gift_min', min: 1 }, effects: { sound: { mediaId: 'm_1', volume: 0.9 }, text: { template: { en: 'Hi', ar: 'هلا' } } } },
      { id: 'a_2', name: 'Boom', trigger: { type: 'gift_min', min: 100 }, effects: { sound: { mediaId: 'm_1', volume: 0.9 } } },
    ];
    const s = await openMedia(configWith({ media: [item('m_1', 'bell.mp3'), item('m_2', 'face.png', 'image')], actions: rules, soundId: 'm_1' }));
    try {
      const page = s.page;
      const row = page.locator('[data-media-row="m_1"]');
      await row.getByText('In use').waitFor();
      assert.equal(await page.locator('[data-media-row="m_2"] [data-in-use]').count(), 0);
      await row.getByRole('button', { name: 'Delete bell.mp3' }).click();
      await row.getByRole('button', { name: 'A rule uses this — press again' }).waitFor();
      await page.locator('[data-media-row="m_2"]').getByRole('button', { name: 'Delete face.png' }).waitFor();
      // A plain picture: the question lasts 6 s, too short for the accessibility pass too.
      await page.screenshot({ path: join(ARTIFACTS, 'media-delete-in-use.png') });
      await row.getByRole('button', { name: 'A rule uses this — press again' }).click();
      await row.waitFor({ state: 'detached' });
      const deadline = Date.now() + 10_000;
      let saved;
      while (!(saved = world.eventBridge.requests('/overlay/config').filter((r) => r.method === 'PUT').at(-1)?.body)) {
        if (Date.now() > deadline) throw new Error('the cleaned configuration was not saved');
        await new Promise((r) => setTimeout(r, 50));
      }
      assert.equal(world.eventBridge.requests('/overlay/media/m_1').filter((r) => r.method === 'DELETE').length, 1);
      assert.equal(saved.scenes[0].widgets[0].settings.soundId, null);
      assert.deepEqual(saved.actions.map((r) => [r.effects.sound ?? null, r.effects.text?.template.en ?? null]), [[null, 'Hi'], [null, null]]);
      assert.deepEqual(saved.media.map((m) => m.id), ['m_2']);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('a batch whose second file is refused still lists the first; an empty file is refused; failures carry the error icon', async () => {
    const s = await openMedia();
    try {
      const page = s.page;
      world.eventBridge.fault('/overlay/media', (entry) => (entry.query.name === 'damaged.mp3' ? { status: 400, json: { error: 'That file is damaged.' } } : undefined));
      await page.locator('[data-media-file]').setInputFiles(['applause.mp3', 'damaged.mp3', 'later.mp3'].map((name) => join(files, name)));
      const refused = toasts(s, 'That file is damaged.').first();
      await refused.waitFor();
      assert.match(await refused.textContent(), /^error/);
      await page.locator('[data-media-row]').getByText('applause.mp3').waitFor();
      assert.deepEqual(uploads().map((r) => r.query.name), ['applause.mp3', 'damaged.mp3']);
      assert.equal(await page.locator('[data-media-row]').count(), 1);

      await page.locator('[data-media-file]').setInputFiles(join(files, 'empty.mp3'));
      const empty = toasts(s, 'That file is empty.').first();
      await empty.waitFor();
      assert.match(await empty.textContent(), /^error/);
      assert.equal(uploads().length, 2, 'no request for the empty file');
      await s.shot('media-batch-refused');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('an upload the bridge never answers ends with the not-answering text once its time is up', async () => {
    const s = await openMedia(configWith(), { clock: true });
    try {
      const page = s.page;
      world.eventBridge.fault('/overlay/media', { hang: true });
      await page.locator('[data-media-file]').setInputFiles(join(files, 'applause.mp3'));
      await world.eventBridge.waitFor('/overlay/media', 1);
      const add = page.getByRole('button', { name: 'Add a file' });
      assert.equal(await add.isDisabled(), true);
      await page.clock.runFor(16_000);
      await toasts(s, 'Zolvex LIVE is not running. Start it from the sidebar, then try again.').first().waitFor();
      assert.equal(await add.isDisabled(), false);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('a sound only the alerts use says so on the first press of delete', async () => {
    const s = await openMedia(configWith({ media: [item('m_1', 'bell.mp3')], soundId: 'm_1' }));
    try {
      const row = s.page.locator('[data-media-row="m_1"]');
      await row.getByRole('button', { name: 'Delete bell.mp3' }).click();
      await row.getByRole('button', { name: 'The alerts use this — press again' }).waitFor();
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});
