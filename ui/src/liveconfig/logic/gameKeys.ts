// The members of a LIVE file the page writes; any other member is the game's own, kept as
// the game wrote it whatever the page does to the rest.
import type { LiveConfig } from './types';
import { isPlainObject } from './values';

const PAGE_KEYS = new Set([
  'version', 'events', 'removedGifts', 'gifts', 'commands', 'resetRescue', 'likeReset', 'autoplay', 'neverLose',
  'likeGoal', 'railScale', 'startScore', 'startWins', 'winGoal', 'unlistedGifts', 'death', 'language',
]);

/** `config` with the members of `file` the page does not know, as the file had them. */
export function withGameKeys(file: unknown, config: LiveConfig): LiveConfig {
  if (!isPlainObject(file)) return config;
  const own = Object.entries(file).filter(([key]) => !PAGE_KEYS.has(key));
  return own.length === 0 ? config : { ...config, ...Object.fromEntries(own) };
}
