// CTest timeout: 360
// Journey: signed in, the stream tools (Kelvara) connect to the demo bridge and show its stored
// scene and rules; applying the Gift War pack saves its four rules into the bridge's stored
// configuration; a test gift comes back on the room's stream into the feed rail; and
// "Reset counters" asks once and resets on the second press.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { control, startJourney } from './support/journey.mjs';
import { openSidebar, signInByPhone } from './support/steps.mjs';

let journey;
before(async () => { journey = await startJourney('workspace'); });
after(async () => { await journey?.close(); });

const streamTools = () => control('/stream-tools');

describe('the stream tools workspace', () => {
  it('connects, applies a pack into the bridge\'s configuration, sends a test gift and resets the counters', async () => {
    const s = await journey.launch();
    await signInByPhone(s, journey);
    await openSidebar(s, 'Kelvara');
    await s.waitForText('What your stream does when something happens', { timeout: 30_000 });
    // A button's text holds its icon's name first: match its end.
    await s.find('button', /Test event$/);
    await s.waitForText('1 overlay connected');
    await s.waitForText('Live');
    await journey.shot(s, 'workspace-ready');

    await s.clickOn('[role=tab]', /Presets$/);
    await s.waitForText('Preset packs & game profiles');
    await journey.shot(s, 'workspace-presets');
    await s.click(await s.find('button', 'Apply', { near: 'Gift War' }));
    // The demo scene has its action stage already: only rules are added.
    await s.waitForText('Rules added: 4.');
    const saved = await s.until(async () => {
      const { config } = await streamTools();
      return config.actions.some((rule) => rule.id === 'preset_gift_war_tier4') && config;
    }, { timeout: 15_000, what: 'the Gift War rules in the bridge\'s stored configuration' });
    assert.deepEqual(saved.actions.map((rule) => rule.id), [
      'a_demo_thanks', 'a_demo_follow', 'preset_gift_war_tier1', 'preset_gift_war_tier2', 'preset_gift_war_tier3', 'preset_gift_war_tier4',
    ]);
    await s.waitForText('Applied');
    await journey.shot(s, 'workspace-pack-applied');

    await s.clickOn('button', /Test event$/);
    await s.clickOn('[role=menuitem]', /Test a gift$/);
    await s.waitForText('Sent — watch your overlay');
    await s.waitForText('sent Lion (5000 diamonds)');
    const { tests } = await streamTools();
    assert.deepEqual(tests.at(-1).body, { kind: 'gift', giftName: 'Lion', diamonds: 5000 });
    await journey.shot(s, 'workspace-test-gift');

    await s.clickOn('button', /Test event$/);
    await s.clickOn('[role=menuitem]', /Reset counters$/);
    await s.clickInPage('[role=menuitem]', 'Press again to clear');
    await s.waitForText('Clears the goals and leaderboards for this stream.');
    await s.until(async () => (await streamTools()).resets.length === 1, { what: 'one POST /overlay/reset' });
    await journey.shot(s, 'workspace-reset');
  });
});
