import { useEffect, useRef, useSyncExternalStore, type Dispatch, type SetStateAction } from 'react';
import { getAutostart, setAutostart, setWindowBehaviour } from '../native/commandCalls';
import { isDesktopApp } from '../native/invoke';
import { saveSettings, type Settings } from './settings';
import { onStartupChosen, startupChosen } from './startupChoice';

/**
 * Keeps the stored record and the native side in step with the settings: on the first
 * render and on every change it saves the record and passes closeTray on when it changed.
 * Autostart and minimized are passed on once the start-up choice was made (the onboarding's
 * step with that switch was passed), then whenever either changes. Once, when the choice was
 * already made at start, it lets the native autostart answer overwrite the record's autostart;
 * before the choice there is no entry to read.
 */
export function useSettingsEffects(settings: Settings, setSettings: Dispatch<SetStateAction<Settings>>): void {
  const previous = useRef<Settings | null>(null);
  const written = useRef<Pick<Settings, 'autostart' | 'minimized'> | null>(null);
  const chosenAtStart = useRef(startupChosen());
  const askedAutostart = useRef(false);
  const chosen = useSyncExternalStore(onStartupChosen, startupChosen);

  useEffect(() => {
    if (!chosen || !isDesktopApp()) return;
    const last = written.current;
    if (last && last.autostart === settings.autostart && last.minimized === settings.minimized) return;
    written.current = { autostart: settings.autostart, minimized: settings.minimized };
    setAutostart(settings.autostart === true, settings.minimized === true).catch((error) =>
      console.warn('[zolvex] set_autostart failed', error),
    );
  }, [chosen, settings.autostart, settings.minimized]);

  useEffect(() => {
    if (!saveSettings(settings)) console.warn('[zolvex] the settings could not be stored');
    const before = previous.current;
    previous.current = settings;
    if (!isDesktopApp()) return;
    if (!before || before.closeTray !== settings.closeTray) {
      setWindowBehaviour(settings.closeTray === true).catch((error) =>
        console.warn('[zolvex] set_window_behaviour failed', error),
      );
    }
  }, [settings]);

  useEffect(() => {
    if (askedAutostart.current || !chosenAtStart.current || !isDesktopApp()) return;
    askedAutostart.current = true;
    getAutostart()
      .then((enabled) => {
        if (typeof enabled !== 'boolean') return;
        setSettings((current) => (current.autostart === enabled ? current : { ...current, autostart: enabled }));
      })
      .catch(() => {});
  }, [setSettings]);
}
