// Journey: the LIVE block reads "LIVE Services Ready" once the event bridge
// answers /status, and after its stream has sent a gift, a like and a follow,
// the LIVE side panel's "Events received" row shows the count /status reports.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { BRIDGE, startJourney } from './support/journey.mjs';
import { signInByPhone } from './support/steps.mjs';

let journey;
before(async () => { journey = await startJourney('live-events'); });
after(async () => { await journey?.close(); });

const bridgeStatus = async () => (await fetch(`${BRIDGE}/status`)).json();

describe('the LIVE services', () => {
  it('are ready with the bridge, and the panel counts the events the bridge received', async () => {
    const s = await journey.launch();
    await signInByPhone(s, journey);
    const block = await s.find('button', /^LIVE Services Ready\s+Event Bridge connected/, { timeout: 30_000 });
    await journey.shot(s, 'live-ready');

    await s.click(block);
    await s.find('section[role=dialog]', 'Zolvex LIVE Services');
    const panelCount = () => s.execute(() => {
      const panel = document.querySelector('section[role=dialog][aria-label="Zolvex LIVE Services"]');
      const row = [...(panel?.querySelectorAll('li') ?? [])].find((li) => li.innerText.startsWith('Events received'));
      return row ? Number(row.innerText.replace('Events received', '').trim()) : null;
    });
    // Three events (a gift, a like, a follow) at least, and the panel showing what /status reports.
    const seen = await s.until(async () => {
      const reported = (await bridgeStatus()).pipeline.received;
      const shown = await panelCount();
      return reported >= 3 && shown === reported && { reported, shown };
    }, { timeout: 45_000, what: 'the panel to show the count /status reports, 3 or more' });
    await journey.shot(s, 'live-panel');
    assert.ok(seen.shown >= 3);
    const panel = await s.execute(() => document.querySelector('section[role=dialog][aria-label="Zolvex LIVE Services"]').innerText);
    assert.match(panel, /Event Bridge\s+Running on ports 21210\/21211/);
    assert.match(panel, /TikTok LIVE connection\s+.*receiving events/);
  });
});
