// CTest timeout: 360
// Journey: signed in, the stream tools' setup guide sets up the "I mostly talk" path in one
// press, which saves its four rules and the voice into the bridge's stored configuration.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { control, startJourney } from './support/journey.mjs';
import { openSidebar, signInByPhone } from './support/steps.mjs';

let journey;
before(async () => { journey = await startJourney('stream-setup'); });
after(async () => { await journey?.close(); });

const streamTools = () => control('/stream-tools');

describe('the setup guide', () => {
  it('sets up a path into the bridge\'s configuration in one press', async () => {
    const s = await journey.launch();
    await signInByPhone(s, journey);
    await openSidebar(s, 'Kelvara');
    await s.waitForText('What your stream does when something happens', { timeout: 30_000 });

    // A tab's text holds its icon's name first: match its end.
    await s.clickOn('[role=tab]', /Set up$/);
    await s.waitForText('Four steps to a stream that reacts');
    await s.clickOn('button', /I mostly talk/);
    await s.clickOn('button', /Set up my stream$/);
    await s.waitForText('Done — 4 rules ready.');
    const saved = await s.until(async () => {
      const { config } = await streamTools();
      return config.actions.filter((rule) => rule.id.startsWith('preset_first_stream_')).length === 4 && config;
    }, { timeout: 15_000, what: 'the path\'s four rules in the bridge\'s stored configuration' });
    assert.equal(saved.tts.enabled, true);
    await journey.shot(s, 'setup-done');
  });
});
