// The creator AI assistant over the main window: the unread dot, the nudge, the
// panel and the conversation, against the creator backend played by the fake shell bridge.
// CTest timeout: 300
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { answerOf, MORE_ROUTES } from './support/fake-creator.mjs';
import { ARABIC, creatorWindow, settle } from './support/creator-window.mjs';
import { startWorld } from './support/world.mjs';

let world;
before(async () => {
  world = await startWorld({ eventBridge: true });
});
after(async () => {
  await world?.close();
});

const { openCreator, requests, routeCalls } = creatorWindow(() => world);

const COACH_GET = MORE_ROUTES['GET /ai_assistant.php'];

describe('the AI assistant', () => {
  it('shows the unread dot until opened, reads the thread, and a reply’s button opens its tab', async () => {
    const s = await openCreator({
      routes: { 'GET /ai_assistant.php': [COACH_GET, COACH_GET, { hold: true }], 'POST /ai_assistant.php': { hold: true } },
    });
    try {
      const { page } = s;
      const button = page.getByRole('button', { name: 'AI assistant' });
      await page.locator('[data-assistant-unread]').waitFor();
      assert.equal(await button.getAttribute('aria-expanded'), 'false');
      await s.shot('creator-assistant-dot');
      await button.click();
      await page.getByRole('dialog', { name: 'AI assistant' }).getByText('Reading your conversation…').waitFor();
      assert.equal(await page.locator('[data-assistant-unread]').count(), 0);
      await page.evaluate((value) => window.__fakeCreator.release(value), COACH_GET);
      await page.getByText('On the 11th, with your December coins.').waitFor();
      assert.equal(await s.stored('zolvex.assistant.seen'), 8);
      const input = page.getByRole('dialog').getByRole('textbox');
      await input.fill('How far am I from level 3?');
      await input.press('Enter');
      await page.getByRole('dialog').getByText('Thinking…').first().waitFor();
      await page.evaluate((value) => window.__fakeCreator.release(value), MORE_ROUTES['POST /ai_assistant.php']);
      await page.getByText('You are 36,000 diamonds from level 3.').waitFor();
      const stats = await page.locator('[data-assistant-stats]').innerText();
      assert.match(stats, /120[\s\S]*5[\s\S]*–/);
      assert.equal(await page.getByRole('dialog').getByRole('button', { name: 'Open Rewards' }).count(), 1);
      const [asked] = await routeCalls(s, 'POST', '/ai_assistant.php');
      assert.equal(asked.args.body.message, 'How far am I from level 3?');
      assert.equal(asked.args.body.history.length, 2);
      await s.shot('creator-assistant-reply');
      await page.getByRole('dialog').getByRole('button', { name: 'Open Rewards' }).click();
      await page.getByRole('dialog').waitFor({ state: 'detached' });
      await page.locator('#creator-tab-rewards[aria-selected="true"]').waitFor();
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('a rate-limited question restores the input; Escape and a press outside close the panel', async () => {
    const s = await openCreator({
      storage: ARABIC,
      routes: { 'POST /ai_assistant.php': answerOf(429, { success: false, error: 'rate_limited' }) },
    });
    try {
      const { page } = s;
      const button = page.getByRole('button', { name: 'المساعد الذكي' });
      await button.click();
      const dialog = page.getByRole('dialog', { name: 'المساعد الذكي' });
      await dialog.getByText('On the 11th, with your December coins.').waitFor();
      const input = dialog.getByRole('textbox');
      await input.fill('كم نقطة لدي؟');
      await dialog.getByRole('button', { name: 'اسأل', exact: true }).click();
      await dialog.getByText('استخدمت كل رسائل المساعد الـ40 لهذه الساعة. يُفتح من جديد مع مرور الساعة.').waitFor();
      assert.equal(await input.inputValue(), 'كم نقطة لدي؟');
      assert.equal(await dialog.locator('[data-turn]').count(), 2);
      await s.shot('creator-assistant-rate-limited-ar');
      await page.keyboard.press('Escape');
      await dialog.waitFor({ state: 'detached' });
      await button.click();
      await dialog.waitFor();
      await page.mouse.click(760, 320);
      await dialog.waitFor({ state: 'detached' });
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('the nudge shows once a day: not again after a reload, again a day later', async () => {
    const s = await openCreator({ storage: { 'zolvex.assistant.nudged': '0' } });
    try {
      const { page } = s;
      const nudge = page.locator('[data-assistant-nudge]');
      await nudge.getByText('You are two LIVE days from this month’s bonus.').waitFor();
      const nudgedAt = await s.stored('zolvex.assistant.nudged');
      assert.ok(nudgedAt >= Date.UTC(2026, 0, 5, 9) && nudgedAt < Date.UTC(2026, 0, 5, 9, 1), String(nudgedAt));
      await s.shot('creator-assistant-nudge');
      await nudge.getByRole('button', { name: 'Close' }).click();
      await nudge.waitFor({ state: 'detached' });
      assert.equal(await page.getByRole('dialog').count(), 0);
      await page.reload();
      await page.getByRole('button', { name: 'AI assistant' }).waitFor();
      await page.waitForFunction(() => window.__fakeCreator.requests.some((r) => String(r.args.path).includes('peek=1')));
      await settle();
      const nudges = (await requests(s)).filter((r) => r.args.path.includes('nudge=1'));
      assert.equal(nudges.length, 0);
      assert.equal(await nudge.count(), 0);
      // A day later it comes again.
      await page.clock.setSystemTime(Date.UTC(2026, 0, 6, 9, 0, 5));
      await page.reload();
      await nudge.getByText('You are two LIVE days from this month’s bonus.').waitFor();
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});
