// CTest timeout: 420
// Journey: the demo event bridge restarts as a new run of it, with a new token. Without a
// sign-out the launcher shakes hands again: a rule added right after the restart reaches the
// bridge's stored configuration, and a key action the bridge sends on its desktop feed is
// pressed as a key-down (seen by zl-key-listener).
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { control, startJourney, CONTROL } from './support/journey.mjs';
import { F5_KEYCODE, LISTENER, startListener } from './support/key-listener.mjs';
import { openSidebar, signInByPhone } from './support/steps.mjs';

let journey;
let listener;
before(async () => { journey = await startJourney('bridge-new-token'); });
after(async () => {
  listener?.stdin.end();
  await journey?.close();
});


const post = (path, body = {}) => fetch(`${CONTROL}${path}`, {
  method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify(body),
});
const storedRules = async () => (await control('/stream-tools')).config.actions;

describe('a bridge restarted with a new token', () => {
  it('keeps saving and pressing keys without a sign-out', async () => {
    assert.ok(LISTENER, 'ZL_KEY_LISTENER is not set (CTest sets it)');
    const s = await journey.launch();
    await signInByPhone(s, journey);
    await s.until(async () => (await control('/state')).desktopClients === 1, { what: 'one desktop feed on the bridge', timeout: 30_000 });
    await openSidebar(s, 'Kelvara');
    await s.waitForText('What your stream does when something happens', { timeout: 30_000 });
    const before = (await storedRules()).length;

    assert.equal((await post('/bridge-restart/new-token')).status, 200);
    await s.clickOn('button', /New rule$/);
    await s.find('[data-rule-editor]');
    await s.until(async () => (await storedRules()).length === before + 1, { timeout: 30_000, what: 'the new rule in the bridge\'s stored configuration' });
    await journey.shot(s, 'rule-saved-after-new-token');

    await s.until(async () => (await control('/state')).desktopClients === 1, { what: 'the desktop feed back on the bridge', timeout: 45_000 });
    listener = await startListener();
    listener.stdin.write('focus\n');
    await post('/desktop-keys', { messages: [{ combo: ['f5'], holdMs: 30, targetProcess: null }], count: 1 });
    await s.until(() => listener.keycodes.includes(F5_KEYCODE), { what: 'the F5 key-down from the desktop feed', timeout: 15_000 });
    // Still signed in, with the new rule's editor open as before.
    await s.find('[data-rule-editor]');
    await s.waitForText('Demo Creator');
  });
});
