// CTest timeout: 60
// The stream tools through a long stream, in Chromium: however many events the room sends,
// the Live rail keeps the 40 rows it shows and the page holds no more elements than after
// the first hundred.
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

const OVERLAY_OPEN = { '/overlay/state': { json: { clients: 1, totals: {}, startedAt: 0, resumed: null } } };

/** The n-th event of the room: a gift, a chat line or a fired rule in turn. */
const event = (n) => [
  { type: 'alert', alert: { kind: 'gift', text: `sent a Rose #${n}`, user: { name: `fan${n}` } } },
  { type: 'chat', line: { user: { name: `viewer${n}` }, text: `!jump ${n}` } },
  { type: 'action', action: { ruleId: `rule_${n % 7}`, ruleName: `Rule ${n}` } },
][n % 3];

/** Sends events from..to-1 and waits until the rail shows the last one. */
async function stream(page, from, to) {
  for (let n = from; n < to; n++) world.eventBridge.push('stream', event(n));
  const last = event(to - 1);
  const text = last.alert?.text ?? last.line?.text ?? last.action.ruleName;
  await page.locator('[data-feed-rail] [data-newest="1"]', { hasText: text }).waitFor({ timeout: 90_000 });
}

const railRows = (page) => page.locator('[data-feed-rail] [data-feed-item]').count();
const elements = (page) => page.evaluate(() => document.getElementsByTagName('*').length);

describe('a long stream', () => {
  it('keeps the Live rail at 40 rows and the page no larger after 10,000 events', async () => {
    const s = await world.open('/', { storage: SIGNED_IN, eventBridge: OVERLAY_OPEN });
    try {
      const { page } = s;
      await page.locator('[data-nav="tools"]').click();
      await page.locator('[data-feed-connected="1"]').waitFor();
      await stream(page, 0, 100);
      assert.equal(await railRows(page), 40);
      const early = await elements(page);
      await stream(page, 100, 10_100);
      assert.equal(await railRows(page), 40);
      assert.equal(await elements(page), early, 'elements after 10,000 more events');
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});
