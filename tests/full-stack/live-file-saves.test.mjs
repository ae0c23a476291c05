// CTest timeout: 480
// Journey: no change to a game's LIVE settings is lost. A hotkey pressed while an edit of the
// editor still waits lands in the game's zolvex-live-config.json beside it; with the close
// button quitting the launcher, a "Never lose" switched and the window closed at once is in
// the file once the launcher has gone, and the editor shows it on the next start.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { startJourney } from './support/journey.mjs';
import { launcherGone } from './support/launcher-process.mjs';
import { gameProcesses, installAndWait, openLibrary, openSidebar, signInByPhone } from './support/steps.mjs';

const GAME_ID = 'demo-pocket-quiz';

let journey;
before(async () => { journey = await startJourney('live-file-saves'); });
after(async () => { await journey?.close(); });

/** A real key press on the X display, as the user's keyboard would give it. */
const pressOnDesktop = (keys) => new Promise((resolve, reject) => {
  const child = spawn('xdotool', ['key', keys], { stdio: 'ignore' });
  child.on('exit', (code) => (code === 0 ? resolve() : reject(new Error(`xdotool key ${keys}: ${code}`))));
});

async function openRunTab(s) {
  await openLibrary(s);
  await s.find('button', /(Play|Stop game)$/, { near: 'Pocket Quiz' });
  await s.clickOn('[role=group]', 'Pocket Quiz');
  await s.waitForText('LIVE EVENTS');
  // The page keeps the chosen tab: after a restart "The run" is open already.
  const runTab = await s.find('[role=tab]', /^The run/);
  if ((await s.attribute(runTab, 'aria-selected')) !== 'true') await s.click(runTab);
  await s.waitForText('When you die');
}

describe('the LIVE file keeps every change', () => {
  it('a hotkey during an editor edit and an edit right before the window closes both reach the file', async () => {
    let s = await journey.launch();
    await signInByPhone(s, journey);
    await openSidebar(s, 'Settings');
    const closeToTray = await s.find('[role=switch]', 'Close button minimizes to tray');
    if ((await s.attribute(closeToTray, 'aria-checked')) === 'true') await s.click(closeToTray);
    await s.until(async () => (await s.attribute(closeToTray, 'aria-checked')) === 'false', { what: 'close-to-tray off' });

    await openSidebar(s, 'Home');
    const folder = await installAndWait(s, journey, 'Pocket Quiz', GAME_ID);
    const liveFile = join(folder, 'zolvex-live-config.json');
    const config = () => JSON.parse(readFileSync(liveFile, 'utf8'));

    // Pocket Quiz running, its page on "The run": "Never lose", and the rail hotkey within 250 ms.
    await openLibrary(s);
    await s.clickOn('button', 'Play', { near: 'Pocket Quiz', timeout: 60_000 });
    await s.find('button', /Stop game$/, { near: 'Pocket Quiz' });
    await s.until(() => gameProcesses(journey).length === 1, { what: 'the game process' });
    await openRunTab(s);
    await s.until(() => existsSync(liveFile), { what: 'zolvex-live-config.json written' });
    assert.equal(config().neverLose, false);
    await s.clickOn('[role=switch]', 'Never lose');
    await pressOnDesktop('ctrl+alt+Prior');
    await s.waitForText('Gift rail 110%');
    await s.until(() => config().neverLose === true && config().railScale === 1.1, { what: 'never lose and railScale 1.1 in the file' });
    await s.steady(() => config().neverLose === true && config().railScale === 1.1, { hold: 1500, what: 'both kept' });
    await journey.shot(s, 'hotkey-during-edit');

    await s.clickOn('button', /Stop game$/, { near: 'Pocket Quiz' }).catch(() => {});
    await s.until(() => gameProcesses(journey).length === 0, { what: 'the game process to end' });

    // "Never lose" off, and the window's close button at once: the launcher writes it, then goes.
    await openRunTab(s);
    await s.clickOn('[role=switch]', 'Never lose');
    await s.clickOn('button', 'Close');
    await launcherGone(journey);
    assert.equal(config().neverLose, false, 'the switch made right before the close is in the file');
    assert.equal(config().railScale, 1.1);

    s = await journey.relaunch();
    await openRunTab(s);
    const neverLose = await s.find('[role=switch]', 'Never lose');
    assert.equal(await s.attribute(neverLose, 'aria-checked'), 'false');
    await journey.shot(s, 'after-restart');
  });
});
