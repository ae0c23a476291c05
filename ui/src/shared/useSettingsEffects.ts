import { useEffect, useRef, type Dispatch, type SetStateAction } from 'react';
import { getAutostart, setAutostart, setWindowBehaviour } from '../native/commandCalls';
import { isDesktopApp } from '../native/invoke';
import { saveSettings, type Settings } from './settings';

/**
 * Keeps the stored record and the native side in step with the settings: on the first
 * render and on every change it saves the record, passes autostart and minimized on when
 * either changed and closeTray when it changed; once, it lets the native autostart answer
 * overwrite the record's autostart.
 */
export function useSettingsEffects(settings: Settings, setSettings: Dispatch<SetStateAction<Settings>>): void {
  const previous = useRef<Settings | null>(null);
  const askedAutostart = useRef(false);

  useEffect(() => {
    if (!saveSettings(settings)) console.warn('[zolvex] the settings could not be stored');
    const before = previous.current;
    previous.current = settings;
    if (!isDesktopApp()) return;
    if (!before || before.autostart !== settings.autostart || before.minimized !== settings.minimized) {
      setAutostart(settings.autostart === true, settings.minimized === true).catch((error) =>
        console.warn('[zolvex] set_autostart failed', error),
      );
    }
    if (!before || before.closeTray !== settings.closeTray) {
      setWindowBehaviour(settings.closeTray === true).catch((error) =>
        console.warn('[zolvex] set_window_behaviour failed', error),
      );
    }
  }, [settings]);

  useEffect(() => {
    if (askedAutostart.current || !isDesktopApp()) return;
    askedAutostart.current = true;
    getAutostart()
      .then((enabled) => {
        if (typeof enabled !== 'boolean') return;
        setSettings((current) => (current.autostart === enabled ? current : { ...current, autostart: enabled }));
      })
      .catch(() => {});
  }, [setSettings]);
}
