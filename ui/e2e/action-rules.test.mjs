// CTest timeout: 600
// The actions screen against the fake event bridge: new rules and their names, the preview,
// the remembered trigger, the test event, the game in front, the filter chips, the "fired"
// badge, deleting with a second press, the rehearsal reminder and the public event feed; the
// widgets a rule points at over every scene, the focus after a delete by keyboard, a very long
// name and the colour field in Arabic.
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

/** A name from the bridge as an option's text holds it: isolated from the text around it. */
const isolated = (name) => `\u2068${name}\u2069`;
const rule = (id, type, extra = {}) => ({ id, name: `Rule ${id}`, trigger: { type }, effects: {}, ...extra });
const configWith = (actions, scenes = [{ id: 'scene_main', name: 'Main', widgets: [] }]) => ({
  version: 1, token: world.eventBridge.token(), lang: 'en', activeSceneId: 'scene_main', actions, media: [], scenes,
});

async function openActions({ actions, scenes, storage = {}, bridge = {} } = {}) {
  const s = await world.open('/', { storage: { ...SIGNED_IN, ...storage }, bridge });
  if (actions) world.eventBridge.setConfig(configWith(actions, scenes));
  await s.page.locator('[data-nav="tools"]').click();
  await s.page.locator('[data-screen-actions], [data-rule-editor]').first().waitFor();
  return s;
}
const button = (s, name) => s.page.getByRole('button', { name, exact: true }).or(s.page.getByRole('button', { name: new RegExp(`${name}$`) })).first();

