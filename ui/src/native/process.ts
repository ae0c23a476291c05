// Restarting the launcher.
import { invoke } from './index';

export function relaunch(): Promise<void> {
  return invoke('plugin:process|restart', {}) as Promise<void>;
}
