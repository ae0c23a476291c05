// The key actions of the main window in a chunk of their own (they are not needed for the
// first paint): the global hotkeys for the window's whole life and the desktop key feed
// while the session has a token. Renders nothing; hands the hotkeys' failures and the
// recording switch up for the settings screen.
import { useEffect } from 'react';
import type { Translate } from '../i18n/translator';
import { useDesktopFeed } from './useDesktopFeed';
import { useHotkeyActions, type HotkeyActions, type HotkeyActionsApi } from './useHotkeyActions';

export interface KeyActionsProps {
  api: HotkeyActionsApi;
  t: Translate;
  sessionToken: string | null | undefined;
  onActions(actions: HotkeyActions): void;
}

export function KeyActions({ api, t, sessionToken, onActions }: KeyActionsProps) {
  const { failures, setRecording } = useHotkeyActions(api, t);
  useDesktopFeed(sessionToken);
  useEffect(() => onActions({ failures, setRecording }), [onActions, failures, setRecording]);
  return null;
}
