// CTest timeout: 420
// Journey: signed in, the stream tools in advanced mode; a rehearsal of the demo bridge's
// stored rules starts with the typed length, runs, and "Stop" brings its verdict, whose
// "Open this rule" opens the rule editor; diagnostics read the demo room and the recap the
// newest recorded stream; a verdict the page cannot read is told on Rehearsal alone while
// the window's other screens keep working.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { BRIDGE, control, startJourney } from './support/journey.mjs';
import { openSidebar, signInByPhone } from './support/steps.mjs';

let journey;
before(async () => { journey = await startJourney('rehearsal'); });
after(async () => { await journey?.close(); });

/** The bridge's own rehearsal state, asked as the page asks it (token in the header). */
async function bridgeRehearsal() {
  const { token } = await (await fetch(`${BRIDGE}/overlay/handshake`)).json();
  return (await fetch(`${BRIDGE}/overlay/rehearsal`, { headers: { 'x-zolvex-overlay-token': token } })).json();
}

describe('the rehearsal', () => {
  it('runs the stored rules, stops with a verdict and opens a rule from it', async () => {
    const s = await journey.launch();
    await signInByPhone(s, journey);
    await openSidebar(s, 'Kelvara');
    await s.waitForText('What your stream does when something happens', { timeout: 30_000 });
    await s.clickOn('button', 'Advanced');
    // A tab's text holds its icon's name first: match its end.
    await s.clickOn('[role=tab]', /Rehearsal$/);
    await s.waitForText('This fires your rules for real');
    await s.waitForText('You can stop it at any moment, and still get a report on the part that ran.');
    await journey.shot(s, 'rehearsal-form');

    // The box is typed over and Enter stores it; typed again until it reads 60.
    const duration = await s.find('[data-rehearsal-duration]');
    await s.until(async () => {
      if ((await s.execute(() => document.querySelector('[data-rehearsal-duration]').value)) === '60') return true;
      await s.typeAndEnter(duration, '60');
      return false;
    }, { what: 'the rehearsal box to read 60' });
    await s.clickOn('button', /Start the rehearsal$/);
    await s.waitForText('Rehearsal running', { timeout: 15_000 });
    await s.waitForText(/\d+ of 420 events sent/);
    const running = await bridgeRehearsal();
    assert.equal(running.running, true);
    assert.equal(running.progress.durationMs, 60_000);
    await journey.shot(s, 'rehearsal-running');

    await s.clickOn('button', /Stop$/);
    await s.waitForText('What this rehearsal found', { timeout: 15_000 });
    await s.waitForText('2 rules fired on realistic traffic');
    await s.waitForText('You stopped this run early, so anything not listed as fired was simply never reached.');
    await s.waitForText('This is the only run kept on this machine, so there is nothing to compare it with.');
    const stopped = await bridgeRehearsal();
    assert.equal(stopped.running, false);
    assert.equal(stopped.verdict.outcome, 'stopped');
    await journey.shot(s, 'rehearsal-verdict');

    await s.clickOn('button', /Open this rule$/, { near: 'Thank the gifters' });
    await s.find('[data-rule-editor]');
    await journey.shot(s, 'rehearsal-rule-opened');

    await s.clickOn('[role=tab]', /Diagnostics$/);
    await s.waitForText(/Connected to @demo-room-7301/, { timeout: 15_000 });
    await s.waitForText('Kept on this computer only. Nothing here is uploaded anywhere.');
    await journey.shot(s, 'diagnostics');

    await s.clickOn('[role=tab]', /Recap$/);
    await s.waitForText('Behind your last 4 streams on diamonds.', { timeout: 15_000 });
    await journey.shot(s, 'recap');

    await control('/rehearsal-verdict/bad', 'POST');
    try {
      await s.clickOn('[role=tab]', /Rehearsal$/);
      await s.waitForText('Zolvex LIVE sent something this window cannot read.', { timeout: 15_000 });
      await journey.shot(s, 'rehearsal-unreadable');
      await s.clickOn('[role=tab]', /Actions\s*\d*$/);
      await s.waitForText('What your stream does when something happens');
      await s.find('[data-rule-row]');
      await s.clickOn('[role=tab]', /Diagnostics$/);
      await s.waitForText(/Connected to @demo-room-7301/, { timeout: 15_000 });
    } finally {
      await control('/rehearsal-verdict/good', 'POST');
    }
  });
});
