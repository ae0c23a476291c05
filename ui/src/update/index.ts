// What other areas may use of the launcher update area.
export { launcherUpdate } from './launcherUpdate';
