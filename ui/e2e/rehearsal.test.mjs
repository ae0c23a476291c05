// CTest timeout: 600
// The rehearsal screen against the fake event bridge: the set-up form, a run polled every
// half second, a stop that brings the verdict with its coded lines and comparison, the rule
// editor from a verdict row, and the refusals of a second start and of a silent service.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { SIGNED_IN } from './support/signed-in.mjs';
import { comparisonWithoutReach, mismatchVerdict, nothingVerdict } from './support/rehearsal-verdicts.mjs';
import { visualText } from './support/visual-text.mjs';
import { startWorld } from './support/world.mjs';

let world;
before(async () => {
  world = await startWorld({ eventBridge: true });
});
after(async () => {
  await world?.close();
});

const PATH = '/overlay/rehearsal';
const configWith = (actions) => ({
  version: 1, token: world.eventBridge.token(), lang: 'en', activeSceneId: 'scene_main', actions, media: [],
  scenes: [{ id: 'scene_main', name: 'Main', widgets: [] }],
});
const RULES = [
  { id: 'r_thanks', name: 'Thank the gifters', trigger: { type: 'gift_min', minDiamonds: 1 }, effects: {} },
  { id: 'r_no_keyword_set', name: 'No Keyword Set', trigger: { type: 'comment_keyword', keywords: [] }, effects: {} },
];

async function openRehearsal({ clock = false, lang = 'en', eventBridge = {} } = {}) {
  const s = await world.open('/', {
    clock,
    eventBridge,
    storage: { ...SIGNED_IN, 'zolvex.lang.v1': lang, 'zolvex.streamtools.mode.v1': 'advanced', 'zolvex.streamtools.screen.v1': 'rehearsal' },
  });
  world.eventBridge.setConfig(configWith(RULES));
  await s.page.locator('[data-nav="tools"]').click();
  await s.page.locator('[data-screen-rehearsal]').waitFor();
  return s;
}
const button = (s, name) => s.page.getByRole('button', { name, exact: true });
const idleWith = (verdict, extra = {}) => ({ json: { running: false, phase: 'idle', progress: null, verdict, rulesChanged: { changed: false }, ...extra } });

const WARNINGS = [
  'Keystroke effects are typed into whatever window is in front at that moment, not into a test window.',
  'Sounds, videos and alerts play on your overlay, so anything you have open in OBS or LIVE Studio will show and hear them.',
  'Webhooks are posted for real. Discord, and anything else your rules call, receives them.',
  'A game connected right now reacts to the invented gifts exactly as it would to real ones.',
  'Nothing is sent to TikTok, and no viewer sees any of this.',
  'The invented gifts stay out of your saved stream history, and your overlay counters are put back when it ends.',
  'You can stop it at any moment, and still get a report on the part that ran.',
];

