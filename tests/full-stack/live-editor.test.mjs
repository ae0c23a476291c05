// CTest timeout: 360
// Journey: install the small game, open its page and set what the LIVE events do there; every
// change lands in the game's zolvex-live-config.json a moment later, which is how the game
// hears of it.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { startJourney } from './support/journey.mjs';
import { installAndWait, openLibrary, signInByPhone } from './support/steps.mjs';

let journey;
before(async () => { journey = await startJourney('live-editor'); });
after(async () => { await journey?.close(); });

const GAME_ID = 'demo-pocket-quiz';

describe('the LIVE settings of an installed game', () => {
  it('shows the three tabs on the game page and writes each change to the game\'s file', async () => {
    const s = await journey.launch();
    await signInByPhone(s, journey);
    const folder = await installAndWait(s, journey, 'Pocket Quiz', GAME_ID);
    const liveFile = join(folder, 'zolvex-live-config.json');
    const config = () => JSON.parse(readFileSync(liveFile, 'utf8'));

    await openLibrary(s);
    await s.find('button', 'Play', { near: 'Pocket Quiz' });
    await s.clickOn('[role=group]', 'Pocket Quiz');
    await s.waitForText('LIVE EVENTS');
    await s.waitForText('Your viewers');
    // Opening the editor made the game's file from its catalogue entry.
    await s.until(() => existsSync(liveFile), { what: 'zolvex-live-config.json written' });
    assert.deepEqual(Object.entries(config().events).map(([kind, e]) => [kind, e.enabled]),
      [['gift', true], ['like', true], ['comment', true], ['follow', true], ['share', false]]);
    assert.deepEqual(config().commands.map((c) => c.word), ['hint', 'skip']);
    await journey.shot(s, 'live-editor-room');

    await s.clickOn('[role=switch]', 'Likes');
    await s.waitForText('Saved');
    await s.until(() => config().events.like.enabled === false, { what: 'likes off in the file' });
    await journey.shot(s, 'live-editor-likes-off');

    await s.clickOn('[role=tab]', /^The run/);
    await s.waitForText('When you die');
    await s.clickOn('[role=switch]', 'Never lose');
    await s.until(() => config().neverLose === true, { what: 'never lose on in the file' });
    await s.waitForText('Nothing ends the run while this is on.');
    await journey.shot(s, 'live-editor-run');

    await s.clickOn('[role=tab]', /^On screen/);
    await s.waitForText('Rail size on screen');
    await journey.shot(s, 'live-editor-look');
    assert.equal(config().railScale, 1);
    assert.equal(config().language, 'en');
  });
});
