// Journey: the first start of the launcher against the demo services, from the
// start gate through the legal acceptance, the phone sign-in and the onboarding
// to the home screen with the demo catalogue.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { BACKEND_PATHS } from '../../ui/e2e/support/fake-backend.mjs';
import { control, startJourney } from './support/journey.mjs';
import { DEMO_GAMES, signInByPhone } from './support/steps.mjs';

let journey;
before(async () => { journey = await startJourney('sign-in'); });
after(async () => { await journey?.close(); });

describe('the first start', () => {
  it('passes the gate, takes the legal acceptance, signs in by phone, onboards and shows three games', async () => {
    const s = await journey.launch();
    await signInByPhone(s, journey);

    await s.waitForText('Ready when you are, Demo Creator');
    await s.waitForText('Everything in your Zolvex catalogue · 3 games');
    const heading = await s.find('h2, h3', 'All games');
    const section = await s.execute((el) => {
      el.scrollIntoView({ block: 'start' });
      return el.closest('section')?.innerText ?? el.parentElement.parentElement.innerText;
    }, s.ref(heading));
    for (const name of DEMO_GAMES) assert.match(section, new RegExp(name), `${name} in All games`);
    await journey.shot(s, 'home');

    // The gate's feed check, the creator connection's key request and the creator
    // assistant's first look (its last message and the day's nudge) are the native side's
    // own requests (no origin); the page's calls reached the services from the page's
    // origin, which their CORS allows.
    const requests = (await control('/requests')).filter((r) => r.method !== 'OPTIONS');
    const native = requests.filter((r) => r.origin === null).map((r) => `${r.method} ${r.path}`);
    assert.ok(native.length > 0 && native.every((p) => p.startsWith('GET /api/launcher/latest.json') || p === 'POST /api/launcher/creator-key.php'
      || p === 'GET /api/ai_assistant.php'), native.join(', '));
    const page = requests.filter((r) => r.origin !== null);
    assert.deepEqual([...new Set(page.map((r) => r.origin))], ['zolvex://app']);
    const paths = page.map((r) => `${r.method} ${r.path}`);
    for (const path of ['GET /api/games', `POST ${BACKEND_PATHS.sendOtp}`, `POST ${BACKEND_PATHS.verifyOtp}`]) {
      assert.ok(paths.includes(path), `${path} in ${paths.join(', ')}`);
    }
  });
});
