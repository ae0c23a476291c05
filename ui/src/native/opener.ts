// Opening https addresses in the system browser (the shell refuses other schemes).
import { invoke } from './index';

export function openUrl(url: string): Promise<void> {
  return invoke('plugin:opener|open_url', { url }) as Promise<void>;
}
