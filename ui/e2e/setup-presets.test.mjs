// CTest timeout: 300
// The setup guide and the presets screen with packs the streamer changed, against the fake
// event bridge: the guide asks before it takes out a renamed rule and goes ahead on a second
// press, the chosen path pressed again keeps the wants, no Presets reminder for a pack that
// has its program, PK Battle's own board kept on, an applied profile pointed at another
// program, Remove naming the changed rules, and the clash list with each word once.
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

const record = (actions = []) => ({
  version: 1, token: world.eventBridge.token(), lang: 'en', activeSceneId: 'scene_main', actions, media: [],
  scenes: [{ id: 'scene_main', name: 'Main', widgets: [{ id: 'w_board', kind: 'leaderboard', name: 'My board', rect: { x: 60, y: 180, w: 400, h: 260 } }] }],
});

async function openTools({ storage = {}, actions = [] } = {}) {
  const s = await world.open('/', { storage: { ...SIGNED_IN, 'zolvex.streamtools.mode.v1': 'basic', ...storage } });
  world.eventBridge.setConfig(record(actions));
  await s.page.locator('[data-nav="tools"]').click();
  await s.page.locator('[data-workspace]').waitFor();
  return s;
}
const header = (s) => s.page.locator('[data-frame="header"]');
const tab = (s, name) => header(s).getByRole('tab', { name: new RegExp(`^${name}`) }).click();
const card = (s, name) => s.page.getByRole('article', { name });
const toast = (s, text) => s.page.getByRole('status').filter({ hasText: text });
const stored = () => world.eventBridge.config();

/** Waits until the bridge's stored record satisfies `holds`. */
async function storedUntil(holds, what) {
  for (let waited = 0; waited < 10_000; waited += 100) {
    if (holds(stored())) return stored();
    await new Promise((done) => setTimeout(done, 100));
  }
  throw new Error(`the stored record never showed ${what}`);
}
const ruleIds = (config, prefix) => (config?.actions ?? []).filter((rule) => rule.id.startsWith(prefix)).map((rule) => rule.id);

