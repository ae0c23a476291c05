// The key actions' part of the window store: the hotkeys' registration failures by action,
// and whether a new combination is being recorded (nothing is registered meanwhile). The
// key actions write the failures; the settings screen's hotkey rows show them and switch
// the recording.
import { useMemo } from 'react';
import { usePartStore } from '../shared/windowContext';
import type { PartStore } from '../shared/windowParts';
import type { HotkeyFailures } from './logic/registration';

export interface KeyActionsPart {
  failures: HotkeyFailures;
  recording: boolean;
}

declare module '../shared/windowParts' {
  interface WindowParts {
    keyActions: KeyActionsPart;
  }
}

export const initialKeyActionsPart = (): KeyActionsPart => ({ failures: {}, recording: false });

export interface KeyActionsPartActions {
  setRecording(recording: boolean): void;
  setFailures(failures: HotkeyFailures): void;
}

export const createKeyActionsPartActions = (part: PartStore<KeyActionsPart>): KeyActionsPartActions => ({
  setRecording: (recording) => part.update((s) => (s.recording === recording ? s : { ...s, recording })),
  setFailures: (failures) => part.update((s) => (s.failures === failures ? s : { ...s, failures })),
});

/** The key actions' part and its actions, for a component of the main window. */
export function useKeyActionsPart(): { part: PartStore<KeyActionsPart>; actions: KeyActionsPartActions } {
  const part = usePartStore('keyActions');
  return useMemo(() => ({ part, actions: createKeyActionsPartActions(part) }), [part]);
}
