// The page-state object of the main window (`api`): one store for the frame's state, with
// the settings, the launcher update and the LIVE services wired in. Every change is applied
// to the newest state, so asynchronous results never write back a stale copy.
import { useEffect, useMemo, useRef, useState, useSyncExternalStore, type Dispatch, type SetStateAction } from 'react';
import type { Session } from '../account/logic/session';
import type { Settings } from '../shared/settings';
import { initialGamesWindowState, useGamesApi, type GamesWindowState } from '../games/useGamesApi';
import { useLiveSupervision, type LiveDeps } from '../live/useLiveSupervision';
import { connectUpdateNotifications, launcherUpdate, loadAppVersion, useUpdateState } from '../update/launcherUpdate';
import { createFlash, type Flash } from '../shared/flash';
import {
  INITIAL_FRAME_STATE,
  goBackFrom,
  navigateTo,
  openDetailOf,
  withAllRead,
  withNotification,
  type ConfirmRequest,
  type GamesSort,
  type GamesView,
  type LauncherState,
  type PageId,
} from './logic/frameState';
import { unreadCount } from './logic/notifications';
import { createWindowStore, type WindowStore } from '../shared/store';

export interface LauncherApiOptions {
  session: Session | null;
  settings: Settings;
  setSettings: Dispatch<SetStateAction<Settings>>;
  /** The LIVE services' effects; the shell's commands by default. */
  liveDeps?: LiveDeps;
}

export type Notify = (kind: string, tk: string, enabled: boolean, arg?: string | number) => void;

export function useLauncherApi({ session, settings, setSettings, liveDeps }: LauncherApiOptions) {
  const [store] = useState<WindowStore<LauncherState & GamesWindowState>>(() =>
    createWindowStore<LauncherState & GamesWindowState>({ ...INITIAL_FRAME_STATE, ...initialGamesWindowState() }),
  );
  const state = useSyncExternalStore(store.subscribe, store.get);

  const [flash] = useState(() =>
    createFlash((toast) => store.update((s) => ({ ...s, toast })), {
      setTimeout: (run, ms) => setTimeout(run, ms),
      clearTimeout: (handle) => clearTimeout(handle as ReturnType<typeof setTimeout>),
    }),
  );
  useEffect(() => () => flash.dispose(), [flash]);

  const actions = useMemo(() => {
    const set = <K extends keyof LauncherState>(key: K) => (value: LauncherState[K]) => store.update((s) => ({ ...s, [key]: value }));
    const notify: Notify = (kind, tk, enabled, arg) => store.update((s) => withNotification(s, kind, tk, enabled, arg, Date.now()));
    return {
      navigate: (id: PageId) => store.update((s) => navigateTo(s, id)),
      openDetail: (gameId: string) => store.update((s) => openDetailOf(s, gameId)),
      goBack: () => store.update(goBackFrom),
      notify,
      markAllRead: () => store.update(withAllRead),
      setNotifOpen: (open: boolean | ((open: boolean) => boolean)) =>
        store.update((s) => ({ ...s, notifOpen: typeof open === 'function' ? open(s.notifOpen) : open })),
      setConfirm: set('confirm') as (request: ConfirmRequest | null) => void,
      setInstallError: set('installError') as (text: string | null) => void,
      setQ: set('q') as (q: string) => void,
      setSort: set('sort') as (sort: GamesSort) => void,
      setView: set('view') as (view: GamesView) => void,
      setCreatorTab: set('creatorTab') as (tab: string) => void,
    };
  }, [store]);

  // The launcher update's notifications land in this centre, allowed by the current settings.
  const settingsNow = useRef(settings);
  settingsNow.current = settings;
  useEffect(() => {
    connectUpdateNotifications(actions.notify, () => settingsNow.current);
    return () => connectUpdateNotifications(() => {}, () => settingsNow.current);
  }, [actions]);

  const { update, gate } = useUpdateState();
  const [appVersion, setAppVersion] = useState('');
  useEffect(() => {
    let current = true;
    void loadAppVersion().then((version) => current && setAppVersion(version));
    return () => void (current = false);
  }, []);

  const live = useLiveSupervision({ session, settings, repairFinished: false, flash, ...(liveDeps ? { deps: liveDeps } : {}) });

  const games = useGamesApi(store, { notify: actions.notify, flash, setInstallError: actions.setInstallError, setConfirm: actions.setConfirm, settings });

  return {
    store,
    ...state,
    ...actions,
    unread: unreadCount(state.notifs),
    flash: flash as Flash,
    ...games,
    settings,
    setSettings,
    appVersion,
    update,
    gate,
    retryGate: launcherUpdate.retryGate,
    checkUpdate: launcherUpdate.checkUpdate,
    applyUpdate: launcherUpdate.applyUpdate,
    restartIntoUpdate: launcherUpdate.restartIntoUpdate,
    ...live,
  };
}

export type LauncherApi = ReturnType<typeof useLauncherApi>;