describe('the rehearsal', () => {
  it('offers the seven warnings, 90 seconds and seed 20260827, in English and in Arabic', async () => {
    const s = await openRehearsal();
    try {
      await s.page.getByText('This fires your rules for real').waitFor();
      assert.deepEqual(await s.page.locator('[data-rehearsal-warnings] li').allInnerTexts(), WARNINGS);
      assert.equal(await s.page.getByLabel('Room seed').inputValue(), '20260827');
      assert.equal(await s.page.getByLabel('How long').inputValue(), '90');
      await button(s, 'Another room').click();
      const seed = Number(await s.page.getByLabel('Room seed').inputValue());
      assert.ok(Number.isInteger(seed) && seed >= 1 && seed <= 1_000_000_000, `seed ${seed}`);
      await s.shot('rehearsal-form');
      s.assertClean();
    } finally {
      await s.close();
    }
    const ar = await openRehearsal({ lang: 'ar' });
    try {
      await ar.page.getByText('هذا يشغّل قواعدك فعلا').waitFor();
      assert.equal(await ar.page.locator('[data-rehearsal-warnings] li').count(), 7);
      assert.equal(await ar.page.locator('[data-screen-rehearsal]').evaluate((el) => getComputedStyle(el).direction), 'rtl');
      await ar.shot('rehearsal-form-ar');
      ar.assertClean();
    } finally {
      await ar.close();
    }
  });

  it('"How long" 400 shows the 300 seconds a start sends, once the box is left', async () => {
    const s = await openRehearsal();
    try {
      const page = s.page;
      const length = page.getByLabel('How long');
      await length.fill('400');
      assert.equal(await length.inputValue(), '400', 'the typed text stays while typing');
      await length.press('Tab');
      assert.equal(await length.inputValue(), '300');
      await button(s, 'Start the rehearsal').click();
      await world.eventBridge.waitFor('/overlay/rehearsal/start');
      assert.equal(world.eventBridge.requests('/overlay/rehearsal/start').at(-1).body.durationMs, 300_000);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('starts with the typed length and seed, polls every half second, and "Stop" brings the verdict', async () => {
    const s = await openRehearsal({ clock: true });
    try {
      const page = s.page;
      await s.advanceUntil(() => world.eventBridge.requests(PATH).length >= 1);
      await page.getByLabel('How long').fill('120');
      await page.getByLabel('Room seed').fill('4242');
      await button(s, 'Start the rehearsal').click();
      await world.eventBridge.waitFor('/overlay/rehearsal/start');
      const start = world.eventBridge.requests('/overlay/rehearsal/start')[0];
      assert.deepEqual(start.body, { seed: 4242, durationMs: 120000 });
      assert.equal(start.headers['x-zolvex-overlay-token'], world.eventBridge.token());
      assert.equal(start.query.token, undefined);
      await page.getByText('Rehearsal running').waitFor();
      await page.getByText(/of 420 events sent$/).waitFor();
      await page.getByText('Playing invented traffic through your rules, at the pace a real room sends it.').waitFor();
      // The running poll: one call each 500 ms of page time.
      await s.advanceUntil(() => world.eventBridge.requests(PATH).length >= 2, { stepMs: 100 });
      const before = world.eventBridge.requests(PATH).length;
      for (let i = 1; i <= 4; i += 1) {
        await page.clock.runFor(500);
        await world.eventBridge.waitFor(PATH, before + i);
      }
      await page.clock.runFor(400);
      await new Promise((resolve) => setTimeout(resolve, 150));
      assert.equal(world.eventBridge.requests(PATH).length, before + 4, 'no call between two half seconds');
      await s.shot('rehearsal-running');

      await button(s, 'Stop').click();
      await page.locator('[data-verdict]').waitFor();
      await page.getByText('15 rules could not fire').waitFor();
      await page.getByText('1 rule the traffic never reached').waitFor();
      await page.getByText('2 rules fired on realistic traffic').waitFor();
      await page.getByText('You stopped this run early, so anything not listed as fired was simply never reached.').waitFor();
      await page.getByText(/^ran for .* · seed 4242$/).waitFor();
      const broken = page.locator('[data-section="broken"]');
      await broken.locator('[data-rule-row="r_no_keyword_set"]').getByText('This rule triggers on a comment keyword but no keyword is set, so no comment can ever match it.').waitFor();
      // filtered_out has no text of ours: the bridge's own sentence, left to right.
      const filtered = broken.locator('[data-rule-row="r_filtered"] [data-untranslated]');
      assert.equal(await filtered.innerText(), 'Its viewer filter let none of the probe through.');
      assert.equal(await filtered.getAttribute('dir'), 'ltr');
      await broken.locator('[data-rule-row="r_suppressed_by_cooldown"]').getByText('This rule is still inside its own 30s cooldown from a firing before the rehearsal, with about 12s left, so its probe was refused. Nothing is known to be wrong with it.').waitFor();
      await broken.locator('[data-rule-row="r_disabled"]').getByText('Off', { exact: true }).waitFor();
      await page.getByText('This rule fires every 50,000 likes, more than the 12,000 a rehearsal will inject at once. Whether it works was not established either way.').waitFor();
      const delivery = page.locator('[data-section="delivery"]');
      await delivery.getByText('The host did not accept this rule\'s webhook: it gave no answer.').waitFor();
      await delivery.getByText('hooks.example.com did not accept this rule\'s webhook: HTTP 500.').waitFor();
      await delivery.locator('[data-delivery-problem]').filter({ hasText: /^This run · / }).waitFor();
      await page.getByText('3 more were found than are listed here.').waitFor();
      await page.getByText('Was broken, fires now').waitFor();
      await page.getByText('VIP welcome · added since that run').waitFor();
      await page.getByText('The invented traffic reached these this time').waitFor();
      assert.equal(await page.locator('[data-not-verified]').count(), 13);
      await page.getByText('2 events arrived from somewhere other than this rehearsal while it ran. The pipeline counters above include them, and the overlay counters they moved were rolled back along with the rehearsal\'s.').waitFor();
      await page.getByText('Working as intended: 2,150 likes folded into 143 batches').waitFor();
      await page.getByText('Lost on the way through: 1 invalid, 2 rate-limited').waitFor();
      await page.locator('[data-section="found"]').scrollIntoViewIfNeeded();
      await s.shot('rehearsal-verdict');
      await page.locator('[data-section="delivery"]').scrollIntoViewIfNeeded();
      await s.shot('rehearsal-verdict-delivery');

      await page.locator('[data-rule-row="r_thanks"]').getByRole('button', { name: /Open this rule$/ }).click();
      await page.locator('[data-rule-editor]').waitFor();
      assert.equal(await page.getByLabel('Name', { exact: true }).inputValue(), 'Thank the gifters');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('a second start says "A rehearsal is already running." and shows the running state it came with', async () => {
    const running = { running: true, phase: 'room', progress: { phase: 'room', elapsedMs: 30_000, durationMs: 90_000, injected: 140, planned: 420 }, verdict: null };
    const s = await openRehearsal({ eventBridge: { '/overlay/rehearsal/start': { status: 409, json: { state: running } }, [PATH]: idleWith(null) } });
    try {
      await world.eventBridge.waitFor(PATH);
      // From here on the bridge's own poll agrees: a run is going.
      world.eventBridge.script(PATH, { json: running });
      await button(s, 'Start the rehearsal').click();
      await s.page.locator('[data-rehearsal-error]').getByText('A rehearsal is already running.').waitFor();
      await s.page.getByText('30s of 1m 30s').waitFor();
      await s.page.getByText('140 of 420 events sent').waitFor();
      assert.equal(await s.page.getByRole('progressbar').getAttribute('aria-valuenow'), '33');
      await s.shot('rehearsal-already-running');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('a silent service and a refused token get their own texts', async () => {
    const s = await openRehearsal();
    try {
      world.eventBridge.fault('/overlay/rehearsal/start', { drop: true });
      await button(s, 'Start the rehearsal').click();
      await s.page.getByText('The Zolvex LIVE service is not answering.').waitFor();
      world.eventBridge.fault('/overlay/rehearsal/start', null);
      world.eventBridge.rotateToken();
      await button(s, 'Start the rehearsal').click();
      await s.page.getByText('The LIVE service refused this launcher. Restart both and try again.').waitFor();
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('a verdict it cannot read shows Rehearsal\'s own error, while the sidebar, the tabs and Actions keep working', async () => {
    const BAD = [
      ['effects that are a text', (v) => ({ ...v, fired: [{ ruleId: 'r_thanks', ruleName: 'Thank the gifters', effects: 'text' }] })],
      ['a never-fired list that is an object', (v) => ({ ...v, neverFired: { a: 1 } })],
      ['a start past any date', (v) => ({ ...v, startedAt: 1e20 })],
    ];
    for (const [name, spoil] of BAD) {
      const s = await openRehearsal({ eventBridge: { [PATH]: idleWith(spoil(nothingVerdict({ rulesConfigured: 2 }))) } });
      try {
        const page = s.page;
        await page.locator('[data-rehearsal-error]').getByText('Zolvex LIVE sent something this window cannot read.').waitFor();
        assert.equal(await page.locator('[data-frame="error-screen"]').count(), 0, name);
        assert.equal(await page.locator('[data-screen-failed]').count(), 0, name);
        await page.locator('[data-nav="tools"]').waitFor();
        await button(s, 'Start the rehearsal').waitFor();
        if (name === 'effects that are a text') await s.shot('rehearsal-unreadable');
        await page.getByRole('tab', { name: /^Actions/ }).click();
        await page.locator('[data-rule-row="r_thanks"]').waitFor();
        s.assertClean();
      } finally {
        await s.close();
      }
    }
  });

  it('shows unmatched unverified texts as sent, the reasons two rooms differ, and no editor button after a change', async () => {
    const s = await openRehearsal({
      lang: 'ar',
      eventBridge: { [PATH]: idleWith(mismatchVerdict(), { rulesChanged: { changed: true }, comparison: comparisonWithoutReach() }) },
    });
    try {
      const page = s.page;
      await page.locator('[data-verdict]').waitFor();
      await page.locator('[data-section="comparison"]').scrollIntoViewIfNeeded();
      assert.deepEqual(await page.locator('[data-not-verified]').allInnerTexts(), ['Texts straight from the bridge.', 'A second one.', 'And a third.']);
      await page.getByText('تغيرت قواعدك منذ هذه الجولة، فأجزاء من هذا التقرير لم تعد تصفها.').waitFor();
      await page.getByText('استخدمت الجولتان بذرتي غرفة مختلفتين، فاخترعتا ليلتين مختلفتين').waitFor();
      await page.getByText('لم تكن الجولتان متشابهتين بما يكفي لتُقارن إحداهما بالأخرى').waitFor();
      await page.getByText('لم تُصلح أي قاعدة ولم تتعطل ولم تُحذف منذ تلك الجولة.').waitFor();
      assert.equal(await page.getByRole('button', { name: /افتح هذه القاعدة$/ }).count(), 0);
      await s.shot('rehearsal-verdict-ar');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('says there was nothing to rehearse, with the only-run text, and hides an absent comparison', async () => {
    const s = await openRehearsal({ eventBridge: { [PATH]: idleWith(nothingVerdict({ rulesConfigured: 3 }), { comparison: null }) } });
    try {
      await s.page.getByText('There was nothing to rehearse').waitFor();
      await s.page.getByText('None of your 3 rules are switched on, so this run had nothing to try. That is not a pass.').waitFor();
      await s.page.getByText('This is the only run kept on this machine, so there is nothing to compare it with.').waitFor();
      await s.page.getByText('The LIVE service sent no list, which means it is older than this screen — not that everything was verified.').waitFor();
      assert.equal(await s.page.locator('[data-section="broken"]').count(), 0);
      await s.shot('rehearsal-nothing');
      s.assertClean();
    } finally {
      await s.close();
    }
    const absent = await openRehearsal({ eventBridge: { [PATH]: idleWith(nothingVerdict()) } });
    try {
      await absent.page.getByText('You have no action rules yet, so this run had nothing to try. That is not a pass.').waitFor();
      assert.equal(await absent.page.locator('[data-section="comparison"]').count(), 0);
      absent.assertClean();
    } finally {
      await absent.close();
    }
  });
});

describe('a large verdict and the lines around it', () => {
  const RLO = '\u202E';
  const broken = (i) => ({ ruleId: `r_${i}`, ruleName: i === 0 ? `${RLO}evil rule` : `Rule ${i}`, reason: 'did_not_fire_on_its_own_probe', probed: true,
    detailCode: 'did_not_fire_on_its_own_probe', detailParams: {}, detail: 'x' });
  const bigVerdict = () => ({
    startedAt: Date.now() - 5 * 60_000, endedAt: Date.now() - 3 * 60_000, seed: 7, outcome: 'completed', nothingToRehearse: false, rulesConfigured: 120,
    neverFired: Array.from({ length: 120 }, (_, i) => broken(i)), fired: [],
    traffic: { injected: 10, planned: 10, roomInjected: 10, probeInjected: 0, likes: 0, senders: 1, gifts: { count: 3, diamondsTotal: 3, largestSingle: 1, byName: [{ name: `${RLO}Rose gift`, count: 3 }] } },
    dropped: { byDesign: { likesAggregated: 0 }, likeBatchesForwarded: 0, loss: { total: 3, invalid: 0, rateLimited: 0 } },
    deliveryProblems: [], notVerified: [],
  });

  it('shows 120 broken rules in parts, keeps a reversed rule or gift name to itself, and names a loss no reason covers', async () => {
    const s = await openRehearsal({ eventBridge: { [PATH]: idleWith(bigVerdict()) } });
    try {
      const rows = s.page.locator('[data-section="broken"] [data-rule-row]');
      await rows.first().waitFor();
      assert.equal(await rows.count(), 50);
      assert.equal(await s.page.locator('[data-rule-row="r_0"] bdi[data-outside-text]').textContent(), 'evil rule');
      assert.equal(await visualText(s.page.locator('[data-gift-sent]').first()), 'Rose gift × 3');
      await s.page.getByText('Lost on the way through: 3 lost').waitFor();
      await button(s, 'Show all 120').scrollIntoViewIfNeeded();
      await s.shot('rehearsal-verdict-in-parts');
      await button(s, 'Show all 120').click();
      await s.page.locator('[data-rule-row="r_119"]').waitFor();
      assert.equal(await rows.count(), 120);
      assert.equal(await s.page.locator('[data-section="broken"] [data-show-all]').count(), 0);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('a failed stop\'s line goes once the run has ended and its verdict came', async () => {
    const running = { running: true, phase: 'room', progress: { phase: 'room', elapsedMs: 30_000, durationMs: 90_000, injected: 140, planned: 420 }, verdict: null };
    const s = await openRehearsal({ eventBridge: { [PATH]: { json: running }, '/overlay/rehearsal/stop': { drop: true } } });
    try {
      await button(s, 'Stop').click();
      const line = s.page.locator('[data-rehearsal-error]').getByText('The Zolvex LIVE service is not answering.');
      await line.waitFor();
      const polls = world.eventBridge.requests(PATH).length;
      await world.eventBridge.waitFor(PATH, polls + 2);
      assert.equal(await line.count(), 1, 'the line stays while the run goes on');
      world.eventBridge.script(PATH, idleWith(bigVerdict()));
      await s.page.locator('[data-verdict]').waitFor();
      await line.waitFor({ state: 'detached' });
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});
