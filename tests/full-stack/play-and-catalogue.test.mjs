// CTest timeout: 600
// Journey: Play and the catalogue as a user meets them. Two quick clicks on Play start one
// process and Stop leaves none; a game that ends at once with exit code 3 (the services' switch)
// leaves its row on Play and no process; with the catalogue host failing at start, Home and Games say so
// with "Try again" while the Library lists the installed games, and the catalogue comes back
// once the host answers again, without a restart; after the services publish Ember Run 1.1,
// Play says the game is out of date, updates it and then starts the updated game.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { control, startJourney } from './support/journey.mjs';
import { gameProcesses, installFromCatalogue, openLibrary, openSidebar, signInByPhone } from './support/steps.mjs';

let journey;
let s;
before(async () => { journey = await startJourney('play-and-catalogue'); });
after(async () => { await journey?.close(); });

const FAILED = 'The game catalogue could not be loaded. Check your connection.';
const rowText = async (button, title) => s.textAround(button, title);
const playOf = (title, options) => s.find('button', 'Play', { near: title, ...options });

/** How many game processes of this journey run. */
const processCount = () => gameProcesses(journey).length;

/** The lines of the launcher's games.log that hold `text`. */
const gamesLogLines = (text) => {
  const path = join(journey.profile.XDG_STATE_HOME, 'Zolvex Larkspin', 'logs', 'games.log');
  return existsSync(path) ? readFileSync(path, 'utf8').split('\n').filter((line) => line.includes(text)) : [];
};

describe('Play and the catalogue', () => {
  it('a double click on Play starts one process, and Stop leaves none', async () => {
    s = await journey.launch();
    await signInByPhone(s, journey);
    await installFromCatalogue(s, journey, 'Pocket Quiz');
    await s.waitForText('Ready when you are, Demo Creator');
    await installFromCatalogue(s, journey, 'Ember Run');
    await openLibrary(s);
    await playOf('Ember Run', { timeout: 60_000 });
    const play = await playOf('Pocket Quiz', { timeout: 60_000 });

    // Two clicks in one go, as a quick double click lands: the second reaches Play before the
    // first launch has answered (two driver clicks could land after it, on Stop).
    await s.execute((el) => { el.click(); el.click(); }, s.ref(play));
    await s.find('button', /Stop game$/, { near: 'Pocket Quiz' });
    await s.until(() => processCount() === 1, { what: 'one game process' });
    await new Promise((resolve) => setTimeout(resolve, 1500));
    assert.equal(processCount(), 1, 'still one process a moment later');
    await journey.shot(s, 'double-click-one-process');

    await s.clickOn('button', /Stop game$/, { near: 'Pocket Quiz' });
    await playOf('Pocket Quiz');
    await s.until(() => processCount() === 0, { what: 'no game process' });
    await journey.shot(s, 'stopped-none-left');
  });

  it('a game that ends at once with exit code 3 leaves its row on Play and no process', async () => {
    const launches = gamesLogLines('launched demo-pocket-quiz').length;
    const exits = gamesLogLines('game exited: demo-pocket-quiz').length;
    assert.deepEqual(await control('/game-exit/3', 'POST'), { gameExitCode: 3 });
    try {
      await s.click(await playOf('Pocket Quiz'));
      await s.until(() => gamesLogLines('launched demo-pocket-quiz').length > launches, { what: 'the launch in games.log' });
      await s.until(() => gamesLogLines('game exited: demo-pocket-quiz').length > exits, { what: 'the exit in games.log' });
      await playOf('Pocket Quiz');
      assert.equal(await s.query('button', /Stop game$/, { near: 'Pocket Quiz' }), null, 'no Stop for a game that ended');
      assert.equal(processCount(), 0);
      await journey.shot(s, 'exit-code-3-play-again');
    } finally {
      await control('/game-exit/none', 'POST');
    }
  });

  it('starts with the catalogue host failing: the failure with Try again, the installed games listed, and the catalogue back without a restart', async () => {
    assert.deepEqual(await control('/catalogue-fault/500', 'POST'), { catalogueFault: '500' });
    s = await journey.relaunch();
    await s.waitForText(FAILED, { timeout: 60_000 });
    await s.find('button', 'Try again');
    await journey.shot(s, 'catalogue-failed-home');
    await openSidebar(s, 'Games');
    await s.waitForText(FAILED);
    assert.ok(!(await s.text()).includes('No games match your filters'));
    await journey.shot(s, 'catalogue-failed-games');
    await openLibrary(s);
    await playOf('Pocket Quiz');
    await playOf('Ember Run');
    assert.ok(!(await s.text()).includes('Install your first interactive game'));
    await journey.shot(s, 'catalogue-failed-library');

    await control('/catalogue-fault/none', 'POST');
    await openSidebar(s, 'Games');
    await s.waitForText('Sky Harbor', { timeout: 75_000 });
    assert.ok(!(await s.text()).includes(FAILED));
    await journey.shot(s, 'catalogue-back');
    assert.equal(journey.launcherStarts(), 2);
  });

  it('an out-of-date Play says so, updates the game and then starts the updated one', async () => {
    assert.deepEqual(await control('/publish-update', 'POST'), { published: true });
    await openLibrary(s);
    await s.click(await playOf('Ember Run'));
    await s.waitForText('Ember Run is out of date (1.0 -> 1.1). Updating before it can start.', { timeout: 30_000 });
    await journey.shot(s, 'out-of-date');
    assert.equal(processCount(), 0);

    const updated = await s.until(async () => {
      const button = await s.query('button', 'Play', { near: 'Ember Run' });
      return button && /Installed · v1\.1/.test(await rowText(button, 'Ember Run')) && button;
    }, { timeout: 90_000, what: 'Ember Run at v1.1 in the library' });
    assert.equal(journey.installedJson(journey.gameFolder('demo-ember-run')).version, '1.1');
    await s.click(updated);
    await s.find('button', /Stop game$/, { near: 'Ember Run' });
    await s.until(() => processCount() === 1, { what: 'the updated game process' });
    await journey.shot(s, 'updated-game-running');
    await s.clickOn('button', /Stop game$/, { near: 'Ember Run' });
    await s.until(() => processCount() === 0, { what: 'no game process' });
  });
});
