// The global hotkeys of the main window: registered with the native core while the
// settings' combinations hold (and none while a new one is being recorded), and each press
// turned into one change of the target game's LIVE configuration, one at a time.
import { useEffect, useMemo, useRef, useState } from 'react';
import { setHotkeys } from '../native/commandCalls';
import { onHotkey, raiseLiveConfigWritten } from '../shared/events';
import { whenWritten } from '../shared/savedRecord';
import { HOTKEY_ACTIONS, type Hotkeys } from '../shared/hotkeys';
import { isDesktopApp } from '../native/invoke';
import type { Translate } from '../i18n/translator';
import { liveConfigRecord } from '../liveconfig';
import { useStoreSelector } from '../shared/store';
import type { PartStore } from '../shared/windowParts';
import { createKeyActionsPartActions, type KeyActionsPart } from './keyActionsPart';
import { createHotkeyRegistrar, type HotkeyFailures } from './logic/registration';
import { runHotkeyAction, type HotkeyActionEffects, type HotkeyPageState } from './logic/runHotkeyAction';
import { createSerialQueue } from './logic/serialQueue';

/** What the hook reads of the window: the newest page state, the toast, the combinations, and its own part (failures, recording). */
export interface HotkeyActionsApi {
  store: { get(): HotkeyPageState };
  part: PartStore<KeyActionsPart>;
  flash(message: string, icon?: string, colour?: string): void;
  settings: { hotkeys: Hotkeys };
}

export interface HotkeyActions {
  failures: HotkeyFailures;
  setRecording(recording: boolean): void;
}

const registrar = createHotkeyRegistrar({
  setHotkeys,
  warn: (message, error) => console.warn(message, error),
});

/** The combinations as one text, so that an equal map is not registered again. */
const hotkeysKey = (hotkeys: Hotkeys) => JSON.stringify(HOTKEY_ACTIONS.map(({ action }) => hotkeys[action] ?? ''));

export function useHotkeyActions(api: HotkeyActionsApi, t: Translate): HotkeyActions {
  const [ready, setReady] = useState(false);
  const recording = useStoreSelector(api.part, (s) => s.recording);
  const failures = useStoreSelector(api.part, (s) => s.failures);
  const { setRecording, setFailures } = useMemo(() => createKeyActionsPartActions(api.part), [api.part]);
  const latest = useRef({ api, t });
  latest.current = { api, t };
  const [queue] = useState(createSerialQueue);

  useEffect(() => {
    if (!isDesktopApp()) return;
    const effects = (): HotkeyActionEffects => ({
      // The game's saved record, shared with an open editor: both changes reach the file.
      loadLiveConfig: (gameId, entry) => liveConfigRecord(gameId, entry).load(),
      updateLiveConfig: async (gameId, entry, change) => {
        const record = liveConfigRecord(gameId, entry);
        record.edit(change);
        return record.flush();
      },
      // A failed write keeps the change in the record, whose back-off tries it again.
      writtenLater: (gameId, entry) => whenWritten(liveConfigRecord(gameId, entry)),
      flash: (message, icon, colour) => latest.current.api.flash(message, icon, colour),
      translate: (key, vars) => latest.current.t(key, vars),
      raiseLiveConfigWritten,
    });
    const unlisten = onHotkey((action) => {
      void queue.add(() => runHotkeyAction(action, latest.current.api.store.get(), effects()));
    });
    setReady(true);
    return () => {
      unlisten();
      setReady(false);
    };
  }, [queue]);

  const key = hotkeysKey(api.settings.hotkeys);
  useEffect(() => {
    if (!ready) return;
    let mounted = true;
    void registrar.register(latest.current.api.settings.hotkeys, recording, (next) => mounted && setFailures(next));
    return () => void (mounted = false);
  }, [ready, key, recording, setFailures]);

  return { failures, setRecording };
}
