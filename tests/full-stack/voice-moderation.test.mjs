// CTest timeout: 420
// Journey: signed in, the stream tools' voice screen lists the demo bridge's voices; "Hear Hamed"
// sends the default test line with that voice; the voice's switch reaches the bridge's stored
// configuration; "Show all 20 text-to-speech settings" and "Edit in Moderation" lead to the
// blocked words, which "Clear" (twice) empties and "Add Zolvex's list" fills with 188 words;
// the quick-panel toggle opens the mini window, whose page loads the bridge's configuration,
// and closes it again.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { control, startJourney } from './support/journey.mjs';
import { openSidebar, signInByPhone } from './support/steps.mjs';

let journey;
before(async () => { journey = await startJourney('voice-moderation'); });
after(async () => { await journey?.close(); });

const streamTools = () => control('/stream-tools');

describe('voice and moderation', () => {
  it('tests a voice, switches the voice on and refills the blocked words, all into the bridge', async () => {
    const s = await journey.launch();
    await signInByPhone(s, journey);
    await openSidebar(s, 'Kelvara');
    await s.waitForText('What your stream does when something happens', { timeout: 30_000 });

    // A tab's text holds its icon's name first and its badge last ("Off" while the voice is off).
    await s.clickOn('[role=tab]', /Voice\s*(Off)?$/);
    await s.waitForText('Read my chat out loud');
    await s.find('[data-voice-row="ar-SA-HamedNeural"]');
    await journey.shot(s, 'voice');

    await s.clickOn('button', 'Hear Hamed');
    // Whether this machine can play the sound decides which of the two it says.
    await s.waitForText(/Playing it here — and on your overlay|Sent — watch your overlay/);
    const test = await s.until(async () => (await streamTools()).tests.find((call) => call.body?.kind === 'tts'), { what: 'the voice test at the bridge' });
    assert.deepEqual(test.body, { kind: 'tts', text: 'Zolvex Kelvara is working.', voice: 'ar-SA-HamedNeural' });
    await journey.shot(s, 'voice-heard');

    await s.clickOn('[role=switch]', 'Read my chat out loud');
    await s.until(async () => (await streamTools()).config.tts?.enabled === true, { timeout: 15_000, what: 'the voice on in the bridge\'s stored configuration' });

    await s.clickOn('button', /Show all 20 text-to-speech settings$/);
    await s.waitForText('Never read comments containing');
    await s.waitForText('188 words blocked. Whole words only, so "class" is safe.');
    await journey.shot(s, 'voice-advanced');
    await s.clickOn('button', /Edit in Moderation$/);
    await s.waitForText('Applied to text-to-speech and the chat feed.');

    await s.clickOn('button', 'Clear');
    await s.clickOn('button', 'Press again to clear all');
    await s.waitForText('Cleared 188 blocked words');
    await s.until(async () => (await streamTools()).config.tts?.blockWords?.length === 0, { timeout: 15_000, what: 'no blocked words in the bridge' });
    await journey.shot(s, 'moderation-cleared');
    await s.clickOn('button', /Add Zolvex's list$/);
    await s.waitForText('188 words blocked');
    const words = await s.until(async () => {
      const list = (await streamTools()).config.tts?.blockWords;
      return list?.length === 188 && list;
    }, { timeout: 15_000, what: 'the 188 built-in words in the bridge' });
    assert.equal(new Set(words).size, 188);
    await journey.shot(s, 'moderation-filled');

    // The mini window: made by the shell, so the toggle turns on, and its own page loads the
    // bridge's configuration (the main window loads it only once); the next press closes it.
    const loads = async () => (await streamTools()).configRequests.filter((call) => call.method === 'GET').length;
    const loadsBefore = await loads();
    await s.clickOn('button', /Mini panel$/);
    await s.find('button', /Hide mini panel$/, { timeout: 15_000 });
    assert.equal((await s.text()).includes("Couldn't open the mini panel window."), false);
    await s.until(async () => (await loads()) >= loadsBefore + 2, { timeout: 20_000, what: 'the mini window loading the configuration, at once and 5 s later' });
    await journey.shot(s, 'mini-panel-open');
    await s.clickOn('button', /Hide mini panel$/);
    await s.find('button', /Mini panel$/);
  });
});
