// CTest timeout: 300
// The voice and moderation screens against the fake event bridge: the voice list read again
// for a new engine (and not for a new speed), a chosen voice the engine does not offer, hearing
// a voice (played here from the bridge's sound), the test line kept or removed, the presets,
// and the block list filled with Zolvex's list then cleared with a second press.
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

const configWith = (tts = {}) => ({
  version: 1, token: world.eventBridge.token(), lang: 'en', activeSceneId: 'scene_main', actions: [], media: [],
  scenes: [{ id: 'scene_main', name: 'Main', widgets: [] }], tts,
});
const puts = () => world.eventBridge.requests('/overlay/config').filter((r) => r.method === 'PUT');
const toast = (s, text) => s.page.getByRole('status').filter({ hasText: text });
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
const voiceQueries = () => world.eventBridge.requests('/overlay/voices').map((r) => r.query.engine ?? null);

async function openScreen(screen, { tts, mode = 'basic', storage = {}, clock = false, eventBridge = {} } = {}) {
  const s = await world.open('/', {
    clock,
    eventBridge,
    storage: { ...SIGNED_IN, 'zolvex.streamtools.screen.v1': screen, 'zolvex.streamtools.mode.v1': mode, ...storage },
  });
  world.eventBridge.setConfig(configWith(tts));
  await s.page.locator('[data-nav="tools"]').click();
  await s.page.locator(screen === 'tts' ? '[data-screen-voice]' : '[data-screen-moderation]').waitFor();
  return s;
}

