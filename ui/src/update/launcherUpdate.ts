// The launcher update of the main window, wired to the shell: one client and one
// page state for the page's lifetime, and the React binding of that state.
import { useEffect, useState, useSyncExternalStore } from 'react';
import { GAME_HOST } from '../shared/config';
import { timedFetch, withinTimeLimit } from '../shared/timedFetch';
import { downloadLauncherUpdate, installLauncherUpdate, launcherUpdateReady, stopEventBridge } from '../native/commandCalls';
import { onUpdateProgress } from '../shared/events';
import { isDesktopApp } from '../native/invoke';
import { getVersion } from '../native/app';
import { relaunch } from '../native/process';
import { check } from '../native/updater';
import { readAppVersion } from './logic/appVersion';
import { fetchReleaseInfo } from './logic/releaseInfo';
import { createUpdateClient, type UpdateClientDeps } from './logic/updateClient';
import { createUpdateController, type Notify, type UpdateController, type UpdatePageState } from './logic/updateState';

export const SHELL_UPDATE_DEPS: UpdateClientDeps = {
  isDesktop: isDesktopApp,
  // The native check fetches the release feed: a feed that never answers is a failed check.
  check: () => withinTimeLimit(check()),
  fetchReleaseInfo: (version) => fetchReleaseInfo(version, GAME_HOST, timedFetch),
  downloadNative: downloadLauncherUpdate,
  updateReady: launcherUpdateReady,
  installNative: installLauncherUpdate,
  stopBridge: stopEventBridge,
  relaunch,
  onUpdateProgress,
};

/** The notification centre arrives with the frame; until then notifications go nowhere. */
let notifyTarget: Notify = () => {};
/** The settings the two update notifications check, read when one is raised. */
let notifySettings = () => ({ nLauncher: true, notifyRestart: true });

/** Lets the frame receive the update notifications, with the current settings that allow them. */
export function connectUpdateNotifications(notify: Notify, settings: () => { nLauncher: boolean; notifyRestart: boolean }) {
  notifyTarget = notify;
  notifySettings = settings;
}

export const launcherUpdate: UpdateController = createUpdateController({
  client: createUpdateClient(SHELL_UPDATE_DEPS),
  notify: (...args) => notifyTarget(...args),
  settings: () => notifySettings(),
});

/** The update and gate state of a controller, re-rendering on each change. */
export function useUpdateState(controller: UpdateController = launcherUpdate): UpdatePageState {
  return useSyncExternalStore(controller.subscribe, controller.getState);
}

/** The launcher's version for the page ("" when the shell cannot say). */
export const loadAppVersion = () => readAppVersion(isDesktopApp, getVersion);

/** The launcher's version, "" until the shell has answered. */
export function useAppVersion(): string {
  const [appVersion, setAppVersion] = useState('');
  useEffect(() => {
    let current = true;
    void loadAppVersion().then((version) => current && setAppVersion(version));
    return () => void (current = false);
  }, []);
  return appVersion;
}
