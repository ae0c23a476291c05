// CTest timeout: 480
// Journey: no change to the stream tools' configuration is lost. With the mini panel open,
// its "Hide overlays" and then a new rule in the main window both stay at the demo bridge:
// the overlays stay hidden there and in both windows. With the close button quitting the
// launcher, a letter typed into a rule's name and the window closed at once is in the bridge's
// stored configuration once the launcher has gone, and the rule list shows it after a new start.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { control, startJourney } from './support/journey.mjs';
import { launcherGone } from './support/launcher-process.mjs';
import { openSidebar, signInByPhone } from './support/steps.mjs';

let journey;
before(async () => { journey = await startJourney('stream-tools-saves'); });
after(async () => { await journey?.close(); });

const stored = async () => (await control('/stream-tools')).config;
const activeWidgets = (config) => (config.scenes.find((scene) => scene.id === config.activeSceneId) ?? config.scenes[0]).widgets;
const allHidden = (config) => activeWidgets(config).every((widget) => widget.enabled === false);
/** The widget switches the main window's Widgets screen shows, as aria-checked values. */
const widgetSwitches = (s) => s.execute(() => [...document.querySelectorAll('[data-widget-card] [role=switch]')].map((el) => el.getAttribute('aria-checked')));

async function openStreamTools(s) {
  await openSidebar(s, 'Kelvara');
  await s.waitForText('What your stream does when something happens', { timeout: 30_000 });
}

describe('the stream tools keep every change', () => {
  it('the mini panel\'s hidden overlays survive a main-window edit, and a name typed right before the close is stored', async () => {
    let s = await journey.launch();
    await signInByPhone(s, journey);
    await openStreamTools(s);
    await s.clickOn('button', 'Advanced');
    const rulesBefore = (await stored()).actions.length;
    assert.equal(allHidden(await stored()), false);

    // The mini window: the driver reaches it as the session's second window.
    const main = await s.windowHandle();
    await s.clickOn('button', /Mini panel$/);
    await s.find('button', /Hide mini panel$/, { timeout: 15_000 });
    const mini = await s.until(async () => (await s.windowHandles()).find((handle) => handle !== main), { what: 'the mini window' });
    await s.switchToWindow(mini);
    await s.clickOn('button', /Hide overlays$/, { timeout: 30_000 });
    await s.find('button', /Show overlays$/);
    await s.until(async () => allHidden(await stored()), { timeout: 15_000, what: 'every overlay hidden at the bridge' });

    // An edit in the main window, which loaded the configuration before the mini panel hid them.
    await s.switchToWindow(main);
    await s.clickOn('[role=tab]', /Actions\s*\d*$/);
    await s.clickOn('button', /New rule$/);
    await s.find('[data-rule-editor]');
    await s.until(async () => (await stored()).actions.length === rulesBefore + 1, { timeout: 15_000, what: 'the new rule at the bridge' });
    await s.steady(async () => allHidden(await stored()), { hold: 2000, timeout: 15_000, what: 'the overlays still hidden at the bridge' });
    await s.clickOn('[role=tab]', /Widgets\s*\d*$/);
    await s.waitForText('Switch a piece on or off.');
    await s.until(async () => {
      const switches = await widgetSwitches(s);
      return switches.length === activeWidgets(await stored()).length && switches.every((checked) => checked === 'false');
    }, { what: 'every widget off on the main window\'s Widgets screen' });
    await journey.shot(s, 'main-widgets-hidden');
    await s.switchToWindow(mini);
    await s.steady(async () => (await s.query('button', /Show overlays$/)) !== null, { hold: 1500, what: 'the mini panel still on "Show overlays"' });
    await journey.shot(s, 'mini-still-hidden');
    await s.switchToWindow(main);
    await s.clickOn('[role=tab]', /Actions\s*\d*$/);
    await s.clickOn('button', /Hide mini panel$/);
    await s.find('button', /Mini panel$/);

    // Close button quits: one letter into the new rule's name, and the close at once.
    await openSidebar(s, 'Settings');
    const closeToTray = await s.find('[role=switch]', 'Close button minimizes to tray');
    if ((await s.attribute(closeToTray, 'aria-checked')) === 'true') await s.click(closeToTray);
    await s.until(async () => (await s.attribute(closeToTray, 'aria-checked')) === 'false', { what: 'close-to-tray off' });
    await openStreamTools(s);
    const added = (await stored()).actions.at(-1);
    const row = await s.find(`[data-rule-row="${added.id}"]`).catch(() => null);
    if (row !== null) await s.clickOn('button', /Edit$/, { near: added.name });
    await s.find(`[data-rule-editor="${added.id}"]`);
    const name = await s.find(`[data-rule-editor="${added.id}"] input`, 'Name');
    await s.element(name, 'POST', '/value', { text: 'Z' });
    await s.clickOn('button', 'Close');
    await launcherGone(journey);
    const kept = (await stored()).actions.find((rule) => rule.id === added.id);
    assert.equal(kept?.name, `${added.name}Z`, 'the letter typed right before the close is at the bridge');
    assert.equal(allHidden(await stored()), true);

    s = await journey.relaunch();
    await openStreamTools(s);
    // The rule list, or the rule's editor when the page reopens on it.
    await s.waitFor((id, text) => {
      const row = document.querySelector(`[data-rule-row="${id}"]`);
      const input = document.querySelector(`[data-rule-editor="${id}"] input`);
      return (row?.innerText ?? '').includes(text) || input?.value === text;
    }, { args: [added.id, `${added.name}Z`], what: 'the stored name shown after the restart' });
    await journey.shot(s, 'after-restart');
  });
});
