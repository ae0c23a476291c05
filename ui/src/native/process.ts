// Restarting the launcher.
import { invokePlugin } from './pluginCommands';

export function relaunch(): Promise<void> {
  return invokePlugin('plugin:process|restart', {}).then(() => undefined);
}
