// Journey: the key actions in the real window. Signed in, the launcher holds one
// desktop feed on the demo bridge, and a key action the bridge sends is pressed as a
// key-down in the window in front; the default global hotkeys are real X grabs: with no
// game played yet Ctrl+Alt+Page Up says there is no game to change, and with Pocket Quiz
// running it raises the gift rail in the game's zolvex-live-config.json and Ctrl+Alt+Page
// Down lowers it again. (The defaults on Ctrl+Alt+F9 to F12 are not pressed here: the X
// server's keymap takes Ctrl+Alt+function keys for switching consoles and delivers no key
// event for them.)
// CTest timeout: 420
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { control, startJourney, CONTROL } from './support/journey.mjs';
import { F5_KEYCODE, LISTENER, startListener } from './support/key-listener.mjs';
import { gameProcesses, installFromCatalogue, openLibrary, signInByPhone } from './support/steps.mjs';

let journey;
let listener;
before(async () => { journey = await startJourney('key-actions'); });
after(async () => {
  listener?.stdin.end();
  await journey?.close();
});


/** A real key press on the X display, as the user's keyboard would give it. */
const pressOnDesktop = (keys) => new Promise((resolve, reject) => {
  const child = spawn('xdotool', ['key', keys], { stdio: 'ignore' });
  child.on('exit', (code) => (code === 0 ? resolve() : reject(new Error(`xdotool key ${keys}: ${code}`))));
});

const postKeys = (body) => fetch(`${CONTROL}/desktop-keys`, {
  method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify(body),
});

describe('key actions', () => {
  it('presses the bridge key actions and turns the hotkeys into changes of the running game', async () => {
    assert.ok(LISTENER, 'ZL_KEY_LISTENER is not set (CTest sets it)');
    const s = await journey.launch();
    await signInByPhone(s, journey);
    await s.until(async () => (await control('/state')).desktopClients === 1, { what: 'one desktop feed on the bridge', timeout: 30_000 });
    await journey.shot(s, 'signed-in');

    listener = await startListener();
    listener.stdin.write('focus\n');
    await postKeys({ messages: [{ combo: ['f5'], holdMs: 30, targetProcess: null }], count: 1 });
    await s.until(() => listener.keycodes.includes(F5_KEYCODE), { what: 'the F5 key-down from the desktop feed', timeout: 15_000 });
    await journey.shot(s, 'desktop-key-pressed');

    await pressOnDesktop('ctrl+alt+Prior');
    await s.waitForText('No game to change — start one first.');
    await journey.shot(s, 'hotkey-no-game');

    await installFromCatalogue(s, journey, 'Pocket Quiz');
    await openLibrary(s);
    const play = await s.find('button', 'Play', { near: 'Pocket Quiz', timeout: 60_000 });
    await s.click(play);
    await s.find('button', /Stop game$/, { near: 'Pocket Quiz' });
    await s.until(() => gameProcesses(journey).length === 1, { what: 'the game process' });
    await journey.shot(s, 'game-running');

    const file = join(journey.gameFolder('demo-pocket-quiz'), 'zolvex-live-config.json');
    await pressOnDesktop('ctrl+alt+Prior');
    await s.waitForText('Gift rail 110%');
    await journey.shot(s, 'hotkey-rail-up');
    await s.until(() => existsSync(file) && JSON.parse(readFileSync(file, 'utf8')).railScale === 1.1, { what: 'railScale 1.1 in the file' });
    assert.match(readFileSync(file, 'utf8'), /\n {2}"railScale": 1\.1/);

    await pressOnDesktop('ctrl+alt+Next');
    await s.waitForText('Gift rail 100%');
    await journey.shot(s, 'hotkey-rail-down');
    await s.until(() => JSON.parse(readFileSync(file, 'utf8')).railScale === 1, { what: 'railScale 1 in the file' });

    await s.clickOn('button', /Stop game$/, { near: 'Pocket Quiz' });
    await s.until(() => gameProcesses(journey).length === 0, { what: 'the game process to end' });
  });
});
