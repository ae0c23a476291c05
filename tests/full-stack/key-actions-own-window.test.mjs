// CTest timeout: 360
// Journey: the bridge's key actions while the launcher itself is in front. With Pocket Quiz's
// LIVE settings open and the focus in the chat-word box, key actions h, i and Enter from the
// desktop feed are not pressed there: the game's zolvex-live-config.json stays as it was and the
// box stays empty. A key action after them, with another program in front, is pressed as before.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { control, startJourney, CONTROL } from './support/journey.mjs';
import { F5_KEYCODE, LISTENER, startListener } from './support/key-listener.mjs';
import { installAndWait, openLibrary, signInByPhone } from './support/steps.mjs';

const run = promisify(execFile);
const MARK_ACTIVE = new URL('./support/mark-active-window.py', import.meta.url).pathname;

let journey;
let listener;
before(async () => { journey = await startJourney('key-actions-own-window'); });
after(async () => {
  listener?.stdin.end();
  await journey?.close();
});

const GAME_ID = 'demo-pocket-quiz';

const postKeys = (body) => fetch(`${CONTROL}/desktop-keys`, {
  method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify(body),
});

/** The launcher's main window in front, as a window manager would mark it. */
async function launcherInFront() {
  const { stdout } = await run('xdotool', ['search', '--onlyvisible', '--name', 'Zolvex']);
  const windows = stdout.split('\n').filter(Boolean);
  assert.ok(windows.length > 0, 'the launcher\'s window on the display');
  await run('python3', [MARK_ACTIVE, windows[0]]);
}

/** The window that took the input focus in front (the key listener's). */
const focusedInFront = () => run('python3', [MARK_ACTIVE, 'focused']);

/** Reads the file until it has not changed for a second. */
async function settled(s, file) {
  let last = null;
  await s.steady(() => {
    const now = readFileSync(file, 'utf8');
    const same = now === last;
    last = now;
    return same;
  }, { hold: 1000, interval: 250 });
  return readFileSync(file);
}

describe('key actions with the launcher in front', () => {
  it('presses nothing into the chat-word box, and the LIVE file stays as it was', async () => {
    assert.ok(LISTENER, 'ZL_KEY_LISTENER is not set (CTest sets it)');
    const s = await journey.launch();
    await signInByPhone(s, journey);
    await s.until(async () => (await control('/state')).desktopClients === 1, { what: 'one desktop feed on the bridge', timeout: 30_000 });
    const folder = await installAndWait(s, journey, 'Pocket Quiz', GAME_ID);
    const liveFile = join(folder, 'zolvex-live-config.json');

    await openLibrary(s);
    await s.find('button', 'Play', { near: 'Pocket Quiz' });
    await s.clickOn('[role=group]', 'Pocket Quiz');
    await s.waitForText('LIVE EVENTS');
    await s.until(() => existsSync(liveFile), { what: 'zolvex-live-config.json written' });
    await s.waitForText('CHAT WORDS');
    if (!(await s.query('input', 'Type a word'))) await s.clickOn('button', /CHAT WORDS/);
    const box = await s.find('input', 'Type a word');
    await s.execute((el) => el.scrollIntoView({ block: 'center' }), s.ref(box));
    await launcherInFront();
    await s.click(box);
    assert.ok(await s.execute((el) => document.activeElement === el, s.ref(box)), 'the focus in the chat-word box');
    // Let the editor's own first save settle before the file is taken as the reference.
    const before = await settled(s, liveFile);
    assert.deepEqual(JSON.parse(before).commands.map((c) => c.word), ['hint', 'skip']);
    await journey.shot(s, 'own-window-box-focused');

    const sent = (await (await fetch(`${CONTROL}/desktop-keys`)).json()).sent.length;
    await postKeys({ messages: [{ combo: ['h'] }, { combo: ['i'] }, { combo: ['enter'] }], count: 3, perSecond: 5 });
    await s.until(async () => {
      const log = await (await fetch(`${CONTROL}/desktop-keys`)).json();
      return log.pending === 0 && log.sent.length === sent + 3 && log.sent.slice(sent).every((m) => m.delivered);
    }, { what: 'h, i and Enter delivered on the desktop feed', timeout: 15_000 });

    // Another program in front: a key action sent after the three is pressed there, so the
    // launcher had taken the three before it.
    listener = await startListener();
    listener.stdin.write('focus\n');
    await focusedInFront();
    await postKeys({ messages: [{ combo: ['f5'], holdMs: 30 }], count: 1 });
    await s.until(() => listener.keycodes.includes(F5_KEYCODE), { what: 'the F5 key-down in the other program', timeout: 15_000 });
    const H_KEYCODE = 0x23 + 8;
    const I_KEYCODE = 0x17 + 8;
    assert.deepEqual(listener.keycodes.filter((k) => k === H_KEYCODE || k === I_KEYCODE), [], 'h and i were not held back and pressed later');

    await new Promise((resolve) => setTimeout(resolve, 1500)); // a save would have landed by now
    await journey.shot(s, 'own-window-after-keys');
    assert.equal(await s.execute((el) => el.value, s.ref(box)), '', 'nothing typed into the chat-word box');
    assert.doesNotMatch(await s.text(), /\bHI\b/);
    assert.deepEqual(readFileSync(liveFile), before, 'the LIVE file unchanged');
  });
});
