// CTest timeout: 600
// Diagnostics and the recap against the fake event bridge: the traffic line, the reliability
// card in its three colours and after a failed poll, rule impact, what past streams earned,
// and one stream's recap with its comparison, its supporters and its shape.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import {
  emptyRecapAnswer, firstRecapAnswer, recapAnswer, reliabilityConnected, reliabilityGap, reliabilityReconnecting, ruleImpactAnswer,
  streamList, streamStatsAnswer,
} from './support/report-answers.mjs';
import { SIGNED_IN } from './support/signed-in.mjs';
import { visualText } from './support/visual-text.mjs';
import { startWorld } from './support/world.mjs';

let world;
before(async () => {
  world = await startWorld({ eventBridge: true });
});
after(async () => {
  await world?.close();
});

const RELIABILITY = '/overlay/reliability';
const json = (value) => ({ json: value });
const list = streamList(Date.now(), 14);
const newest = list.streams[0];

async function openScreen(screen, { clock = false, lang = 'en', eventBridge = {} } = {}) {
  const s = await world.open('/', {
    clock,
    eventBridge,
    storage: { ...SIGNED_IN, 'zolvex.lang.v1': lang, 'zolvex.streamtools.mode.v1': 'advanced', 'zolvex.streamtools.screen.v1': screen },
  });
  await s.page.locator('[data-nav="tools"]').click();
  await s.page.locator(`[data-screen-${screen}]`).waitFor();
  return s;
}
const history = {
  '/overlay/streams': json(list),
  [`/overlay/streams/${newest.id}`]: json(streamStatsAnswer(newest.startedAt)),
  [`/overlay/streams/${newest.id}/recap`]: json(recapAnswer(newest.startedAt)),
};

