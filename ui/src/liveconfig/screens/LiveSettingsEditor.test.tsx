import { act } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { raiseLiveConfigWritten } from '../../shared/events';
import { forgetSavedRecords } from '../../shared/savedRecords';
import { createWindowStore } from '../../shared/store';
import { WindowStoreContext } from '../../shared/windowContext';
import type { WindowParts } from '../../shared/windowParts';
import { initialLiveEditorPart } from '../liveEditorPart';
import { render } from '../../testing/render';
import { installFakeBridge, removeFakeBridge, type FakeBridge } from '../../testing/fakeBridge';
import type { LiveCatalogueEntry } from '../logic/types';
import { typeInto } from './testInput';
import { LiveSettingsEditor } from './LiveSettingsEditor';

const ENTRY: LiveCatalogueEntry = { id: 'racer', name: 'Racer', events: ['Gifts', 'Likes', 'Comments'], eventEffects: { like: ['pushDown', 'boostUp', 'none'] } };
const stored = (change: object = {}) => JSON.stringify({ version: 1, likeGoal: 500, ...change });

let bridge: FakeBridge;
let file: string | null;
let writeFails: boolean;
const allWrites = () => bridge.calls.filter((c) => c.cmd === 'write_game_live_config').map((c) => JSON.parse(String(c.args?.json)));
// Reading a file that lacks values writes it back normalised once; the edits' writes follow.
let writesAtOpen = 0;
const writes = () => allWrites().slice(writesAtOpen);

beforeEach(() => {
  vi.useFakeTimers();
  localStorage.clear();
  file = stored();
  writeFails = false;
  writesAtOpen = 0;
  bridge = installFakeBridge({
    read_game_live_config: () => file,
    write_game_live_config: () => {
      if (writeFails) throw 'could not write';
      return null;
    },
  });
});
afterEach(() => {
  forgetSavedRecords();
  removeFakeBridge();
  vi.useRealTimers();
});

const settle = (ms = 0) => act(() => vi.advanceTimersByTimeAsync(ms));
async function open(entry: LiveCatalogueEntry | null = ENTRY, installed = true) {
  const el = render(
    <WindowStoreContext.Provider value={createWindowStore({ liveEditor: initialLiveEditorPart() } as WindowParts)}>
      <LiveSettingsEditor gameId="racer" entry={entry} installed={installed} />
    </WindowStoreContext.Provider>,
  );
  await settle();
  writesAtOpen = allWrites().length;
  return el;
}
const byText = (el: HTMLElement, selector: string, text: string) =>
  [...el.querySelectorAll<HTMLElement>(selector)].find((n) => n.textContent === text || n.getAttribute('aria-label') === text)!;
/** The status text as read out: the icon's ligature is hidden from it. */
function status(el: HTMLElement) {
  const copy = el.querySelector('[role="status"]')!.cloneNode(true) as HTMLElement;
  copy.querySelectorAll('[aria-hidden="true"]').forEach((node) => node.remove());
  return copy.textContent;
}

