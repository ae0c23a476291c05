import { describe, expect, it, vi } from 'vitest';
import { DEFAULT_HOTKEYS } from '../../shared/hotkeys';
import {
  createHotkeyRegistrar,
  duplicateActions,
  hotkeyBindings,
  type HotkeyAnswer,
  type HotkeyBinding,
  type HotkeyFailures,
  type RegistrationEffects,
} from './registration';

const accepted = (bindings: HotkeyBinding[]): HotkeyAnswer[] => bindings.map((b) => ({ ...b, error: null }));

function rig(answer: (bindings: HotkeyBinding[]) => Promise<readonly HotkeyAnswer[] | null>) {
  const effects: RegistrationEffects = { setHotkeys: vi.fn(answer), warn: vi.fn() };
  const seen: HotkeyFailures[] = [];
  return { effects, seen, registrar: createHotkeyRegistrar(effects), onFailures: (f: HotkeyFailures) => seen.push(f) };
}

describe('hotkeyBindings and duplicateActions', () => {
  it('sends the six defaults in the fixed order', () => {
    expect(hotkeyBindings({ ...DEFAULT_HOTKEYS })).toEqual([
      { action: 'autoplay', accelerator: 'Control+Alt+F9' },
      { action: 'neverLose', accelerator: 'Control+Alt+F10' },
      { action: 'railUp', accelerator: 'Control+Alt+PageUp' },
      { action: 'railDown', accelerator: 'Control+Alt+PageDown' },
      { action: 'likeGoalUp', accelerator: 'Control+Alt+F12' },
      { action: 'likeGoalDown', accelerator: 'Control+Alt+F11' },
    ]);
  });

  it.each([
    { name: 'the later of two equal combinations', change: { railDown: 'Control+Alt+PageUp' }, duplicates: ['railDown'] },
    { name: 'every later one of three', change: { neverLose: 'Control+Alt+F9', likeGoalDown: 'Control+Alt+F9' }, duplicates: ['neverLose', 'likeGoalDown'] },
    { name: 'no empty combinations', change: { autoplay: '', neverLose: '' }, duplicates: [] },
    { name: 'only the exact text', change: { neverLose: 'Alt+Control+F9' }, duplicates: [] },
  ])('marks $name', ({ change, duplicates }) => {
    expect([...duplicateActions({ ...DEFAULT_HOTKEYS, ...change })]).toEqual(duplicates);
  });

  it('leaves the actions without a combination out', () => {
    const bindings = hotkeyBindings({ ...DEFAULT_HOTKEYS, autoplay: '', railUp: '' });
    expect(bindings.map((b) => b.action)).toEqual(['neverLose', 'railDown', 'likeGoalUp', 'likeGoalDown']);
  });
});

describe('createHotkeyRegistrar', () => {
  it('a refused duplicate is "duplicate", any other refusal "conflict"', async () => {
    const r = rig(async (bindings) =>
      bindings.map((b) => ({
        ...b,
        error: b.action === 'railDown' ? 'already taken in this list' : b.action === 'likeGoalUp' ? 'held by another program' : null,
      })),
    );
    await r.registrar.register({ ...DEFAULT_HOTKEYS, railDown: 'Control+Alt+PageUp' }, false, r.onFailures);
    expect(r.seen).toEqual([
      {
        railDown: { kind: 'duplicate', detail: 'already taken in this list' },
        likeGoalUp: { kind: 'conflict', detail: 'held by another program' },
      },
    ]);
  });

  it.each([
    { name: 'a failed call marks every binding with its text', answer: () => Promise.reject('The shortcut service is gone.') },
    { name: 'an Error carries its message', answer: () => Promise.reject(new Error('The shortcut service is gone.')) },
  ])('$name', async ({ answer }) => {
    const r = rig(answer);
    await r.registrar.register({ ...DEFAULT_HOTKEYS, railDown: 'Control+Alt+PageUp', autoplay: '' }, false, r.onFailures);
    const detail = 'The shortcut service is gone.';
    expect(r.seen).toEqual([
      {
        neverLose: { kind: 'conflict', detail },
        railUp: { kind: 'conflict', detail },
        railDown: { kind: 'duplicate', detail },
        likeGoalUp: { kind: 'conflict', detail },
        likeGoalDown: { kind: 'conflict', detail },
      },
    ]);
    expect(r.effects.warn).toHaveBeenCalledWith('[zolvex] set_hotkeys failed', expect.anything());
  });

  it.each([
    { name: 'a null answer (outside the shell)', answer: async () => null },
    { name: 'every combination taken', answer: async (bindings: HotkeyBinding[]) => accepted(bindings) },
  ])('$name: no failures', async ({ answer }) => {
    const r = rig(answer);
    await r.registrar.register({ ...DEFAULT_HOTKEYS }, false, r.onFailures);
    expect(r.seen).toEqual([{}]);
  });

  it('drops an answer that comes after a newer registration began', async () => {
    const pending: ((answers: HotkeyAnswer[]) => void)[] = [];
    const r = rig(() => new Promise((resolve) => pending.push(resolve)));
    const older = r.registrar.register({ ...DEFAULT_HOTKEYS }, false, r.onFailures);
    const newer = r.registrar.register({ ...DEFAULT_HOTKEYS, autoplay: 'Control+Alt+KeyA' }, false, r.onFailures);
    pending[1]([]);
    await newer;
    pending[0]([{ action: 'autoplay', accelerator: 'Control+Alt+F9', error: 'held by another program' }]);
    await older;
    expect(r.seen).toEqual([{}]);
  });

  it('while recording sends an empty list, uses no answer and keeps the failures', async () => {
    const r = rig(async () => [{ action: 'autoplay', accelerator: 'Control+Alt+F9', error: 'held by another program' }]);
    await r.registrar.register({ ...DEFAULT_HOTKEYS }, true, r.onFailures);
    expect(r.effects.setHotkeys).toHaveBeenCalledWith([]);
    expect(r.seen).toEqual([]);
  });

  it('a recording that begins while a registration is out drops its answer', async () => {
    let answer: (answers: HotkeyAnswer[]) => void = () => {};
    const r = rig((bindings) => (bindings.length ? new Promise((resolve) => (answer = resolve)) : Promise.resolve([])));
    const full = r.registrar.register({ ...DEFAULT_HOTKEYS }, false, r.onFailures);
    await r.registrar.register({ ...DEFAULT_HOTKEYS }, true, r.onFailures);
    answer([{ action: 'autoplay', accelerator: 'Control+Alt+F9', error: 'held by another program' }]);
    await full;
    expect(r.seen).toEqual([]);
  });
});
