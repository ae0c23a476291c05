// Journey: the settings screen in the real window. "Start minimized" writes the autostart
// entry with --minimized at once; the install folder is the profile's library; the LIVE
// section reads the demo bridge's room as receiving events; a hotkey recorded from real key
// presses (Ctrl+Shift+K for "Bigger gift rail") is registered with X and answers a press on
// the desktop; the game registry counts the demo catalogue and Refresh fetches it again; the
// update check finds the launcher up to date.
// CTest timeout: 420
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { control, startJourney } from './support/journey.mjs';
import { openSidebar, signInByPhone } from './support/steps.mjs';

let journey;
before(async () => { journey = await startJourney('settings'); });
after(async () => { await journey?.close(); });

/** A real key press on the X display, as the user's keyboard would give it. */
const pressOnDesktop = (keys) => new Promise((resolve, reject) => {
  const child = spawn('xdotool', ['key', keys], { stdio: 'ignore' });
  child.on('exit', (code) => (code === 0 ? resolve() : reject(new Error(`xdotool key ${keys}: ${code}`))));
});

const section = async (s, id) => {
  await s.clickOn(`[data-section="${id}"]`, null);
  await s.waitFor((shown) => document.querySelector(`[data-settings-section="${shown}"]`) !== null, { args: [id] });
};
const text = (s, selector) => s.execute((query) => document.querySelector(query)?.textContent.trim() ?? '', selector);

describe('the settings screen', () => {
  it('edits the start-up, shows the folder and the LIVE room, records a hotkey and checks the registry and updates', async () => {
    const s = await journey.launch();
    await signInByPhone(s, journey);
    await openSidebar(s, 'Settings');
    await s.waitForText('Launch Zolvex when your computer starts');
    await journey.shot(s, 'general');

    const entry = join(journey.profile.XDG_CONFIG_HOME, 'autostart', 'ZolvexLarkspin.desktop');
    await s.until(() => existsSync(entry), { what: 'the autostart entry of the default "on"' });
    assert.doesNotMatch(readFileSync(entry, 'utf8'), /--minimized/);
    await s.clickOn('[role=switch]', 'Start minimized');
    await s.until(() => /^Exec=.*--minimized/m.test(readFileSync(entry, 'utf8')), { what: 'Exec with --minimized' });
    await journey.shot(s, 'general-start-minimized');

    await section(s, 'downloads');
    const library = join(journey.profile.XDG_DATA_HOME, 'com.zolvex.larkspin', 'games');
    await s.until(async () => (await text(s, '[data-library-folder]')) === library, { what: 'the library folder' });
    await journey.shot(s, 'downloads');

    await section(s, 'live');
    await s.waitForText('All systems ready for your LIVE', { timeout: 30_000 });
    await s.until(async () => /^Connected to @demo-room-7301 - receiving events$/.test(await text(s, '[data-settings="tiktok-line"]')),
      { what: 'the demo room receiving events', timeout: 30_000 });
    await journey.shot(s, 'live');

    await section(s, 'hotkeys');
    const railUp = '[data-action="railUp"]';
    await s.clickOn(`${railUp} button`, /^Change this hotkey: Ctrl \+ Alt \+ Page Up$/);
    await s.waitFor((row) => document.querySelector(row).innerText.includes('Press keys…'), { args: [railUp] });
    await journey.shot(s, 'hotkeys-recording');
    await pressOnDesktop('ctrl+shift+k');
    await s.waitFor((row) => document.querySelector(row).innerText.includes('Ctrl + Shift + K'), { args: [railUp] });
    await journey.shot(s, 'hotkeys-recorded');
    // The new combination is registered: a press anywhere on the desktop reaches the key actions.
    await s.until(async () => {
      await pressOnDesktop('ctrl+shift+k');
      return s.execute(() => document.body.innerText.includes('No game to change — start one first.'));
    }, { what: 'the recorded hotkey to fire', timeout: 20_000, interval: 1000 });
    await journey.shot(s, 'hotkeys-pressed');

    await section(s, 'advanced');
    await s.waitForText('Connected on 21210/21211');
    await s.until(async () => /^3 games — synced \d+s ago$/.test(await text(s, '[data-settings="registry-line"]')), { what: 'the registry line' });
    const catalogueFetches = async () => (await control('/requests')).filter((r) => r.service === 'gameHost' && r.path === '/api/games').length;
    const before = await catalogueFetches();
    await s.clickOn('button', /Refresh$/);
    await s.until(async () => (await catalogueFetches()) > before, { what: 'a catalogue fetch from Refresh' });
    await s.until(async () => /^3 games — synced [0-2]s ago$/.test(await text(s, '[data-settings="registry-line"]')), { what: 'a fresh sync' });
    await journey.shot(s, 'advanced');

    await section(s, 'updates');
    await s.clickOn('[data-settings="update-control"] button', /Check for Updates$/);
    await s.until(async () => (await text(s, '[data-settings="update-control"]')).startsWith('Zolvex is up to date'), { what: 'the up-to-date line' });
    await journey.shot(s, 'updates');
  });
});