// Each case mounts the whole editor a few times over: allow for a busy machine.
describe('LiveSettingsEditor', { timeout: 20_000 }, () => {
  it.each([
    { name: 'named', entry: ENTRY, text: 'Install Racer to choose which LIVE events it reacts to.' },
    { name: 'without a name', entry: null, text: 'Install this game to choose which LIVE events it reacts to.' },
  ])('not installed, $name: the heading over the install line, and no read', async ({ entry, text }) => {
    const el = await open(entry, false);
    expect(el.querySelector('h2')!.textContent).toBe('LIVE EVENTS');
    expect(el.querySelector('p')!.textContent).toBe(text);
    expect(bridge.calls).toEqual([]);
  });

  describe('a file that cannot be read', () => {
    const UNREADABLE = 'could not read /games/racer/zolvex-live-config.json: not valid UTF-8';
    let readFails: boolean;
    beforeEach(() => {
      readFails = true;
      bridge = installFakeBridge({
        read_game_live_config: () => {
          if (readFails) throw UNREADABLE;
          return file;
        },
        write_game_live_config: (args) => {
          if (writeFails) throw 'could not write';
          file = String(args?.json);
          return null;
        },
      });
    });
    const alert = (el: HTMLElement) => el.querySelector<HTMLElement>('[role="alert"]');

    it('says so with the read\'s sentence, in place of the tabs, and writes nothing', async () => {
      const el = await open();
      expect([...alert(el)!.querySelectorAll('p')].map((p) => p.textContent)).toEqual(["This game's LIVE settings file cannot be read.", UNREADABLE]);
      expect(el.querySelector('[role="tab"]')).toBeNull();
      expect(el.textContent).not.toContain('Loading settings…');
      expect(allWrites()).toEqual([]);
    });

    it('"Try again" reads again and shows the file once it reads', async () => {
      const el = await open();
      act(() => byText(el, 'button', 'Try again').click());
      await settle();
      expect(alert(el)).not.toBeNull();
      readFails = false;
      act(() => byText(el, 'button', 'Try again').click());
      await settle();
      expect(alert(el)).toBeNull();
      expect(el.querySelectorAll('[role="tab"]')).toHaveLength(3);
    });

    it.each([
      { name: 'the write lands', writeFailsToo: false, status: 'idle', tabs: 3 },
      { name: 'the write fails', writeFailsToo: true, status: 'error', tabs: 0 },
    ])('"Reset to default" asks first, then writes the default file: $name', async ({ writeFailsToo, status: shown, tabs }) => {
      const el = await open();
      writeFails = writeFailsToo;
      const restore = () => el.querySelector<HTMLElement>('[data-button="restore"]')!;
      expect(restore().textContent).toBe('Reset to default');
      act(() => restore().click());
      await settle();
      expect(restore().textContent).toContain('Replace my setup?');
      expect(allWrites()).toEqual([]);
      readFails = false;
      act(() => restore().click());
      await settle();
      if (!writeFailsToo) {
        expect(allWrites()).toHaveLength(1);
        expect(allWrites()[0]).toMatchObject({ version: 1, likeGoal: 1000, events: { gift: { enabled: true } } });
      }
      expect(el.querySelector('[role="status"]')!.getAttribute('data-status')).toBe(shown);
      expect(el.querySelectorAll('[role="tab"]')).toHaveLength(tabs);
    });
  });

  it('shows three tabs with their hints and keeps the chosen one per game', async () => {
    const el = await open();
    const tabs = [...el.querySelectorAll('[role="tab"]')].map((tab) => [tab.textContent, tab.getAttribute('aria-selected')]);
    expect(tabs).toEqual([['Your viewers3 ways in', 'true'], ['The runstart and death', 'false'], ['On screengift rail', 'false']]);
    act(() => byText(el, '[role="tab"]', 'The runstart and death').click());
    expect(localStorage.getItem('zolvex.livePanel.tab.racer')).toBe('run');
    expect(el.querySelector('[role="tabpanel"]')!.textContent).toContain('When you die');
  });

  it('saves the last of two quick edits once, 250 ms after it, then shows Saved for 1.8 s', async () => {
    const el = await open();
    act(() => byText(el, '[role="switch"]', 'Likes').click());
    expect(status(el)).toBe('Saving…');
    await settle(100);
    act(() => byText(el, '[role="switch"]', 'Comments').click());
    await settle(249);
    expect(writes()).toEqual([]);
    await settle(1);
    expect(writes().map((w) => [w.events.like.enabled, w.events.comment.enabled])).toEqual([[false, false]]);
    expect(status(el)).toBe('Saved');
    await settle(1800);
    expect(status(el)).toBe('');
  });

  it('a failed write shows the could-not-save text while it fails, keeps the edit on screen and writes it once the file can be written', async () => {
    writeFails = true;
    const el = await open();
    act(() => byText(el, '[role="switch"]', 'Likes').click());
    await settle(250);
    expect(status(el)).toBe('Could not save — is the game still installed?');
    expect(byText(el, '[role="switch"]', 'Likes').getAttribute('aria-checked')).toBe('false');
    await settle(4000);
    expect(status(el)).toBe('Could not save — is the game still installed?');
    writeFails = false;
    const failedTries = writes().length;
    await settle(8000); // the next try of the back-off
    expect(writes().slice(failedTries).map((w) => w.events.like.enabled)).toEqual([false]);
    expect(status(el)).not.toContain('Could not save');
  });

  it('writes a waiting save at once when the page hides, and on unmount', async () => {
    const el = await open();
    act(() => byText(el, '[role="switch"]', 'Likes').click());
    Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    act(() => document.dispatchEvent(new Event('visibilitychange')));
    Object.defineProperty(document, 'visibilityState', { value: 'visible', configurable: true });
    await settle();
    expect(writes()).toHaveLength(1);
    await settle(1000);
    expect(writes()).toHaveLength(1);
  });

  it('reloads on a written event for its game while idle, not for another game', async () => {
    const el = await open();
    act(() => byText(el, '[role="tab"]', 'On screengift rail').click());
    file = stored({ railScale: 1.5 });
    raiseLiveConfigWritten('other');
    await settle();
    expect(el.querySelector('[data-value="rail"]')!.textContent).toBe('100%');
    raiseLiveConfigWritten('racer');
    await settle();
    expect(el.querySelector('[data-value="rail"]')!.textContent).toBe('150%');
  });

  it('ignores a written event while saving', async () => {
    const el = await open();
    act(() => byText(el, '[role="tab"]', 'On screengift rail').click());
    act(() => byText(el, 'button', '100%').click()); // disabled at 100%: no edit
    expect(status(el)).toBe('');
    const slider = el.querySelector<HTMLInputElement>('input[type="range"]')!;
    typeInto(slider, '2');
    file = stored({ railScale: 0.6 });
    raiseLiveConfigWritten('racer');
    await settle();
    expect(el.querySelector('[data-value="rail"]')!.textContent).toBe('200%');
  });

  it('adds "jump" once: "JUMP" after it only clears the box', async () => {
    localStorage.setItem('zolvex.livePanel.open.racer', JSON.stringify({ commands: true }));
    const el = await open();
    const box = el.querySelector<HTMLInputElement>('input[aria-label="Type a word"]')!;
    for (const word of ['jump', 'JUMP']) {
      typeInto(box, word);
      act(() => byText(el, 'button', 'Add word').click());
      expect(box.value).toBe('');
    }
    expect([...el.querySelectorAll('[data-word]')].map((row) => row.getAttribute('data-word'))).toEqual(['jump']);
    expect(el.textContent).toContain('Viewers typing JUMP');
  });

  it.each([
    { likes: 0, rescue: {}, note: 'Likes never end the run. They only fill the goal above.' },
    { likes: 25_000, rescue: { giftName: 'Rose', seconds: 45 }, note: '25,000 likes in one run condemns it — the room then has 45s to save it with Rose.' },
    { likes: 50_000, rescue: {}, note: '50,000 likes in one run condemns it, and with no rescue gift set it ends immediately.' },
  ])('the like-reset note at $likes likes', async ({ likes, rescue, note }) => {
    file = stored({ likeReset: { likes }, resetRescue: rescue });
    const el = await open();
    expect(el.querySelector('[data-note="like-reset"]')!.textContent).toBe(note);
    expect([...el.querySelectorAll('[role="group"][aria-label="Goal"] button')].map((b) => b.textContent)).toEqual(['200', '500', '1k', '2.5k', '5k']);
  });

  it('"Hold the loss" takes 500 as 120, shown on leaving the box, and a hold opens "Saved by"', async () => {
    localStorage.setItem('zolvex.livePanel.tab.racer', 'run');
    const el = await open();
    const box = el.querySelector<HTMLInputElement>('input[aria-label="Hold the loss, in seconds"]')!;
    act(() => box.focus());
    typeInto(box, '500');
    expect(box.value).toBe('500');
    act(() => box.blur());
    expect(box.value).toBe('120');
    expect(el.textContent).toContain('The run is held for 120s first, so the room can save it.');
    expect(el.querySelector('[data-row="saved-by"]')!.textContent).toContain('No gift chosen');
    await settle(250);
    expect(writes().at(-1).death).toEqual({ mode: 'reset', back: 500, seconds: 120, giftName: '', icon: '' });
  });

  it('the start values of a game with wins and no score unit: each box named by its label, a unit only where there is one', async () => {
    localStorage.setItem('zolvex.livePanel.tab.racer', 'run');
    const el = await open({ ...ENTRY, hasWins: true });
    const labels = [...el.querySelectorAll('[data-box="start"] input')].map((input) => input.getAttribute('aria-label'));
    expect(labels).toEqual(['Starting score', 'Starting wins, in wins', 'Win goal, in wins']);
  });

  it('a game with no events reads 0 ways in and draws no rail', async () => {
    localStorage.setItem('zolvex.livePanel.tab.racer', 'look');
    const el = await open({ id: 'racer', name: 'Racer' });
    expect(el.querySelector('[role="tab"]')!.textContent).toBe('Your viewers0 ways in');
    expect(el.querySelector('[role="tabpanel"]')!.textContent).toBe('This game does not react to gifts, so it draws no rail.');
  });
});