describe('the voice screen', () => {
  it('reads the voices again for a new engine and not for a new speed, takes a voice of the same language, and names a voice the engine lacks', async () => {
    const s = await openScreen('tts', { mode: 'advanced', tts: { enabled: true, voice: 'ar-SA-HamedNeural', engine: 'edge' } });
    try {
      await s.page.locator('[data-voice-row="ar-SA-HamedNeural"]').waitFor();
      assert.deepEqual(voiceQueries(), ['edge']);
      assert.equal(await s.page.locator('[data-voice-row]').count(), 5);
      await s.shot('voice-advanced');
      const speed = s.page.getByLabel('Speed');
      await speed.fill('40');
      await world.eventBridge.waitFor('/overlay/config', 1);
      await s.page.getByLabel('Voice engine').selectOption({ label: 'Azure Speech — your own key' });
      await world.eventBridge.waitFor('/overlay/voices', 2);
      assert.deepEqual(voiceQueries(), ['edge', 'azure']);
      await s.page.getByText('The same voices, paid and supported. Use this if the free one ever stops working.').waitFor();
      // Azure lacks Hamed (ar-SA): its first Arabic voice speaks instead, and a toast says so.
      await toast(s, 'This engine does not have your voice, so Fatima reads now.').waitFor();
      assert.equal(await s.page.getByRole('combobox', { name: 'Voice', exact: true }).locator('option:checked').textContent(), 'Fatima');
      await eventually(() => assert.equal(puts().at(-1)?.body.tts.voice, 'ar-AE-FatimaNeural'));
      await s.page.getByLabel('Azure region').waitFor();
      assert.equal(await s.page.getByLabel('Azure region').getAttribute('placeholder'), 'westeurope');
      // The account's key is typed, never shown.
      assert.equal(await s.page.getByLabel('Azure key').getAttribute('type'), 'password');
      await s.page.getByLabel('Azure key').fill('k-1');
      await world.eventBridge.waitFor('/overlay/voices', 3);
      assert.deepEqual(voiceQueries(), ['edge', 'azure', 'azure']);
      // Piper has no Arabic voice: the chosen one stays, named as not available here.
      await s.page.getByLabel('Voice engine').selectOption('piper');
      await world.eventBridge.waitFor('/overlay/voices', 4);
      const unlisted = s.page.locator('[data-voice-row="ar-AE-FatimaNeural"]');
      await unlisted.getByText('ar-AE-FatimaNeural — not available on this engine').waitFor();
      assert.equal(await s.page.getByRole('combobox', { name: 'Voice', exact: true }).locator('option:checked').textContent(),
        'ar-AE-FatimaNeural — not available on this engine');
      await s.shot('voice-unlisted');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('"Hear" plays the bridge\'s sound of the trimmed line; a blank line sends the default and is forgotten', async () => {
    const s = await openScreen('tts', { tts: { enabled: true, voice: 'en-US-AriaNeural', volume: 0.4 }, storage: { 'zolvex.tts.testline.v1': '  Layla sent a Rose  ' } });
    try {
      const field = s.page.getByLabel('What the test says');
      assert.equal(await field.inputValue(), '  Layla sent a Rose  ');
      await s.page.getByRole('button', { name: 'Default' }).waitFor();
      await s.page.getByRole('button', { name: 'Hear Salma' }).click();
      await toast(s, 'Playing it here — and on your overlay').waitFor();
      assert.deepEqual(world.eventBridge.requests('/overlay/test').at(-1).body, { kind: 'tts', text: 'Layla sent a Rose', voice: 'ar-EG-SalmaNeural' });
      await world.eventBridge.waitFor('/overlay/speak/1', 1);
      await s.shot('voice-hear');

      await field.fill('   ');
      assert.equal(await s.stored('zolvex.tts.testline.v1'), null);
      assert.equal(await s.page.getByRole('button', { name: 'Default' }).count(), 0);
      await s.page.getByRole('button', { name: 'Test the voice' }).click();
      await world.eventBridge.waitFor('/overlay/test', 2);
      assert.deepEqual(world.eventBridge.requests('/overlay/test').at(-1).body, { kind: 'tts', text: 'Zolvex Kelvara is working.', voice: 'en-US-AriaNeural' });
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('without a sound to play says "Sent", a failure shows its text, and an empty list leaves a plain choice', async () => {
    const s = await openScreen('tts', { tts: { voice: 'my-voice' } });
    // The fault is for the reload below: the screen's first list must be asked before it
    // is set (on a loaded machine that request can come after the screen has drawn).
    await world.eventBridge.waitFor('/overlay/voices', 1);
    world.eventBridge.fault('/overlay/voices', { status: 500, json: { error: 'engine down' } });
    try {
      await s.page.locator('[data-voice-row]').first().waitFor();
      world.eventBridge.script('/overlay/test', { json: {} });
      await s.page.getByRole('button', { name: 'Test the voice' }).click();
      await toast(s, 'Sent — watch your overlay').waitFor();
      world.eventBridge.script('/overlay/test', { status: 400, json: { error: 'No voice called my-voice' } });
      await s.page.getByRole('button', { name: 'Test the voice' }).click();
      await toast(s, 'No voice called my-voice').waitFor();
      // A reload of the list (the key changes) fails: the list empties to the current voice.
      await s.page.getByRole('button', { name: 'Show all 20 text-to-speech settings' }).click();
      await s.page.getByLabel('Voice engine').selectOption('piper');
      await world.eventBridge.waitFor('/overlay/voices', 2);
      const choice = s.page.getByRole('combobox', { name: 'Voice', exact: true }).first();
      await choice.waitFor();
      assert.deepEqual(await choice.locator('option').allTextContents(), ['my-voice — not available on this engine']);
      await s.page.getByLabel('Path to piper.exe').waitFor();
      await s.shot('voice-failed-list');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('marks the first matching preset, applies one, and "Show all" switches to advanced', async () => {
    const s = await openScreen('tts', { tts: { enabled: false, readGifts: true, readComments: true, gifterOnly: true } });
    try {
      const presets = s.page.getByRole('radiogroup', { name: 'How much it talks' });
      const checked = () => presets.locator('[aria-checked="true"]').allTextContents();
      assert.deepEqual(await checked(), ['BalancedGifts, and comments from gifters']);
      await presets.getByRole('radio', { name: /^Gifts only/ }).click();
      await eventually(async () => assert.deepEqual(await checked(), ['Gifts onlyReads gifts, ignores comments']));
      assert.equal(await s.page.locator('[data-voice-dot]').count(), 0);
      await s.page.getByRole('switch', { name: 'Read my chat out loud' }).click();
      await s.page.locator('[data-voice-dot]').waitFor();
      await s.shot('voice-basic');
      const last = () => puts().at(-1)?.body.tts ?? {};
      await eventually(() => assert.deepEqual([last().readGifts, last().readComments, last().gifterOnly, last().enabled], [true, false, false, true]));

      await s.page.getByRole('button', { name: 'Show all 20 text-to-speech settings' }).click();
      await s.page.getByText('Pacing', { exact: true }).waitFor();
      assert.equal(await s.stored('zolvex.streamtools.mode.v1'), 'advanced');
      await s.page.getByText('Shared with Moderation').waitFor();
      await s.page.getByLabel('Second voice').selectOption({ label: 'Off — always use the first voice' });
      await s.page.getByLabel('Volume').fill('35');
      await eventually(() => assert.deepEqual([last().altVoice, last().volume], [null, 0.35]));
      assert.equal(await s.page.getByRole('button', { name: 'Hear it' }).nth(1).isDisabled(), true);
      await s.page.getByRole('button', { name: 'Edit in Moderation' }).click();
      await s.page.locator('[data-screen-moderation]').waitFor();
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});

describe('the voice rows', () => {
  it('an engine switch takes the second voice to one of its language too, in one toast', async () => {
    const s = await openScreen('tts', { mode: 'advanced', tts: { enabled: true, voice: 'en-US-AriaNeural', altVoice: 'ar-EG-SalmaNeural', engine: 'edge' } });
    try {
      await s.page.locator('[data-voice-row="en-US-AriaNeural"]').waitFor();
      await s.page.getByLabel('Voice engine').selectOption('azure');
      await toast(s, 'This engine does not have your voice, so Guy reads now. Your second voice is now Fatima.').waitFor();
      await eventually(() => assert.deepEqual([puts().at(-1)?.body.tts.voice, puts().at(-1)?.body.tts.altVoice], ['en-US-GuyNeural', 'ar-AE-FatimaNeural']));
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('show an emoji label\'s whole first character, and draw a reversed label on its own', async () => {
    const s = await openScreen('tts', {
      tts: { voice: 'v-aria' },
      eventBridge: { '/overlay/voices': { json: { voices: [
        { id: 'v-studio', label: '🎙️ Studio', lang: 'en-US' },
        { id: 'v-rev', label: '\u202Eevil', lang: 'en-US' },
        { id: 'v-aria', label: 'aria', lang: 'en-US' },
      ] } } },
    });
    try {
      await s.page.locator('[data-voice-row="v-studio"]').waitFor();
      assert.deepEqual(await s.page.locator('[data-voice-row] button[role="radio"] > span[aria-hidden="true"]').allTextContents(), ['🎙️', 'E', 'A']);
      assert.equal(await s.page.locator('[data-voice-row="v-rev"] bdi[data-outside-text]').textContent(), 'evil');
      await s.shot('voice-rows-initials');
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});

describe('the moderation screen', () => {
  it('edits 1,200 words in parts of 500 and stores the whole list a moment after typing', async () => {
    const words = Array.from({ length: 1_200 }, (_, i) => `w${i}`);
    const s = await openScreen('moderation', { mode: 'advanced', tts: { blockWords: words } });
    try {
      await s.page.getByRole('button', { name: 'Show the 1200 words' }).click();
      const fields = s.page.getByRole('textbox', { name: /^Blocked words/ });
      assert.deepEqual(await fields.evaluateAll((els) => els.map((el) => el.labels[0].textContent)),
        ['Blocked words 1–500', 'Blocked words 501–1000', 'Blocked words 1001–1200']);
      const second = s.page.getByRole('textbox', { name: 'Blocked words 501–1000' });
      await second.click();
      await s.page.keyboard.press('End');
      await s.page.keyboard.type(', noob');
      await s.page.getByText('1201 words blocked. Whole words only, so "class" is safe.').waitFor();
      await eventually(() => assert.deepEqual(puts().at(-1)?.body.tts.blockWords, [...words.slice(0, 1000), 'noob', ...words.slice(1000)]));
      await s.page.getByRole('textbox', { name: 'Blocked words 501–1001' }).waitFor();
      await s.shot('moderation-parts');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('"Add Zolvex\'s list" on an empty list blocks 188 words; "Clear" asks once more, then empties it', async () => {
    const s = await openScreen('moderation', { mode: 'advanced', tts: { blockWords: [], blockedUserIds: ['viewer_91', 'viewer_17'] } });
    try {
      await s.page.getByText('0 words blocked. Whole words only, so "class" is safe.').waitFor();
      await s.page.getByText('2 blocked').waitFor();
      assert.equal(await s.page.getByRole('button', { name: 'Clear' }).isDisabled(), true);
      await s.shot('moderation-empty');
      await s.page.getByRole('button', { name: "Add Zolvex's list" }).click();
      await toast(s, '188 words blocked').waitFor();
      await s.page.getByText('188 words blocked. Whole words only, so "class" is safe.').waitFor();
      await s.page.getByRole('button', { name: "Add Zolvex's list" }).click();
      const list = s.page.getByRole('textbox', { name: 'Blocked words' });
      assert.match(await list.inputValue(), /^fuck, fucker, /);
      await s.shot('moderation-list');
      await world.eventBridge.waitFor('/overlay/config', 1);
      await s.page.getByRole('button', { name: 'Clear' }).click();
      await s.page.getByRole('button', { name: 'Press again to clear all' }).click();
      await toast(s, 'Cleared 188 blocked words').waitFor();
      await s.page.getByText('0 words blocked. Whole words only, so "class" is safe.').waitFor();
      await eventually(() => assert.deepEqual(puts().at(-1).body.tts.blockWords, []));
      assert.deepEqual(puts().at(-1).body.tts.blockedUserIds, ['viewer_91', 'viewer_17']);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('keeps a list behind "Show the {n} words" and edits it as a comma-separated list', async () => {
    const s = await openScreen('moderation', { mode: 'advanced', tts: { blockWords: ['noob', 'camper'] } });
    try {
      assert.equal(await s.page.getByRole('textbox', { name: 'Blocked words' }).count(), 0);
      await s.page.getByRole('button', { name: 'Show the 2 words' }).click();
      const list = s.page.getByRole('textbox', { name: 'Blocked words' });
      assert.equal(await list.inputValue(), 'noob, camper');
      await list.fill('noob, camper, lagger');
      await s.page.getByText('3 words blocked. Whole words only, so "class" is safe.').waitFor();
      await eventually(() => assert.deepEqual(puts().at(-1).body.tts.blockWords, ['noob', 'camper', 'lagger']));
      await s.page.getByRole('button', { name: "Add Zolvex's list" }).click();
      await toast(s, '191 words blocked').waitFor();
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});
