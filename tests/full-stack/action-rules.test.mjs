// CTest timeout: 360
// Journey: signed in, the stream tools open on the action rules with the demo bridge's stored
// rules; "New rule" saves "My rule" into the bridge's stored configuration, "-30" typed in
// "Seconds to add" and "50" in "Text size" reach it as -30 and 50, its "Test" posts a gift to
// the bridge, and a second press of "Delete" takes the rule out again.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { control, startJourney } from './support/journey.mjs';
import { openSidebar, signInByPhone } from './support/steps.mjs';

let journey;
before(async () => { journey = await startJourney('action-rules'); });
after(async () => { await journey?.close(); });

const streamTools = () => control('/stream-tools');
const storedRules = async () => (await streamTools()).config.actions;

describe('the action rules', () => {
  it('adds a rule that reaches the bridge, tests it and deletes it with a second press', async () => {
    const s = await journey.launch();
    await signInByPhone(s, journey);
    await openSidebar(s, 'Kelvara');
    await s.waitForText('What your stream does when something happens', { timeout: 30_000 });
    await s.find('[data-rule-row="a_demo_thanks"]');
    const before = (await storedRules()).map((rule) => rule.id);
    await journey.shot(s, 'rules-list');

    // A button's text holds its icon's name first: match its end.
    await s.clickOn('button', /New rule$/);
    await s.find('[data-rule-editor]');
    const added = await s.until(async () => {
      const rules = await storedRules();
      return rules.length === before.length + 1 && rules.find((rule) => rule.name === 'My rule');
    }, { timeout: 15_000, what: '"My rule" in the bridge\'s stored configuration' });
    assert.equal(added.trigger.type, 'gift_min');

    // Numbers are typed whole and stored on Enter: a minus is kept, "5" is not held to 10 first.
    await s.clickOn('button', /Add time to a countdown$/);
    await s.typeAndEnter(await s.find('input', 'Seconds to add'), '-30');
    await s.find('[data-effect="text"] button[aria-expanded="false"]');
    await s.clickOn('[data-effect="text"] button[aria-expanded]');
    await s.typeAndEnter(await s.find('input', 'Text size'), '50');
    const typed = await s.until(async () => {
      const rule = (await storedRules()).find((r) => r.id === added.id);
      return rule?.effects.countdown?.seconds === -30 && rule.effects.text?.fontSize === 50 && rule;
    }, { timeout: 15_000, what: 'seconds -30 and text size 50 in the bridge\'s stored rule' });
    assert.deepEqual([typed.effects.countdown.seconds, typed.effects.text.fontSize], [-30, 50]);
    await journey.shot(s, 'rules-numbers-typed');
    // The answer is a toast of a few seconds: keep what appears while the click is answered.
    await s.watchTexts();
    await s.clickOn('button', /Test$/);
    await s.waitForTextSeen('Sent — watch your overlay');
    assert.equal((await streamTools()).tests.at(-1).body.kind, 'gift');
    await journey.shot(s, 'rules-editor');

    await s.clickOn('button', /All rules$/);
    await s.clickOn('button', /Delete$/, { near: 'My rule' });
    await s.clickInPage('button', 'Press again to delete');
    await s.until(async () => {
      const ids = (await storedRules()).map((rule) => rule.id);
      return ids.length === before.length && !ids.includes(added.id);
    }, { timeout: 15_000, what: 'the rule gone from the bridge\'s stored configuration' });
    assert.deepEqual((await storedRules()).map((rule) => rule.id), before);
    await journey.shot(s, 'rules-deleted');
  });
});
