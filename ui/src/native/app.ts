// The application's identity as the shell reports it.
import { invokePlugin } from './pluginCommands';

export function getVersion(): Promise<string> {
  return invokePlugin('plugin:app|version', {});
}

export function getName(): Promise<string> {
  return invokePlugin('plugin:app|name', {});
}
