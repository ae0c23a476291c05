// CTest timeout: 420
// Journey: signed in, the stream tools in advanced mode: a goal added on the Widgets screen,
// a copy of the scene made and turned landscape on the Scenes screen, and on the Media
// screen a built-in sound added and the alerts' own sound deleted with its reference, each
// change landing in the bridge's stored configuration.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { control, startJourney } from './support/journey.mjs';
import { openSidebar, signInByPhone } from './support/steps.mjs';

let journey;
before(async () => { journey = await startJourney('overlay-scenes'); });
after(async () => { await journey?.close(); });

const stored = async () => (await control('/stream-tools')).config;
const storedWhen = (s, check, what) => s.until(async () => {
  const config = await stored();
  return check(config) && config;
}, { timeout: 15_000, what });

describe('widgets, scenes and media', () => {
  it('adds a widget, copies the scene to landscape, adds a sound and deletes one in use', async () => {
    const s = await journey.launch();
    await signInByPhone(s, journey);
    await openSidebar(s, 'Kelvara');
    await s.waitForText('What your stream does when something happens', { timeout: 30_000 });
    await s.clickOn('button', 'Advanced');

    // A tab's text holds its icon's name first and a count last.
    await s.clickOn('[role=tab]', /Widgets\s*\d*$/);
    await s.waitForText('Switch a piece on or off.');
    await s.clickOn('button', /Add a widget$/);
    await s.clickOn('[role=group] button', /Countdown$/);
    await s.waitForText('Starts at (minutes)');
    const added = await storedWhen(s, (c) => c.scenes[0].widgets.some((w) => w.kind === 'countdown'), 'the new countdown in the stored scene');
    assert.deepEqual(added.scenes[0].widgets.at(-1).rect, { x: 80, y: 240, w: 520, h: 200 });
    await journey.shot(s, 'widgets-added');

    await s.clickOn('[role=tab]', /Scenes\s*\d*$/);
    await s.waitForText('Drag a box to move it.');
    await s.clickOn('button', /New scene$/);
    await s.waitForText('No second Browser Source needed.');
    await s.clickOn('button', /^Landscape/);
    const copied = await storedWhen(s, (c) => c.scenes.length === 2 && c.scenes[1].canvas.w === 1920, 'the landscape copy in the stored configuration');
    assert.equal(copied.activeSceneId, copied.scenes[1].id);
    assert.equal(copied.scenes[1].name, 'Main 2');
    assert.deepEqual(copied.scenes[1].widgets.find((w) => w.id.startsWith('w_alerts_')).rect, { x: 107, y: 101, w: 860, h: 260 });
    await journey.shot(s, 'scenes-landscape');

    await s.clickOn('[role=tab]', /Media$/);
    await s.waitForText('Sounds to start with');
    await s.click(await s.find('button', 'Add', { near: 'A soft two-tone bell.' }));
    await s.waitForText('Chime.mp3');
    await storedWhen(s, (c) => c.media.some((m) => m.name === 'Chime.mp3'), 'Chime in the stored media list');
    await journey.shot(s, 'media-sound-added');

    await s.clickOn('button', 'Delete airhorn.wav');
    await s.clickOn('button', /The alerts use this — press again$/);
    const cleaned = await storedWhen(s, (c) => !c.media.some((m) => m.name === 'airhorn.wav'), 'airhorn.wav gone from the stored media');
    await storedWhen(s, (c) => c.scenes.every((scene) => scene.widgets.every((w) => w.kind !== 'alerts' || w.settings.soundId === null)),
      'no alert playing the deleted sound');
    assert.ok(cleaned.media.some((m) => m.name === 'Chime.mp3'));
    await journey.shot(s, 'media-deleted');
  });
});
