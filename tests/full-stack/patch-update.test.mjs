// Journey: the patch game is installed at 1.0; the services publish 1.1 with a
// patch from 1.0; the launcher, started again, reads the new catalogue, and
// Update all in the library takes the patch route (the patch file is fetched,
// the full 1.1 package is not).
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { control, startJourney } from './support/journey.mjs';
import { installFromCatalogue, openLibrary, signInByPhone } from './support/steps.mjs';

let journey;
before(async () => { journey = await startJourney('patch-update'); });
after(async () => { await journey?.close(); });

const fetched = async () => (await control('/downloads')).filter((d) => d.file && d.method === 'GET').map((d) => d.file);

describe('the patch game', () => {
  it('updates from 1.0 to 1.1 through its patch after the services publish it', async () => {
    let s = await journey.launch();
    await signInByPhone(s, journey);
    await installFromCatalogue(s, journey, 'Ember Run');
    await openLibrary(s);
    const play = await s.find('button', 'Play', { near: 'Ember Run' });
    assert.match(await s.textAround(play, 'Ember Run'), /Ember Run\s+Installed · v1\.0/);
    assert.deepEqual([...new Set(await fetched())], ['ember-run-1.0.zip']);

    assert.deepEqual(await control('/publish-update', 'POST'), { published: true });
    s = await journey.relaunch();
    await s.waitForText('Ready when you are, Demo Creator', { timeout: 60_000 });
    await openLibrary(s);
    await s.clickOn('button', /^Updates\s*1$/);
    const updateAll = await s.find('button', /Update all \(1\)$/);
    await journey.shot(s, 'update-offered');
    await s.click(updateAll);

    await s.clickOn('button', /^Installed\s*1$/);
    const updated = await s.until(async () => {
      const button = await s.query('button', 'Play', { near: 'Ember Run' });
      return button && /Installed · v1\.1/.test(await s.textAround(button, 'Ember Run')) && button;
    }, { timeout: 60_000, what: 'Ember Run at v1.1 in the library' });
    await journey.shot(s, 'updated');
    assert.ok(updated);

    const files = await fetched();
    assert.ok(files.includes('ember-run-1.0-to-1.1.patch.zip'), files.join(', '));
    assert.ok(!files.includes('ember-run-1.1.zip'), files.join(', '));
    const folder = journey.gameFolder('demo-ember-run');
    assert.equal(journey.installedJson(folder).version, '1.1');
    assert.equal(journey.launcherStarts(), 2);
  });
});