describe('the actions screen', () => {
  it('makes "My rule" then "My rule 2", opens each in the editor with its preview', async () => {
    const s = await openActions({ actions: [] });
    try {
      await s.page.getByText('No rules yet. A rule is: when this happens, do that.').waitFor();
      await button(s, 'Start from a preset').waitFor();
      await s.shot('actions-empty');
      await button(s, 'New rule').click();
      await s.page.locator('[data-rule-editor]').waitFor();
      assert.equal(await s.page.getByLabel('Name', { exact: true }).inputValue(), 'My rule');
      await s.page.locator('[data-preview-text]').getByText('Thank you Layla!', { exact: true }).waitFor();
      await s.page.getByText('When A gift worth at least 100').waitFor();
      await s.page.getByText('The words stay up for 5.0s.').waitFor();
      // While a rule is open the header names the editor, and the screen again once it closes.
      const header = s.page.locator('[data-frame="header"]');
      await header.getByRole('heading', { name: 'Do this', exact: true }).waitFor();
      await header.getByText('One trigger, any number of effects', { exact: true }).waitFor();
      await s.shot('actions-editor-new');
      await button(s, 'All rules').click();
      await header.getByRole('heading', { name: 'Actions', exact: true }).waitFor();
      await header.getByText('What your stream does when something happens', { exact: true }).waitFor();
      await button(s, 'New rule').click();
      assert.equal(await s.page.getByLabel('Name', { exact: true }).inputValue(), 'My rule 2');
      await button(s, 'Save').click();
      await s.page.locator('[data-rule-row]').nth(1).waitFor();
      await s.page.getByText('2 of 2 on').waitFor();
      await s.shot('actions-two-rules');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('restores the keywords after comment_keyword → follow → back, and "Test" posts the mapped event', async () => {
    const s = await openActions({
      actions: [rule('a_kw', 'comment_keyword', { trigger: { type: 'comment_keyword', keywords: ['!hi', '!yo'], matchMode: 'startsWith' } })],
    });
    try {
      await s.page.locator('[data-rule-row="a_kw"]').getByRole('button', { name: /Edit$/ }).click();
      const type = s.page.getByLabel('What starts the rule');
      await type.selectOption({ label: 'Someone follows' });
      await s.page.getByText('When Someone follows').waitFor();
      await type.selectOption({ label: 'A comment contains' });
      assert.equal(await s.page.getByLabel('A comment contains').inputValue(), '!hi, !yo');
      await button(s, 'Test').click();
      await s.page.getByRole('status').filter({ hasText: 'Sent — watch your overlay' }).waitFor();
      const tests = world.eventBridge.requests('/overlay/test');
      assert.deepEqual(tests.at(-1).body, { kind: 'comment', text: '!hi' });
      await s.shot('actions-editor-keywords');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('fills the game in front from the shell: "Set to notepad", or says it could not tell', async () => {
    let front = 'notepad';
    const s = await openActions({ actions: [rule('a_keys', 'follow')], bridge: { foreground_process: () => front } });
    try {
      await s.page.locator('[data-rule-row="a_keys"]').getByRole('button', { name: /Edit$/ }).click();
      await button(s, 'Press keys in a game').click();
      await s.page.getByText(/^Known keys: ctrl, shift, alt, a, b/).waitFor();
      await button(s, 'Use what is in front').click();
      await s.page.getByText('Set to notepad', { exact: true }).waitFor();
      assert.equal(await s.page.getByLabel('Only when this game is in front').inputValue(), 'notepad');
      await s.page.getByLabel('Keys', { exact: true }).fill('ctrl, nope');
      await s.page.getByText('One of those is not a key Zolvex knows.').waitFor();
      await s.shot('actions-keys-effect');
      front = null;
      await button(s, 'Use what is in front').click();
      await s.page.getByText('Could not tell which window is in front.').waitFor();
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('opens Media from a sound effect in basic mode by turning advanced on, with its toast', async () => {
    const s = await openActions({ actions: [rule('a_s', 'follow', { effects: { sound: { mediaId: '', volume: 0.9 } } })] });
    try {
      const header = s.page.locator('[data-frame="header"]');
      assert.equal(await header.getByRole('button', { name: 'Basic' }).getAttribute('aria-pressed'), 'true');
      await s.page.locator('[data-rule-row="a_s"]').getByRole('button', { name: /Edit$/ }).click();
      await s.page.locator('[data-effect="sound"]').getByRole('button', { expanded: false }).first().click();
      await s.page.getByText('You have no files yet. Sounds, videos and pictures are added on the Media screen.').waitFor();
      await button(s, 'Open Media').click();
      await s.page.getByText('Advanced is on — that screen lives there. Switch back at the top.').waitFor();
      assert.equal(await header.getByRole('button', { name: 'Advanced' }).getAttribute('aria-pressed'), 'true');
      await header.getByRole('heading', { name: 'Media', exact: true }).waitFor();
      await s.shot('actions-open-media-basic');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('shows the filter chips at six rules, "fired" for a pushed action, and deletes on a second press', async () => {
    const types = ['gift_min', 'like_milestone', 'comment_keyword', 'emoji', 'follow', 'share'];
    const s = await openActions({ actions: types.map((type, i) => rule(`a_${i}`, type)) });
    try {
      const chips = s.page.getByRole('group', { name: 'Filters' });
      await chips.getByRole('button', { name: 'Everything else' }).waitFor();
      await chips.getByRole('button', { name: 'Chat' }).click();
      assert.equal(await s.page.locator('[data-rule-row]').count(), 2);
      await s.page.getByText('2 of 6 on').waitFor();
      await chips.getByRole('button', { name: 'All' }).click();
      await world.eventBridge.waitForClients('stream', 1);
      world.eventBridge.push('stream', { type: 'action', action: { ruleId: 'a_4', ruleName: 'Rule a_4' } });
      const badge = s.page.locator('[data-rule-row="a_4"] [data-fired]');
      await badge.waitFor();
      await s.shot('actions-six-rules-fired');
      await badge.waitFor({ state: 'detached', timeout: 5000 });
      const row = s.page.locator('[data-rule-row="a_5"]');
      await row.getByRole('button', { name: /Delete$/ }).click();
      await row.getByRole('button', { name: /Press again to delete$/ }).click();
      await row.waitFor({ state: 'detached' });
      await s.page.getByText('5 of 5 on').waitFor();
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('reminds to rehearse and, in advanced mode, turns the public feed on with a 32-digit key and its address', async () => {
    const s = await openActions({ actions: [rule('a_1', 'follow')], storage: { 'zolvex.streamtools.mode.v1': 'advanced' } });
    try {
      await s.page.getByText('These have never been rehearsed.').waitFor();
      await button(s, 'Rehearse').waitFor();
      await s.page.getByRole('switch', { name: 'Turn the feed on' }).click();
      const key = await s.page.getByLabel('Key', { exact: true }).inputValue();
      assert.match(key, /^[0-9a-f]{32}$/);
      assert.match(await s.page.getByLabel('Address for the other app').inputValue(), new RegExp(`^http://127\\.0\\.0\\.1:\\d+/overlay/api/events\\?key=${key}$`));
      await s.page.getByText('Anyone with this key can read every comment and gift in your room. Do not post it publicly.').waitFor();
      await s.shot('actions-public-feed');
      await s.page.getByLabel('Key', { exact: true }).fill('my key&x=1');
      assert.match(await s.page.getByLabel('Address for the other app').inputValue(), /\/overlay\/api\/events\?key=my%20key%26x%3D1$/);
      s.assertClean();
    } finally {
      await s.close();
    }
  });
  it('shows no reminder after a rehearsal of these rules, and "changed" once the next poll says they changed', async () => {
    let changed = false;
    const s = await world.open('/', { clock: true, storage: SIGNED_IN });
    try {
      world.eventBridge.setConfig(configWith([rule('a_1', 'follow')]));
      world.eventBridge.script('/overlay/rehearsal', () => ({
        json: { running: false, phase: 'idle', progress: null, verdict: { outcome: 'passed' }, rulesChanged: { changed }, comparison: null },
      }));
      await s.page.locator('[data-nav="tools"]').click();
      await s.page.locator('[data-rule-row="a_1"]').waitFor();
      await s.advanceUntil(() => world.eventBridge.requests('/overlay/rehearsal').length >= 1);
      assert.equal(await s.page.locator('[data-rehearsal-reminder]').count(), 0);
      changed = true;
      await s.advanceUntil(() => world.eventBridge.requests('/overlay/rehearsal').length >= 2);
      await s.advanceUntil(() => s.page.getByText('These have changed since the last rehearsal.').isVisible());
      await s.page.locator('[data-rehearsal-reminder]').getByRole('button', { name: /Rehearse$/ }).click();
      await s.page.locator('[data-tool-screen="rehearsal"]').waitFor({ state: 'attached' });
      s.assertClean();
    } finally {
      await s.close();
    }
  });
  it('reads right to left in Arabic: the Arabic template in the preview and the row', async () => {
    const s = await openActions({
      actions: [rule('a_ar', 'gift_min', { name: '', trigger: { type: 'gift_min', minDiamonds: 5 }, effects: { text: { template: { en: 'Thank you {name}!', ar: 'شكراً {name}!' } } } })],
      storage: { 'zolvex.lang.v1': 'ar' },
    });
    try {
      const row = s.page.locator('[data-rule-row="a_ar"]');
      await row.getByText('هدية قيمتها على الأقل 5', { exact: true }).waitFor();
      await row.getByText('شكراً Layla!', { exact: true }).waitFor();
      await row.getByRole('button', { name: /تعديل$/ }).click();
      await s.page.locator('[data-preview-text]').getByText('شكراً Layla!', { exact: true }).waitFor();
      await s.shot('actions-editor-arabic');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('points a rule at goals and countdowns of every scene, names a lost goal, shows the way to Widgets, and says a test cannot fire a goal rule', async () => {
    const rect = { x: 60, y: 180, w: 400, h: 200 };
    const scenes = [
      { id: 'scene_main', name: 'Main', widgets: [] },
      { id: 'scene_b', name: 'Battle', widgets: [{ id: 'g_b', kind: 'goal', name: 'Coins goal', rect }, { id: 'd_b', kind: 'countdown', name: 'Battle clock', rect }] },
    ];
    const s = await openActions({
      scenes,
      actions: [
        rule('a_goal', 'goal_complete', { trigger: { type: 'goal_complete', goalId: 'g_b' } }),
        rule('a_lost', 'goal_complete', { trigger: { type: 'goal_complete', goalId: 'gone' } }),
        rule('a_cd', 'follow', { effects: { countdown: { widgetId: '', seconds: 30 } } }),
        rule('a_ct', 'follow', { effects: { counter: { widgetId: '', by: 1 } } }),
      ],
    });
    try {
      const page = s.page;
      const chosen = (label) => page.getByLabel(label, { exact: true }).evaluate((select) => select.selectedOptions[0]?.textContent);
      const edit = async (id) => {
        await page.locator(`[data-rule-row="${id}"]`).getByRole('button', { name: /Edit$/ }).click();
        await page.locator(`[data-rule-editor="${id}"]`).waitFor();
      };
      await edit('a_goal');
      // Names from the bridge are isolated inside the option's text.
      assert.equal(await chosen('Goal'), `${isolated('Coins goal')} (in ${isolated('Battle')})`);
      await button(s, 'Test').click();
      await page.getByRole('status').filter({ hasText: 'Sent a test comment — but a test cannot fire this kind of rule.' }).waitFor();
      assert.deepEqual(world.eventBridge.requests('/overlay/test').at(-1).body, { kind: 'comment', text: 'test' });
      await button(s, 'All rules').click();
      await edit('a_lost');
      assert.equal(await chosen('Goal'), 'Goal missing — pick another');
      await button(s, 'All rules').click();

      await edit('a_cd');
      await page.locator('[data-effect="countdown"]').getByRole('button', { expanded: false }).first().click();
      await page.getByLabel('Countdown to change', { exact: true }).selectOption({ label: `${isolated('Battle clock')} (in ${isolated('Battle')})` });
      await s.shot('actions-countdown-widget');
      for (let waited = 0; world.eventBridge.config().actions.find((r) => r.id === 'a_cd').effects.countdown.widgetId !== 'd_b'; waited += 100) {
        assert.ok(waited < 10_000, 'the chosen countdown reaches the bridge');
        await new Promise((done) => setTimeout(done, 100));
      }
      await button(s, 'All rules').click();

      await edit('a_ct');
      await page.locator('[data-effect="counter"]').getByRole('button', { expanded: false }).first().click();
      await page.getByText('No scene has a counter yet. Add one on Widgets, then pick it here.', { exact: true }).waitFor();
      await button(s, 'Open Widgets').click();
      await page.locator('[data-frame="header"]').getByRole('heading', { name: 'Widgets', exact: true }).waitFor();
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('moves the focus to the next row after a delete by keyboard, else to "New rule"; a 10,000-character name stays in its row', async () => {
    const s = await openActions({ actions: [rule('a_1', 'follow'), rule('a_2', 'share', { name: 'W'.repeat(10_000) })] });
    try {
      const page = s.page;
      const focused = () => page.evaluate(() => document.activeElement?.getAttribute('data-rule-row') ?? document.activeElement?.textContent);
      const deleteByKeyboard = async (id) => {
        await page.locator(`[data-rule-row="${id}"]`).getByRole('button', { name: /Delete$/ }).focus();
        await page.keyboard.press('Enter');
        await page.keyboard.press('Enter');
        await page.locator(`[data-rule-row="${id}"]`).waitFor({ state: 'detached' });
      };
      const long = page.locator('[data-rule-row="a_2"]');
      const [row, title] = await Promise.all([long.boundingBox(), long.locator('[data-rule-title]').boundingBox()]);
      assert.ok(title.x >= row.x && title.x + title.width <= row.x + row.width, 'the title stays inside its row');
      assert.ok(title.height < 60, 'the title keeps to two lines');
      assert.equal(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth), true, 'nothing runs out of the window');
      await s.shot('actions-long-name');

      await deleteByKeyboard('a_1');
      assert.equal(await focused(), 'a_2');
      await deleteByKeyboard('a_2');
      await page.getByText('No rules yet. A rule is: when this happens, do that.').waitFor();
      assert.match(await focused(), /New rule$/);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('lays the colour field out left to right in Arabic', async () => {
    const s = await openActions({
      actions: [rule('a_c', 'follow', { effects: { text: { template: { en: 'Hi', ar: 'أهلًا' }, durationMs: 5000, color: '#ff2d55', fontSize: 48 } } })],
      storage: { 'zolvex.lang.v1': 'ar' },
    });
    try {
      await s.page.locator('[data-rule-row="a_c"]').getByRole('button', { name: /تعديل$/ }).click();
      await s.page.locator('[data-effect="text"]').getByRole('button', { expanded: false }).first().click();
      const colour = s.page.locator('[data-effect="text"] input[type="text"]').filter({ hasNot: s.page.locator('*') });
      const directions = await colour.evaluateAll((inputs) => inputs.filter((i) => i.value === '#ff2d55').map((i) => getComputedStyle(i).direction));
      assert.deepEqual(directions, ['ltr']);
      await s.shot('actions-colour-arabic');
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});
