// What other areas may use of the launcher update area.
export { launcherUpdate, useAppVersion, useUpdateState } from './launcherUpdate';
export { shownUpdateFailure } from './logic/updateFailure';
