// Opening https addresses in the system browser (the shell refuses other schemes).
import { invokePlugin } from './pluginCommands';

export function openUrl(url: string): Promise<void> {
  return invokePlugin('plugin:opener|open_url', { url }).then(() => undefined);
}
