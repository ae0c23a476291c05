import { describe, expect, it } from 'vitest';
import { ADVANCED_SCREENS, initialScreen, readPins, selectionOf, TOOL_SCREENS, visibleScreens } from './toolScreens';

describe('the tool screens', () => {
  it('lists twelve in order, the seven from scenes on advanced-only', () => {
    expect(TOOL_SCREENS.map((s) => s.id)).toEqual([
      'setup', 'presets', 'actions', 'tts', 'widgets', 'scenes', 'media', 'rehearsal', 'recap', 'moderation', 'connection', 'diagnostics',
    ]);
    expect(ADVANCED_SCREENS).toEqual(['scenes', 'media', 'rehearsal', 'recap', 'moderation', 'connection', 'diagnostics']);
  });

  it.each([
    ['nothing stored', null, []],
    ['unreadable JSON', '[media', []],
    ['not a list', '{"a":1}', []],
    ['non-texts and basic screens dropped', '[1, "actions", "media", null, "recap"]', ['media', 'recap']],
    ['unknown ids dropped', '["nope", "scenes"]', ['scenes']],
    ['cut to two', '["media", "recap", "scenes"]', ['media', 'recap']],
  ])('reads pins: %s', (_name, stored, pins) => {
    expect(readPins(stored)).toEqual(pins);
  });

  it.each([
    ['stored media, basic, no pins', 'media', 'basic', [], 'actions'],
    ['stored media, basic, media pinned', 'media', 'basic', ['media'], 'media'],
    ['stored media, advanced', 'media', 'advanced', [], 'media'],
    ['stored basic screen', 'presets', 'basic', [], 'presets'],
    ['nothing stored', null, 'advanced', [], 'actions'],
    ['an unknown screen', 'lobby', 'advanced', [], 'actions'],
  ] as const)('opens on: %s', (_name, stored, mode, pins, screen) => {
    expect(initialScreen(stored, mode, [...pins])).toBe(screen);
  });

  it('shows the basic five and the pins in basic mode, all twelve in advanced', () => {
    expect(visibleScreens('basic', ['recap']).map((s) => s.id)).toEqual(['setup', 'presets', 'actions', 'tts', 'widgets', 'recap']);
    expect(visibleScreens('advanced', [])).toHaveLength(12);
  });

  it.each([
    ['an unpinned advanced screen in basic turns advanced', 'media', 'basic', [], { mode: 'advanced', switched: true }],
    ['a pinned one stays basic', 'media', 'basic', ['media'], { mode: 'basic', switched: false }],
    ['a basic screen stays basic', 'tts', 'basic', [], { mode: 'basic', switched: false }],
    ['advanced stays advanced', 'recap', 'advanced', [], { mode: 'advanced', switched: false }],
  ] as const)('selecting: %s', (_name, id, mode, pins, result) => {
    expect(selectionOf(id, mode, [...pins])).toEqual(result);
  });
});
