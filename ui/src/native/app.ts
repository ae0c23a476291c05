// The application's identity as the shell reports it.
import { invoke } from './index';

export function getVersion(): Promise<string> {
  return invoke('plugin:app|version', {}) as Promise<string>;
}

export function getName(): Promise<string> {
  return invoke('plugin:app|name', {}) as Promise<string>;
}
