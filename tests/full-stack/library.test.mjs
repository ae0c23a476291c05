// Journey: install the small game, find it in the library with its version,
// play it (the running state shows while its process runs) and stop it.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { startJourney } from './support/journey.mjs';
import { gameProcesses, installFromCatalogue, openLibrary, signInByPhone } from './support/steps.mjs';

let journey;
before(async () => { journey = await startJourney('library'); });
after(async () => { await journey?.close(); });

describe('the small game', () => {
  it('installs, shows in the library with its version, plays and stops', async () => {
    const s = await journey.launch();
    await signInByPhone(s, journey);
    await installFromCatalogue(s, journey, 'Pocket Quiz');
    await s.clickOn('button', /notifications/);
    await s.waitForText('Pocket Quiz finished installing.');
    await journey.shot(s, 'notifications');
    await s.clickOn('[data-frame=notif-layer]', null);
    await s.waitFor(() => !document.body.innerText.includes('Mark all read'));

    await openLibrary(s);
    const row = await s.find('button', 'Play', { near: 'Pocket Quiz' });
    await journey.shot(s, 'library-installed');
    assert.match(await s.textAround(row, 'Pocket Quiz'), /Pocket Quiz\s+Installed · v1\.0/);
    const record = journey.installedJson(journey.gameFolder('demo-pocket-quiz'));
    assert.equal(record.version, '1.0');
    assert.deepEqual(gameProcesses(journey), []);

    await s.click(row);
    const stop = await s.find('button', /Stop game$/, { near: 'Pocket Quiz' });
    await s.until(() => gameProcesses(journey).length === 1, { what: 'the game process' });
    await journey.shot(s, 'library-running');

    await s.click(stop);
    await s.find('button', 'Play', { near: 'Pocket Quiz' });
    await s.until(() => gameProcesses(journey).length === 0, { what: 'the game process to end' });
    await journey.shot(s, 'library-stopped');
  });
});
