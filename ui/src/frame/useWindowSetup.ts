// The main window's state: one store of named parts (see windowParts.ts), the toast's flash,
// and each area's actions on its own part: the frame's, the games area, the guided repair,
// the settings, the LIVE supervision and the launcher update's notifications. Nothing here
// reads a whole part: components pick theirs.
import { useEffect, useMemo, useRef, useState } from 'react';
import type { Session } from '../account/logic/session';
import { useGamesApi } from '../games/useGamesApi';
import { useLiveServices, type LiveDeps } from '../live/useLiveSupervision';
import { useRepairApi } from '../repair';
import { createSettingsPartActions } from '../settings';
import { createFlash } from '../shared/flash';
import type { Settings } from '../shared/settings';
import { createWindowStore, useStoreSelector, type WindowStore } from '../shared/store';
import { partStore, type WindowParts } from '../shared/windowParts';
import { connectUpdateNotifications } from '../update/launcherUpdate';
import { createFrameActions } from './framePart';
import { initialWindowParts } from './windowParts';

export interface WindowSetupOptions {
  session: Session | null;
  settings: Settings;
  /** The LIVE services' effects; the shell's commands by default. */
  liveDeps?: LiveDeps;
}

export function useWindowSetup({ session, settings, liveDeps }: WindowSetupOptions) {
  const [store] = useState<WindowStore<WindowParts>>(() => createWindowStore(initialWindowParts()));
  const parts = useMemo(
    () => ({
      frame: partStore(store, 'frame'),
      games: partStore(store, 'games'),
      live: partStore(store, 'live'),
      repair: partStore(store, 'repair'),
      settings: partStore(store, 'settings'),
    }),
    [store],
  );

  const [flash] = useState(() =>
    createFlash((toast) => parts.frame.update((s) => ({ ...s, toast })), {
      setTimeout: (run, ms) => setTimeout(run, ms),
      clearTimeout: (handle) => clearTimeout(handle as ReturnType<typeof setTimeout>),
    }),
  );
  useEffect(() => () => flash.dispose(), [flash]);

  const actions = useMemo(() => createFrameActions(parts.frame), [parts]);
  const settingsActions = useMemo(() => createSettingsPartActions(parts.settings), [parts]);

  // The launcher update's notifications land in this centre, allowed by the current settings.
  const settingsNow = useRef(settings);
  settingsNow.current = settings;
  useEffect(() => {
    connectUpdateNotifications(actions.notify, () => settingsNow.current);
    return () => connectUpdateNotifications(() => {}, () => settingsNow.current);
  }, [actions]);

  // A finished repair attaches the account to the bridge again.
  const repairFinished = useStoreSelector(parts.repair, (s) => s.repair?.done === true);
  const live = useLiveServices(parts.live, { session, settings, repairFinished, flash, ...(liveDeps ? { deps: liveDeps } : {}) });
  const games = useGamesApi(parts.games, { notify: actions.notify, flash, setInstallError: actions.setInstallError, setConfirm: actions.setConfirm, settings });
  const repair = useRepairApi(parts.repair, { flash });

  return { store, flash, actions, games, live, repair, settingsActions };
}

export type WindowSetup = ReturnType<typeof useWindowSetup>;
