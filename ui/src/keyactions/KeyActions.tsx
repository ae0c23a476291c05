// The key actions of the main window in a chunk of their own (they are not needed for the
// first paint): the global hotkeys for the window's whole life and the desktop key feed
// while the session has a token. Renders nothing; the hotkeys' failures and the recording
// switch live in the key actions' part of the window store, for the settings screen.
import { useTranslator } from '../i18n/TranslatorContext';
import { useFlash, usePartStore, useSettings } from '../shared/windowContext';
import { useKeyActionsPart } from './keyActionsPart';
import type { HotkeyPageState } from './logic/runHotkeyAction';
import { useDesktopFeed } from './useDesktopFeed';
import { useHotkeyActions } from './useHotkeyActions';

export function KeyActions({ sessionToken }: { sessionToken: string | null | undefined }) {
  const store: { get(): HotkeyPageState } = usePartStore('games');
  const { part } = useKeyActionsPart();
  const flash = useFlash();
  const { settings } = useSettings();
  useHotkeyActions({ store, part, flash, settings }, useTranslator());
  useDesktopFeed(sessionToken);
  return null;
}