describe('the setup guide with rules the streamer changed', () => {
  it('names the renamed Gift War rule before taking it out, and goes ahead on the second press', async () => {
    const s = await openTools();
    try {
      const page = s.page;
      await tab(s, 'Presets');
      await card(s, 'Gift War').getByRole('button', { name: 'Apply', exact: true }).click();
      await tab(s, 'Actions');
      await page.locator('[data-rule-row^="preset_gift_war_"]').first().getByRole('button', { name: /Edit$/ }).click();
      await page.getByLabel('Name', { exact: true }).fill('My own tier');
      await page.getByRole('button', { name: /All rules$/ }).click();
      await storedUntil((c) => c.actions.some((rule) => rule.name === 'My own tier'), 'the renamed rule');

      await tab(s, 'Set up');
      await page.getByRole('button', { name: /I mostly talk/ }).click();
      await page.getByRole('button', { name: 'Set up my stream' }).click();
      const asked = 'This also takes out Gift War: 4 rules, 1 changed by you. Press “Set up my stream” again within 6 seconds to go ahead.';
      await page.locator('[data-setup-confirm]').getByText(asked, { exact: true }).waitFor();
      assert.equal(await page.locator('[data-setup-message]').count(), 0, 'nothing set up on the first press');
      await s.shot('setup-asks-before-removing');
      await new Promise((done) => setTimeout(done, 800));
      assert.equal(ruleIds(stored(), 'preset_gift_war_').length, 4, 'the rules stay after the first press');

      // The screenshot and its accessibility check can outlast the 6-s arming on a loaded
      // machine: the first press is made again when the question has gone.
      if ((await page.locator('[data-setup-confirm]').count()) === 0) {
        await page.getByRole('button', { name: 'Set up my stream' }).click();
        await page.locator('[data-setup-confirm]').getByText(asked, { exact: true }).waitFor();
      }
      await page.getByRole('button', { name: 'Set up my stream' }).click();
      await page.locator('[data-setup-message]').getByText(/^Done — 4 rules ready\./).waitFor();
      assert.equal(await page.locator('[data-setup-confirm]').count(), 0);
      const after = await storedUntil((c) => ruleIds(c, 'preset_gift_war_').length === 0, 'Gift War taken out');
      assert.equal(ruleIds(after, 'preset_first_stream_').length, 4);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('"I play PC games" pressed again keeps the wants as switched, and Chat Controls Me with its program gets no reminder', async () => {
    const s = await openTools({ storage: { 'zolvex.streamtools.role.v1': 'pc' } });
    try {
      const page = s.page;
      await tab(s, 'Presets');
      const chat = card(s, 'Chat Controls Me');
      await chat.getByRole('button', { name: 'Show what this pack sets up' }).click();
      await chat.getByLabel('Which program should this control?').fill('MyGame');
      await chat.getByRole('button', { name: 'Apply', exact: true }).click();
      await storedUntil((c) => ruleIds(c, 'preset_chat_controls_me_').length === 7, 'Chat Controls Me applied');

      await tab(s, 'Set up');
      const want = (name) => page.getByRole('button', { name: new RegExp(name) });
      await page.getByRole('button', { name: 'Show the rest' }).click();
      assert.equal(await want('Let my chat play the game').getAttribute('aria-pressed'), 'true');
      await want('Keep my chat clean').click();
      assert.equal(await want('Keep my chat clean').getAttribute('aria-pressed'), 'true');
      await page.getByRole('button', { name: /I play PC games/ }).click();
      assert.equal(await want('Keep my chat clean').getAttribute('aria-pressed'), 'true');
      assert.equal(await want('Let my chat play the game').getAttribute('aria-pressed'), 'true');

      await page.getByRole('button', { name: 'Set up my stream' }).click();
      const message = page.locator('[data-setup-message]');
      // The record's wants (the board is on, no alerts) and the cleaned chat: nothing to add.
      await message.getByText('Done — your stream is set up. Added to your Basic view: Moderation.', { exact: true }).waitFor();
      await new Promise((done) => setTimeout(done, 1000));
      const after = stored();
      const targets = after.actions.filter((rule) => rule.id.startsWith('preset_chat_controls_me_')).map((rule) => rule.effects.keys.targetProcess);
      assert.deepEqual(targets, Array(7).fill('MyGame'));
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('"I do PK battles" keeps PK Battle’s own board on while another board follows the switched-off want', async () => {
    const s = await openTools();
    try {
      await tab(s, 'Set up');
      await s.page.getByRole('button', { name: /I do PK battles/ }).click();
      await s.page.getByRole('button', { name: 'Set up my stream' }).click();
      await s.page.locator('[data-setup-message]').waitFor();
      const after = await storedUntil((c) => ruleIds(c, 'preset_pk_battle_').length === 4, 'PK Battle applied');
      const boards = after.scenes[0].widgets.filter((w) => w.kind === 'leaderboard').map((w) => [w.id, w.enabled]);
      assert.deepEqual(boards, [['w_board', false], ['preset_pk_battle_w_carrying', true]]);
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});

describe('the presets screen with packs the streamer changed', () => {
  it('shows the program an applied profile uses, points it at another, and Remove names the changed rules', async () => {
    const s = await openTools();
    try {
      await tab(s, 'Presets');
      const racing = card(s, 'Racing Games');
      await racing.getByRole('button', { name: 'Show what this pack sets up' }).click();
      const program = racing.getByLabel('Which program should this control?');
      await program.fill('RaceOne');
      await racing.getByRole('button', { name: 'Apply', exact: true }).click();
      await racing.getByText('The applied rules press keys into RaceOne.', { exact: true }).waitFor();
      assert.equal(await racing.getByRole('button', { name: 'Use this program' }).count(), 0);

      await program.fill('RaceTwo');
      await racing.getByRole('button', { name: 'Apply again' }).click();
      await toast(s, 'Already applied — nothing new to add.').first().waitFor();
      await s.shot('presets-use-this-program');
      await racing.getByRole('button', { name: 'Use this program' }).click();
      await toast(s, 'The rules now press keys into RaceTwo.').first().waitFor();
      const after = await storedUntil((c) => c.actions.some((rule) => rule.effects?.keys?.targetProcess === 'RaceTwo'), 'RaceTwo');
      assert.deepEqual([...new Set(after.actions.map((rule) => rule.effects.keys.targetProcess))], ['RaceTwo']);

      // Opened again, the field shows the program in use rather than a blank asking for one.
      await tab(s, 'Actions');
      await tab(s, 'Presets');
      await card(s, 'Racing Games').getByRole('button', { name: 'Show what this pack sets up' }).click();
      assert.equal(await card(s, 'Racing Games').getByLabel('Which program should this control?').inputValue(), 'RaceTwo');

      await card(s, 'Racing Games').getByRole('button', { name: 'Remove' }).click();
      await card(s, 'Racing Games').locator('[data-remove-confirm]').getByText('This takes out Racing Games: 5 rules, 5 changed by you.', { exact: true }).waitFor();
      await s.shot('presets-remove-changed');
      // The screenshot can outlast the arming on a loaded machine: Remove is armed again then.
      const again = card(s, 'Racing Games').getByRole('button', { name: 'Click again to remove' });
      if (!(await again.isVisible())) await card(s, 'Racing Games').getByRole('button', { name: 'Remove' }).click();
      await again.click();
      await toast(s, 'Rules removed: 5.').first().waitFor();
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('names each clashing word once, letter case aside', async () => {
    const chat = (id, keywords) => ({ id, name: id, trigger: { type: 'comment_keyword', keywords, matchMode: 'equals' }, effects: {} });
    const s = await openTools({ actions: [chat('a_1', ['!dance', 'Jump', 'crouch']), chat('a_2', ['!jump', 'jump', 'CROUCH'])] });
    try {
      await tab(s, 'Presets');
      const fortnite = card(s, 'Fortnite');
      await fortnite.getByRole('button', { name: 'Show what this pack sets up' }).click();
      await fortnite.getByRole('alert').getByText(/^Another rule already answers !dance, !jump, crouch, Jump\. /).waitFor();
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});