describe('diagnostics', () => {
  it('turns from live to attention, keeps the second answer after a failed poll, and sends the token in the header', async () => {
    const s = await openScreen('diagnostics', {
      clock: true,
      eventBridge: { [RELIABILITY]: [json(reliabilityConnected()), json(reliabilityGap()), { status: 500, json: { error: 'down' } }] },
    });
    try {
      const card = s.page.locator('section[data-reliability]');
      await s.advanceUntil(() => card.isVisible());
      assert.equal(await card.getAttribute('data-reliability'), 'live');
      await card.getByText(/^Connected to @layla\.plays · last event \d+s ago$/).waitFor();
      await card.getByText('Webhooks: 14 delivered').waitFor();
      await s.page.getByText('1 overlay connected · Browser Sources attached').waitFor();
      assert.equal(await s.page.locator('[data-total]').count(), 6);
      await s.page.getByText('Running for 0m').waitFor();
      await s.shot('diagnostics-live');

      await s.advanceUntil(() => world.eventBridge.requests(RELIABILITY).length >= 2);
      await s.advanceUntil(async () => (await card.getAttribute('data-reliability')) === 'attention');
      await card.getByText('Nothing received for 1m 35s, though the connection still says it\'s live — this may be stuck.').waitFor();
      await card.getByText('Working as intended: 12.9K likes → 862 batches, 3 duplicate skipped').waitFor();
      await card.getByText('Lost — did not reach the game: 2 invalid, 5 rate-limited').waitFor();

      await s.advanceUntil(() => world.eventBridge.requests(RELIABILITY).length >= 3);
      await s.advanceUntil(() => card.getByText(/ · showing the last numbers the bridge gave$/).isVisible());
      assert.equal(await card.getAttribute('data-reliability'), 'attention');
      await s.shot('diagnostics-stale');
      const calls = world.eventBridge.requests(RELIABILITY);
      assert.ok(calls.every((call) => call.headers['x-zolvex-overlay-token'] === world.eventBridge.token() && call.query.token === undefined));
      const gaps = calls.slice(1).map((call, i) => call.at - calls[i].at);
      assert.ok(gaps.length >= 2);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('shows a reconnecting bridge in danger with its failing webhooks, and the rules\' impact', async () => {
    const s = await openScreen('diagnostics', {
      eventBridge: { ...history, [RELIABILITY]: json(reliabilityReconnecting()), '/overlay/rules/impact': json(ruleImpactAnswer()) },
    });
    try {
      const card = s.page.locator('section[data-reliability="danger"]');
      await card.getByText(/^Reconnecting… · last event \d+s ago · reconnected 3 times this session$/).waitFor();
      await card.getByText('Webhooks: 3 rules are not getting through').waitFor();
      await card.locator('[data-failing-webhook="r_discord"]').getByText('Post big gifts to Discord · discord.com · refused with 429 · worked 12 times earlier').waitFor();
      await card.locator('[data-failing-webhook="r_sheet"]').getByText('Log to my sheet · script.example.com · never sent — the URL is not https').waitFor();
      await card.locator('[data-failing-webhook="r_lights"]').getByText('Flash the lights · could not be delivered — reason not recorded').waitFor();
      await s.page.getByText('Correlation, not proof — how much gifting/like/follow activity happened within 60s of a rule firing. Not what it earned.').waitFor();
      const row = (id) => s.page.locator(`[data-impact-row="${id}"]`);
      await row('r_thanks').getByText('based on 5 firings', { exact: true }).waitFor();
      await row('r_thanks').getByText('2.4K diamonds, 31 gifts, 1.2K likes, 2 follows within 60s of firing').waitFor();
      await row('r_boss').getByText('based on 4 firings — not enough firings yet to mean much').waitFor();
      await row('r_follow').getByText('Still within the 30s window — nothing to compare yet.').waitFor();
      await row('r_follow').getByText('3 more still within the window').waitFor();
      await s.shot('diagnostics-danger');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('a stream list or rule impact it cannot read is told in its own section; Recap says it too, and the reliability card stays', async () => {
    const unreadable = {
      [RELIABILITY]: json(reliabilityConnected()),
      '/overlay/streams': json({ streams: [{ ...newest, startedAt: 1e20 }] }),
      '/overlay/rules/impact': json({ windowMs: 60_000, rules: 'abc' }),
    };
    const s = await openScreen('diagnostics', { eventBridge: unreadable });
    try {
      const text = 'Zolvex LIVE sent something this window cannot read.';
      await s.page.locator('[data-section="impact"]').getByText(text).waitFor();
      await s.page.locator('[data-section="earned"]').getByText(text).waitFor();
      await s.page.locator('section[data-reliability="live"]').waitFor();
      assert.equal(await s.page.locator('[data-frame="error-screen"], [data-screen-failed]').count(), 0);
      await s.shot('diagnostics-unreadable');
      await s.page.getByRole('tab', { name: /^Recap/ }).click();
      await s.page.locator('[data-screen-recap]').getByText(text).waitFor();
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('selects the newest of 12 streams with its best half hour, and reads in Arabic', async () => {
    const s = await openScreen('diagnostics', { eventBridge: history });
    try {
      const page = s.page;
      await page.getByText('Kept on this computer only. Nothing here is uploaded anywhere.').waitFor();
      assert.equal(await page.locator('[data-stream]').count(), 12);
      assert.equal(await page.locator(`[data-stream="${newest.id}"]`).getAttribute('aria-pressed'), 'true');
      const best = page.locator('[data-best-half-hour]');
      assert.match(await best.innerText(), /^Your best half hour started at \d\d:\d\d( [AP]M)? and brought in 150 coins\.$/);
      await page.getByText('Took part: 0. Sent something: 40 — that is 0%.').waitFor();
      assert.equal(await page.locator('[data-gift-bar]').count(), 8);
      assert.equal(await page.locator('[data-payer]').count(), 3);
      await page.locator('[data-section="earned"]').scrollIntoViewIfNeeded();
      await s.shot('diagnostics-streams');
      const requests = world.eventBridge.requests(`/overlay/streams/${newest.id}`);
      assert.equal(requests.length, 1);
      assert.equal(requests[0].query.token, world.eventBridge.token());
      s.assertClean();
    } finally {
      await s.close();
    }
    const ar = await openScreen('diagnostics', { lang: 'ar', eventBridge: { ...history, [RELIABILITY]: json(reliabilityGap()) } });
    try {
      await ar.page.getByText('محفوظ على هذا الكمبيوتر فقط. لا يُرفع شيء من هنا إلى أي مكان.').waitFor();
      await ar.page.locator('section[data-reliability="attention"]').waitFor();
      await ar.shot('diagnostics-ar');
      ar.assertClean();
    } finally {
      await ar.close();
    }
  });
});

describe('the recap', () => {
  it('compares the newest stream: rows with ▲, ▼ and -1.5K (-12%), who to thank, the shape and the impact', async () => {
    const s = await openScreen('recap', { eventBridge: history });
    try {
      const page = s.page;
      await page.getByText('Pick a stream to see who to thank, what fired, and how it compared.').waitFor();
      assert.equal(await page.locator('[data-stream]').count(), 14);
      assert.equal(await page.locator(`[data-stream="${newest.id}"]`).getAttribute('aria-pressed'), 'true');
      await page.getByText('Against your previous stream, and the average of your last 4.').waitFor();
      await page.locator('[data-recap-verdict="down"]').getByText('Behind your last 4 streams on diamonds.').waitFor();
      const row = (metric) => page.locator(`[data-recap-row="${metric}"]`);
      assert.match(await row('coins').innerText(), /4\.2K\s+▼ -1\.5K \(-12%\)\s+recent avg 5\.1K/);
      assert.match(await row('likes').innerText(), /▲ \+3\.2K \(\+18%\)/);
      assert.match(await row('comments').innerText(), /• 0 \(0%\)/);
      assert.match(await row('follows').innerText(), /▲ \+4\s+recent avg 18/);
      assert.match(await row('durationMs').innerText(), /1h 35m\s+▼ -10m \(-10%\)\s+recent avg 1h 40m/);
      assert.deepEqual(await page.locator('[data-thank]').allInnerTexts(), ['mira.k · 1.9K · 14 gifts', 'kai_streams · 1K · 9 gifts', 'rosa · 240 · 20 gifts']);
      await page.getByText(/^Peak · .* · 1\.8K diamonds that window$/).waitFor();
      await page.getByText(/^Quietest · .* · 0 diamonds that window$/).waitFor();
      await page.locator('[data-impact-row="r_thanks"]').getByText('based on 4 firings', { exact: true }).waitFor();
      await page.locator('[data-impact-row="r_end"]').getByText('No firing had a fully-elapsed window before the stream ended.').waitFor();
      await s.shot('recap');
      await page.locator('[data-section="thank"]').scrollIntoViewIfNeeded();
      await s.shot('recap-thanks');
      s.assertClean();
    } finally {
      await s.close();
    }
    const ar = await openScreen('recap', { lang: 'ar', eventBridge: history });
    try {
      await ar.page.locator('[data-recap-verdict="down"]').getByText('متأخر عن آخر 4 بثوث في الماس.').waitFor();
      assert.match(await ar.page.locator('[data-recap-row="coins"]').innerText(), /-1\.5K \(-12%\)/);
      await ar.shot('recap-ar');
      ar.assertClean();
    } finally {
      await ar.close();
    }
  });

  it('says when a stream was empty, when it was the first, and when nothing was recorded', async () => {
    const older = list.streams[1];
    const s = await openScreen('recap', {
      eventBridge: { ...history, [`/overlay/streams/${newest.id}/recap`]: json(emptyRecapAnswer()), [`/overlay/streams/${older.id}/recap`]: json(firstRecapAnswer(older.startedAt)) },
    });
    try {
      await s.page.getByText('Nothing happened this stream').waitFor();
      await s.page.getByText('No gifts, likes, comments or follows were recorded — and nobody showed up as a viewer either. Ran for 12m.').waitFor();
      await s.shot('recap-empty');
      await s.page.locator(`[data-stream="${older.id}"]`).click();
      await s.page.getByText('This is the first stream on record — nothing to compare it to yet.').waitFor();
      s.assertClean();
    } finally {
      await s.close();
    }
    const none = await openScreen('recap', { eventBridge: { '/overlay/streams': { status: 500, json: { error: 'no history' } } } });
    try {
      await none.page.getByText('Nothing recorded yet. Run a stream and its recap will show up here.').waitFor();
      none.assertClean();
    } finally {
      await none.close();
    }
  });
});

describe('names from the bridge', () => {
  const RLO = '\u202E';
  it('a reversed supporter or gift name leaves the numbers beside it in place, and a loss no reason covers is named', async () => {
    const stats = streamStatsAnswer(newest.startedAt);
    stats.stream.topSupporters = [{ userId: 'u9', name: `${RLO}evil`, gifts: 3, coins: 150 }];
    stats.stream.topGifts = [{ name: `${RLO}Rose gift`, count: 3, coins: 30 }];
    const recap = recapAnswer(newest.startedAt);
    recap.recap.topSupporters = [{ userId: 'u9', name: `${RLO}evil`, gifts: 3, coins: 150 }];
    const reliability = reliabilityConnected();
    reliability.pipeline.loss = { total: 3, invalid: 0, rateLimited: 0 };
    const answers = {
      ...history,
      [RELIABILITY]: json(reliability),
      [`/overlay/streams/${newest.id}`]: json(stats),
      [`/overlay/streams/${newest.id}/recap`]: json(recap),
    };
    const s = await openScreen('diagnostics', { eventBridge: answers });
    try {
      await s.page.getByText('Lost — did not reach the game: 3 lost').waitFor();
      const payer = s.page.locator('[data-payer]').first();
      await payer.waitFor();
      assert.equal(await visualText(payer), 'evil · 150 · 3');
      assert.equal(await visualText(s.page.locator('[data-gift-bar] > span').first()), 'Rose gift x3');
      await payer.scrollIntoViewIfNeeded();
      await s.shot('diagnostics-reversed-names');
      s.assertClean();
    } finally {
      await s.close();
    }
    const r = await openScreen('recap', { eventBridge: answers });
    try {
      const thank = r.page.locator('[data-thank]').first();
      await thank.waitFor();
      assert.equal(await visualText(thank), 'evil · 150 · 3 gifts');
      r.assertClean();
    } finally {
      await r.close();
    }
  });
});
