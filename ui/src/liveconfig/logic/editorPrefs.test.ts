import { describe, expect, it } from 'vitest';
import { isSectionOpen, parseOpenSections, parseTab, toggledSections } from './editorPrefs';

describe('parseTab', () => {
  it.each([
    ['run', 'run'], ['look', 'look'], ['room', 'room'], ['Run', 'room'], ['', 'room'], [null, 'room'],
  ] as const)('%s → %s', (stored, tab) => {
    expect(parseTab(stored)).toBe(tab);
  });
});

describe('open sections', () => {
  it.each([
    { stored: null, open: { events: true, 'gifts.help': true, 'gifts.sabotage': true, 'gifts.none': false, commands: false, other: true } },
    { stored: '{"events":false,"commands":true}', open: { events: false, 'gifts.help': true, 'gifts.sabotage': true, 'gifts.none': false, commands: true, other: true } },
    { stored: 'not json', open: { events: true, 'gifts.help': true, 'gifts.sabotage': true, 'gifts.none': false, commands: false, other: true } },
    { stored: '[true]', open: { events: true, 'gifts.help': true, 'gifts.sabotage': true, 'gifts.none': false, commands: false, other: true } },
    { stored: '{"events":"no"}', open: { events: true, 'gifts.help': true, 'gifts.sabotage': true, 'gifts.none': false, commands: false, other: true } },
  ])('stored $stored', ({ stored, open }) => {
    const sections = parseOpenSections(stored);
    expect(Object.fromEntries(Object.keys(open).map((key) => [key, isSectionOpen(sections, key)]))).toEqual(open);
  });

  it('a toggle gives the whole map with that section flipped from its default', () => {
    expect(toggledSections(toggledSections({ events: false }, 'commands'), 'events')).toEqual({ events: true, commands: true });
  });
});
