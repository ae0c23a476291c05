// Registering the global hotkeys with the native core, and the failures the settings
// screen shows: the later of two equal combinations is a duplicate, any other refusal a
// conflict. An answer that arrives after a newer registration began is dropped.
import { HOTKEY_ACTIONS, type Hotkeys } from '../../shared/hotkeys';

export interface HotkeyBinding {
  action: string;
  accelerator: string;
}

export interface HotkeyAnswer {
  action: string;
  accelerator: string;
  error: string | null;
}

export interface HotkeyFailure {
  kind: 'duplicate' | 'conflict';
  detail: string;
}

/** Action → why its combination is not held. */
export type HotkeyFailures = Readonly<Record<string, HotkeyFailure>>;

export interface RegistrationEffects {
  /** set_hotkeys; null outside the shell, a rejection carries the command's error. */
  setHotkeys(bindings: HotkeyBinding[]): Promise<readonly HotkeyAnswer[] | null>;
  warn(message: string, error: unknown): void;
}

const acceleratorOf = (hotkeys: Hotkeys, action: string) => hotkeys[action] ?? '';

/** {action, accelerator} for each action with a combination, in the fixed order of the actions. */
export function hotkeyBindings(hotkeys: Hotkeys): HotkeyBinding[] {
  return HOTKEY_ACTIONS.map(({ action }) => ({ action, accelerator: acceleratorOf(hotkeys, action) })).filter(
    (binding) => binding.accelerator !== '',
  );
}

/** The actions whose combination, written exactly the same, an earlier action already has. */
export function duplicateActions(hotkeys: Hotkeys): Set<string> {
  const taken = new Set<string>();
  const duplicates = new Set<string>();
  for (const { action, accelerator } of hotkeyBindings(hotkeys)) {
    if (taken.has(accelerator)) duplicates.add(action);
    taken.add(accelerator);
  }
  return duplicates;
}

const errorText = (error: unknown): string =>
  typeof error === 'string' ? error : error instanceof Error ? error.message : String(error);

/** Sends the bindings; a failed call answers every binding with the failure's text. */
export async function registerHotkeys(hotkeys: Hotkeys, effects: RegistrationEffects): Promise<HotkeyAnswer[]> {
  const bindings = hotkeyBindings(hotkeys);
  try {
    return [...((await effects.setHotkeys(bindings)) ?? [])];
  } catch (error) {
    effects.warn('[zolvex] set_hotkeys failed', error);
    const detail = errorText(error);
    return bindings.map((binding) => ({ ...binding, error: detail }));
  }
}

/** The failures of one answer: every entry with an error, a duplicate when it was marked so. */
export function hotkeyFailures(answers: readonly HotkeyAnswer[], duplicates: ReadonlySet<string>): HotkeyFailures {
  const failures: Record<string, HotkeyFailure> = {};
  for (const { action, error } of answers) {
    if (error === null) continue;
    failures[action] = { kind: duplicates.has(action) ? 'duplicate' : 'conflict', detail: error };
  }
  return failures;
}

export interface HotkeyRegistrar {
  /**
   * One registration. While recording, no hotkey is held and the failures stay; otherwise
   * the full set is sent and `onFailures` hears the new map, unless a newer registration
   * began before the answer came.
   */
  register(hotkeys: Hotkeys, recording: boolean, onFailures: (failures: HotkeyFailures) => void): Promise<void>;
}

export function createHotkeyRegistrar(effects: RegistrationEffects): HotkeyRegistrar {
  let latest = 0;
  return {
    async register(hotkeys, recording, onFailures) {
      const run = ++latest;
      if (recording) {
        await effects.setHotkeys([]).catch(() => undefined);
        return;
      }
      const duplicates = duplicateActions(hotkeys);
      const answers = await registerHotkeys(hotkeys, effects);
      if (run === latest) onFailures(hotkeyFailures(answers, duplicates));
    },
  };
}
