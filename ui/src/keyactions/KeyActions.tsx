// The key actions of the main window in a chunk of their own (they are not needed for the
// first paint): the global hotkeys for the window's whole life and the desktop key feed
// while the session has a token. Renders nothing; hands the hotkeys' failures and the
// recording switch up for the settings screen.
import { useEffect } from 'react';
import { useTranslator } from '../i18n/TranslatorContext';
import { useFlash, usePartStore, useSettings } from '../shared/windowContext';
import type { HotkeyPageState } from './logic/runHotkeyAction';
import { useDesktopFeed } from './useDesktopFeed';
import { useHotkeyActions, type HotkeyActions } from './useHotkeyActions';

export interface KeyActionsProps {
  sessionToken: string | null | undefined;
  onActions(actions: HotkeyActions): void;
}

export function KeyActions({ sessionToken, onActions }: KeyActionsProps) {
  const store: { get(): HotkeyPageState } = usePartStore('games');
  const flash = useFlash();
  const { settings } = useSettings();
  const { failures, setRecording } = useHotkeyActions({ store, flash, settings }, useTranslator());
  useDesktopFeed(sessionToken);
  useEffect(() => onActions({ failures, setRecording }), [onActions, failures, setRecording]);
  return null;
}
