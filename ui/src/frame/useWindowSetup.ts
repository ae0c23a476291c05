// The main window's state: one store for the frame's and the games' slices, the toast's
// flash, the frame's actions, the games area, the LIVE supervision, and the launcher
// update's notifications. Nothing here reads the whole state: components select theirs.
import { useEffect, useMemo, useRef, useState } from 'react';
import type { Session } from '../account/logic/session';
import { initialGamesWindowState, useGamesApi, type GamesWindowState } from '../games/useGamesApi';
import { useLiveSupervision, type LiveDeps } from '../live/useLiveSupervision';
import { createFlash } from '../shared/flash';
import type { Settings } from '../shared/settings';
import { createWindowStore, useStoreSelector, type WindowStore } from '../shared/store';
import { initialRepairWindowState, useRepairApi, type RepairWindowState } from '../repair';
import { connectUpdateNotifications } from '../update/launcherUpdate';
import {
  INITIAL_FRAME_STATE,
  goBackFrom,
  navigateTo,
  openDetailOf,
  withAllRead,
  withNotification,
  type LauncherState,
} from './logic/frameState';
import type { FrameActions } from './useFrame';

export type WindowState = LauncherState & GamesWindowState & RepairWindowState;

export interface WindowSetupOptions {
  session: Session | null;
  settings: Settings;
  /** The LIVE services' effects; the shell's commands by default. */
  liveDeps?: LiveDeps;
}

export function useWindowSetup({ session, settings, liveDeps }: WindowSetupOptions) {
  const [store] = useState<WindowStore<WindowState>>(() =>
    createWindowStore<WindowState>({ ...INITIAL_FRAME_STATE, ...initialGamesWindowState(), ...initialRepairWindowState() }),
  );

  const [flash] = useState(() =>
    createFlash((toast) => store.update((s) => ({ ...s, toast })), {
      setTimeout: (run, ms) => setTimeout(run, ms),
      clearTimeout: (handle) => clearTimeout(handle as ReturnType<typeof setTimeout>),
    }),
  );
  useEffect(() => () => flash.dispose(), [flash]);

  const actions = useMemo<FrameActions>(() => {
    const set = <K extends keyof LauncherState>(key: K) => (value: LauncherState[K]) => store.update((s) => ({ ...s, [key]: value }));
    return {
      navigate: (id) => store.update((s) => navigateTo(s, id)),
      openDetail: (gameId) => store.update((s) => openDetailOf(s, gameId)),
      goBack: () => store.update(goBackFrom),
      notify: (kind, tk, enabled, arg) => store.update((s) => withNotification(s, kind, tk, enabled, arg, Date.now())),
      markAllRead: () => store.update(withAllRead),
      setNotifOpen: (open) => store.update((s) => ({ ...s, notifOpen: typeof open === 'function' ? open(s.notifOpen) : open })),
      setConfirm: set('confirm'),
      setInstallError: set('installError'),
      setQ: set('q'),
      setSort: set('sort'),
      setView: set('view'),
      setCreatorTab: set('creatorTab'),
      setSetSec: set('setSec'),
    };
  }, [store]);

  // The launcher update's notifications land in this centre, allowed by the current settings.
  const settingsNow = useRef(settings);
  settingsNow.current = settings;
  useEffect(() => {
    connectUpdateNotifications(actions.notify, () => settingsNow.current);
    return () => connectUpdateNotifications(() => {}, () => settingsNow.current);
  }, [actions]);

  // A finished repair attaches the account to the bridge again.
  const repairFinished = useStoreSelector(store, (s) => s.repair?.done === true);
  const live = useLiveSupervision({ session, settings, repairFinished, flash, ...(liveDeps ? { deps: liveDeps } : {}) });
  const games = useGamesApi(store, { notify: actions.notify, flash, setInstallError: actions.setInstallError, setConfirm: actions.setConfirm, settings });
  const repair = useRepairApi(store, { flash });

  return { store, flash, actions, games, live, repair };
}

export type WindowSetup = ReturnType<typeof useWindowSetup>;
