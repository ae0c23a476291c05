// Journey: the creator's news, appeals, referrals and promote panes and the AI
// assistant in the real window, against the demo creator backend. The unseen
// popup announcement is marked seen, an appeal for a penalty goes in, a creator
// is referred, a link comes off the link page, and the assistant's reply opens
// the rewards tab. Every call goes out from the native client.
// CTest timeout: 420
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { control, startJourney } from './support/journey.mjs';
import { openSidebar, signInByPhone } from './support/steps.mjs';
import { KEYS } from './support/webdriver.mjs';

let journey;
before(async () => { journey = await startJourney('creator-panes'); });
after(async () => { await journey?.close(); });

describe('the creator panes and the assistant', () => {
  it('reads the news, appeals a penalty, refers a creator, edits the link page and follows the assistant to Rewards', async () => {
    const s = await journey.launch();
    await signInByPhone(s, journey);
    await openSidebar(s, 'Creator');
    await s.waitForText('Hey Demo Creator', { timeout: 30_000 });

    // The assistant's nudge of the day, dismissed.
    await s.waitForText('You are two LIVE days from this month’s streak bonus.');
    await journey.shot(s, 'creator-assistant-nudge');
    await s.clickOn('[data-assistant-nudge] button', 'Close');

    await s.clickOn('[role=tab]', /News$/);
    await s.waitForText('Payout dates for this month');
    await s.waitForText('2 unread');
    await s.until(async () => (await control('/requests')).some((r) => r.path === '/api/announcements/seen.php'), { what: 'the popup marked seen' });
    await journey.shot(s, 'creator-news');
    await s.clickOn('button', 'Read all of it');
    await s.waitForText('Show less');
    await s.clickOn('button', /Mark all read$/);
    await s.waitForText('All caught up.');
    await journey.shot(s, 'creator-news-read');

    await s.clickOn('[role=tab]', /Appeals$/);
    await s.waitForText('LIVE access suspended');
    await s.waitForText('5h left');
    await journey.shot(s, 'creator-appeals');
    await s.clickOn('[data-penalty="301"] button', /Ask us to appeal$/);
    await s.waitForText('At least 20 characters, so we have something to work with.');
    await s.type(await s.find('textarea', 'What happened'), 'My LIVE stopped while I was only talking with my viewers.');
    await journey.shot(s, 'creator-appeal-form');
    await s.clickOn('[data-appeal-form] button', 'Send');
    await s.waitForText('You have already asked us about this one.');
    await journey.shot(s, 'creator-appeal-sent');

    await s.clickOn('[role=tab]', /Referrals$/);
    await s.waitForText('nora.sings');
    await s.type(await s.find('input', 'TikTok handle'), '@@Some.User!');
    await s.waitForText('We will submit @some.user');
    await s.clickOn('button', 'Refer');
    await s.waitForText('@some.user is in. We will check them and let you know.');
    await journey.shot(s, 'creator-referred');

    await s.clickOn('[role=tab]', /Promote$/);
    await s.waitForText('Ask for a window');
    await s.waitForText('Paired with @nora.sings');
    await journey.shot(s, 'creator-matches');
    await s.clickOn('[data-sub-tab="link"]', null);
    await s.waitForText('From your TikTok');
    await journey.shot(s, 'creator-link');
    await s.clickOn('[data-link-row="instagram"] button', 'Remove');
    await s.waitForText('No other accounts on your page yet');
    await journey.shot(s, 'creator-link-removed');

    await s.clickOn('[data-assistant-button]', null);
    await s.waitForText('On the 11th, with last month');
    const question = await s.find('[role=dialog] textarea', null);
    await s.type(question, 'How far am I from level 3?');
    await s.press(KEYS.enter);
    await s.waitForText('You are 36,000 diamonds from level 3');
    await s.waitForText('Open Rewards');
    await journey.shot(s, 'creator-assistant-reply');
    await s.clickOn('[role=dialog] button', /Open Rewards$/);
    await s.waitFor(() => document.querySelector('#creator-tab-rewards')?.getAttribute('aria-selected') === 'true' && !document.querySelector('[role=dialog]'));
    await s.waitForText('What you can redeem');
    await journey.shot(s, 'creator-assistant-to-rewards');

    // What reached the backend came from the native client, with the bodies the panes sent.
    const requests = (await control('/requests')).filter((r) => r.method !== 'OPTIONS');
    for (const path of ['/api/announcements/index.php', '/api/announcements/seen.php', '/api/notifications/mark.php', '/api/appeals/index.php',
      '/api/referrals/submit.php', '/api/matches/index.php', '/api/links/save.php', '/api/ai_assistant.php']) {
      const seen = requests.filter((r) => r.path === path);
      assert.ok(seen.length > 0, `${path} reached the backend`);
      assert.ok(seen.every((r) => r.origin === null), `${path} came from the native client`);
    }
    assert.deepEqual(requests.filter((r) => r.path === '/api/announcements/seen.php').map((r) => r.body.announcement_id), [11]);
    const saved = requests.find((r) => r.path === '/api/links/save.php').body;
    assert.deepEqual([saved.lang, saved.links], ['en', []]);
    const appeal = requests.find((r) => r.path === '/api/appeals/index.php' && r.method === 'POST');
    assert.equal(appeal.body.punish_record_id, 301);
  });
});
