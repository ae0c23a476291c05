// CTest timeout: 420
// Journey: Pocket Quiz installed and its LIVE settings written; then its start script is emptied
// and its README deleted, as a damaged install looks. Verify files names both; the page's Repair
// finds the game damaged and installs it again, and Play then starts it. The game's
// zolvex-live-config.json comes through the reinstall byte for byte.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { startJourney } from './support/journey.mjs';
import { gameProcesses, installAndWait, openLibrary, signInByPhone } from './support/steps.mjs';

let journey;
before(async () => { journey = await startJourney('repair-damaged'); });
after(async () => { await journey?.close(); });

const GAME_ID = 'demo-pocket-quiz';

describe('the guided repair of a damaged game', () => {
  it('reinstalls a game with an empty start script and a deleted file, keeps its LIVE file, and Play starts it', async () => {
    const s = await journey.launch();
    await signInByPhone(s, journey);
    const folder = await installAndWait(s, journey, 'Pocket Quiz', GAME_ID);
    const liveFile = join(folder, 'zolvex-live-config.json');
    const play = join(folder, 'play.sh');
    const readme = join(folder, 'README.txt');

    await openLibrary(s);
    await s.find('button', 'Play', { near: 'Pocket Quiz' });
    await s.clickOn('[role=group]', 'Pocket Quiz');
    await s.waitForText('LIVE EVENTS');
    // A change of the streamer's own, so the file is not the catalogue's default any more.
    await s.clickOn('[role=switch]', 'Likes');
    await s.until(() => existsSync(liveFile) && JSON.parse(readFileSync(liveFile, 'utf8')).events.like.enabled === false,
      { what: 'likes off in the LIVE file' });
    await s.waitForText('Saved');
    const liveBefore = readFileSync(liveFile);

    assert.ok(statSync(play).size > 0 && existsSync(readme), 'the installed game has its start script and README');
    writeFileSync(play, '');
    rmSync(readme);

    await s.clickOn('button', /Verify files$/);
    await s.waitForText('2 file(s) damaged or missing.');
    const verdict = await s.text();
    assert.match(verdict, /play\.sh/);
    assert.match(verdict, /README\.txt/);
    await journey.shot(s, 'repair-damaged-verified');
    // The verdict's own offer is left alone: the guided repair is what this journey drives.
    await s.clickOn('button', 'Cancel');
    await s.until(async () => !(await s.text()).includes('damaged or missing'), { what: 'the verdict closed' });

    await s.clickOn('button', /Repair$/);
    await s.waitForText('Restoring missing files', { timeout: 30_000 });
    await s.waitForText('Repaired 1.', { timeout: 120_000 });
    await journey.shot(s, 'repair-damaged-done');
    assert.doesNotMatch(await s.text(), /Everything checks out\./);
    assert.ok(statSync(play).size > 0, 'play.sh installed again');
    assert.ok(existsSync(readme), 'README.txt installed again');
    assert.deepEqual(readFileSync(liveFile), liveBefore, 'the LIVE file is unchanged');
    await s.clickOn('button', 'Finish');
    await s.until(async () => !(await s.text()).includes('Repaired 1.'), { what: 'the repair closed' });

    await openLibrary(s);
    await s.clickOn('button', 'Play', { near: 'Pocket Quiz' });
    await s.find('button', /Stop game$/, { near: 'Pocket Quiz', timeout: 30_000 });
    await s.until(() => gameProcesses(journey).length === 1, { what: 'the game process' });
    await journey.shot(s, 'repair-damaged-playing');
    assert.doesNotMatch(await s.text(), /failed to launch/);
    await s.clickOn('button', /Stop game$/, { near: 'Pocket Quiz' });
    await s.until(() => gameProcesses(journey).length === 0, { what: 'the game process to end' });
    assert.deepEqual(readFileSync(liveFile), liveBefore, 'the LIVE file is unchanged after the game ran');
  });
});
