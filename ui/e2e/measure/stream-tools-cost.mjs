// Measures what the heaviest stream-tool screens cost in the e2e build (not a test: it prints
// figures and asserts nothing). Run from ui/ after `npm run build:e2e`:
//   flock /tmp/zl-fixed-ports.lock node e2e/measure/stream-tools-cost.mjs
// 1. A rehearsal verdict of 10,000 rule rows and 2,000 delivery problems: the time from opening
//    the tools until the verdict is on screen, and the longest main-thread task over five idle
//    state polls (every 4 s) that bring the same verdict again.
// 2. The moderation screen with 5,000 blocked words shown: the time per typed key at the end
//    of the list, and the longest task while typing.
import { SIGNED_IN } from '../support/signed-in.mjs';
import { startWorld } from '../support/world.mjs';

const RULES = 10_000;
const PROBLEMS = 2_000;
const WORDS = 5_000;
const KEYS = 40;

function hugeVerdict() {
  const startedAt = Date.now() - 5 * 60_000;
  const neverFired = [];
  const fired = [];
  for (let i = 0; i < RULES; i += 1) {
    const id = `r_${i}`;
    const name = `Rule number ${i}`;
    if (i % 4 === 0) neverFired.push({ ruleId: id, ruleName: name, reason: 'did_not_fire_on_its_own_probe', probed: true, detailCode: 'did_not_fire_on_its_own_probe', detailParams: {}, detail: 'x' });
    else if (i % 4 === 1) neverFired.push({ ruleId: id, ruleName: name, reason: 'suppressed_by_cooldown', probed: true, detailCode: 'suppressed_by_cooldown', detailParams: { cooldown: 30, left: 12 }, detail: 'x' });
    else fired.push({ ruleId: id, ruleName: name, firedInRoom: i % 4 === 2, roomFireCount: i % 4 === 2 ? 3 : 0, effects: ['text', 'sound'] });
  }
  const deliveryProblems = Array.from({ length: PROBLEMS }, (_, i) => ({
    kind: 'missing_sound', ruleId: `r_${i}`, ruleName: `Rule number ${i}`, detailCode: 'missing_sound', detailParams: {}, detail: 'x',
  }));
  return {
    startedAt, endedAt: startedAt + 90_000, seed: 7, outcome: 'completed', nothingToRehearse: false, rulesConfigured: RULES,
    neverFired, fired, deliveryProblems, deliveryProblemCount: PROBLEMS,
    traffic: { injected: 400, planned: 400, roomInjected: 380, probeInjected: 20, likes: 10, senders: 3, gifts: { count: 1, diamondsTotal: 5, largestSingle: 5, byName: [] }, byType: {} },
    notVerified: ['a'], notVerifiedCodes: [{ code: 'traffic_invented' }],
  };
}

/** Starts collecting the page's long tasks (50 ms and more) from now on. */
const watchLongTasks = (page) =>
  page.evaluate(() => {
    window.__longTasks = [];
    new PerformanceObserver((list) => window.__longTasks.push(...list.getEntries().map((e) => e.duration))).observe({ type: 'longtask' });
  });
const longest = async (page) => Math.round(await page.evaluate(() => Math.max(0, ...window.__longTasks)));

const world = await startWorld({ eventBridge: true });
const configWith = (tts = {}) => ({
  version: 1, token: world.eventBridge.token(), lang: 'en', activeSceneId: 'scene_main', actions: [], media: [],
  scenes: [{ id: 'scene_main', name: 'Main', widgets: [] }], tts,
});
try {
  {
    const verdict = hugeVerdict();
    const s = await world.open('/', {
      storage: { ...SIGNED_IN, 'zolvex.streamtools.mode.v1': 'advanced', 'zolvex.streamtools.screen.v1': 'rehearsal' },
      eventBridge: { '/overlay/rehearsal': { json: { running: false, phase: 'completed', progress: null, verdict, rulesChanged: { changed: false } } } },
    });
    world.eventBridge.setConfig(configWith());
    await s.page.locator('[data-nav="tools"]').waitFor();
    await watchLongTasks(s.page);
    const began = Date.now();
    await s.page.locator('[data-nav="tools"]').click();
    await s.page.locator('[data-verdict]').waitFor({ timeout: 120_000 });
    const appeared = Date.now() - began;
    const polls = world.eventBridge.requests('/overlay/rehearsal').length;
    await watchLongTasks(s.page);
    await world.eventBridge.waitFor('/overlay/rehearsal', polls + 5, 60_000);
    await new Promise((resolve) => setTimeout(resolve, 1_000));
    console.log(`verdict of ${RULES} rules and ${PROBLEMS} problems: on screen after ${appeared} ms; longest task over five polls ${await longest(s.page)} ms`);
    await s.close();
  }
  {
    const words = Array.from({ length: WORDS }, (_, i) => `blocked${i}`);
    const s = await world.open('/', { storage: { ...SIGNED_IN, 'zolvex.streamtools.mode.v1': 'advanced', 'zolvex.streamtools.screen.v1': 'moderation' } });
    world.eventBridge.setConfig(configWith({ blockWords: words }));
    await s.page.locator('[data-nav="tools"]').click();
    await s.page.locator('[data-screen-moderation]').waitFor();
    await s.page.getByRole('button', { name: `Show the ${WORDS} words` }).click();
    const field = s.page.getByRole('textbox', { name: /^Blocked words/ }).last();
    await field.click();
    await s.page.keyboard.press('End');
    await watchLongTasks(s.page);
    const began = Date.now();
    await s.page.keyboard.type(', x'.repeat(KEYS / 4).padEnd(KEYS, 'y'));
    await s.page.waitForFunction(() => true);
    const perKey = (Date.now() - began) / KEYS;
    console.log(`block list of ${WORDS} words: ${perKey.toFixed(1)} ms per key over ${KEYS} keys; longest task ${await longest(s.page)} ms`);
    await s.close();
  }
} finally {
  await world.close();
}
