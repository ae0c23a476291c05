import { beforeEach, describe, expect, it } from 'vitest';
import { createWindowStore } from '../shared/store';
import { partStore, type WindowParts } from '../shared/windowParts';
import { createLiveEditorActions, initialLiveEditorPart } from './liveEditorPart';

function rig() {
  const store = createWindowStore({ liveEditor: initialLiveEditorPart() } as WindowParts);
  const part = partStore(store, 'liveEditor');
  return { part, actions: createLiveEditorActions(part) };
}

describe('the LIVE editor part', () => {
  beforeEach(() => localStorage.clear());

  it('opens a game with its stored tab and sections, and forgets the last game\'s rows, failure and picker', () => {
    localStorage.setItem('zolvex.livePanel.tab.sky', 'look');
    localStorage.setItem('zolvex.livePanel.open.sky', JSON.stringify({ events: false }));
    const { part, actions } = rig();
    actions.open('racer');
    actions.toggleRow('gift:Rose');
    actions.readFailed('could not read');
    actions.setPicking('add');
    actions.open('sky');
    expect(part.get()).toEqual({ ...initialLiveEditorPart(), gameId: 'sky', tab: 'look', sections: { events: false } });
  });

  it('keeps the tab and the open sections per game, the expanded rows in memory only', () => {
    const { part, actions } = rig();
    actions.open('sky');
    actions.setTab('run');
    actions.toggleSection('commands');
    actions.toggleRow('gift:Rose');
    actions.toggleRow('gift:Lion');
    actions.toggleRow('gift:Rose');
    expect([localStorage.getItem('zolvex.livePanel.tab.sky'), localStorage.getItem('zolvex.livePanel.open.sky')]).toEqual(['run', '{"commands":true}']);
    expect(part.get().expanded).toEqual(['gift:Lion']);
  });

  it.each([
    { name: 'a failed read keeps its sentence', steps: ['fail'], failure: 'bad bytes', resetFailed: false },
    { name: 'a read that lands clears it', steps: ['fail', 'land'], failure: null, resetFailed: false },
    { name: 'a failed reset shows until a read lands', steps: ['fail', 'resetFailed'], failure: 'bad bytes', resetFailed: true },
    { name: 'a landed read after a failed reset clears both', steps: ['fail', 'resetFailed', 'land'], failure: null, resetFailed: false },
  ])('$name', ({ steps, failure, resetFailed }) => {
    const { part, actions } = rig();
    actions.open('sky');
    for (const step of steps) {
      if (step === 'fail') actions.readFailed('bad bytes');
      if (step === 'land') actions.readLanded();
      if (step === 'resetFailed') actions.setResetFailed(true);
    }
    expect([part.get().failure, part.get().resetFailed]).toEqual([failure, resetFailed]);
  });

  it('an action that changes nothing keeps the part as it is', () => {
    const { part, actions } = rig();
    actions.open('sky');
    const before = part.get();
    actions.setTab('room');
    actions.readLanded();
    actions.setPicking(null);
    expect(part.get()).toBe(before);
  });
});
