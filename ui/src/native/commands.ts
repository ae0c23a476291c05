// The page ↔ native command map: every command of the launcher's command table
// by name, with its argument record and its answer. invokeCommand is typed by it,
// and COMMAND_ARGUMENT_KEYS holds the same argument keys at run time, so a test
// can compare the map with the native table.
import type {
  CreatorResponse,
  CreatorStatus,
  DriveInfo,
  GameHealth,
  HotkeyResult,
  InstalledGame,
  LiveStatus,
  VerifyReport,
} from './records';
import { invoke } from './index';

/** The manifest install_game receives, built from a catalogue entry. */
export interface InstallManifest {
  id: string;
  name: string;
  version: string;
  executable: string;
  download: { url: string; size: number; sha256: string };
  patch: { fromVersion: string; url: string; size: number; sha256: string } | null;
  /** The game's file list, used to verify an install file by file. */
  files?: { url: string; sha256: string; count: number } | null;
}

export interface HotkeyBinding {
  action: string;
  accelerator: string;
}

type GameId = { gameId: string };
type NoArgs = Record<never, never>;
type Account = { tiktokKey: string | null; tiktokUsername: string | null };

/** Each native command: the arguments it decodes and what it answers. */
export interface Commands {
  install_game: { args: { manifest: InstallManifest }; answer: InstalledGame };
  verify_game_files: { args: { manifest: unknown }; answer: VerifyReport };
  cancel_install: { args: GameId; answer: null };
  pause_install: { args: GameId; answer: null };
  resume_install: { args: GameId; answer: null };
  list_installed_games: { args: NoArgs; answer: InstalledGame[] };
  uninstall_game: { args: GameId; answer: null };
  get_library_path: { args: NoArgs; answer: string };
  set_library_path: { args: { path: string }; answer: string };
  install_target: { args: { gameId: string; root: string | null }; answer: string };
  move_installed_game: { args: { gameId: string; destination: string }; answer: string };
  check_game_health: { args: GameId; answer: GameHealth };
  clear_install_cache: { args: NoArgs; answer: number };
  list_drives: { args: NoArgs; answer: DriveInfo[] };
  pick_folder: { args: { title: string; startIn: string | null }; answer: string | null };
  launch_game: { args: GameId; answer: unknown };
  stop_game: { args: GameId; answer: null };
  running_game_ids: { args: NoArgs; answer: string[] };
  read_game_live_config: { args: GameId; answer: string | null };
  write_game_live_config: { args: { gameId: string; json: string }; answer: null };
  read_log_file: { args: { name: string }; answer: string };
  set_autostart: { args: { enabled: boolean; startMinimized: boolean }; answer: null };
  get_autostart: { args: NoArgs; answer: boolean };
  set_window_behaviour: { args: { closeToTrayEnabled: boolean }; answer: null };
  machine_fingerprint: { args: NoArgs; answer: string };
  ensure_event_bridge_running: { args: Account; answer: unknown };
  restart_event_bridge: { args: Partial<Account>; answer: unknown };
  stop_event_bridge: { args: NoArgs; answer: null };
  wait_for_event_bridge: { args: { timeoutSecs: number }; answer: boolean };
  event_bridge_status: { args: NoArgs; answer: boolean };
  live_status: { args: NoArgs; answer: LiveStatus | null };
  press_keys: {
    args: { combo: string[]; holdMs: number; repeat: number; gapMs: number; targetProcess: string };
    answer: null;
  };
  foreground_process: { args: NoArgs; answer: string | null };
  set_hotkeys: { args: { bindings: HotkeyBinding[] }; answer: HotkeyResult[] };
  creator_apply: { args: { phone: string; tiktokUsername: string; fullName: string | null }; answer: CreatorResponse };
  creator_request: { args: { method: string; path: string; body: unknown }; answer: CreatorResponse };
  creator_connect: { args: { phone: string; sessionToken: string }; answer: CreatorStatus };
  creator_status: { args: NoArgs; answer: CreatorStatus };
  creator_disconnect: { args: NoArgs; answer: CreatorStatus };
  creator_set_language: { args: { lang: string }; answer: null };
  download_launcher_update: { args: { url: string; size: number; signature: string }; answer: null };
  install_launcher_update: { args: NoArgs; answer: null };
  launcher_update_ready: { args: NoArgs; answer: boolean };
}

export type CommandName = keyof Commands;
export type CommandArgs<K extends CommandName> = Commands[K]['args'];
export type CommandAnswer<K extends CommandName> = Commands[K]['answer'];
/** The argument list of a command's call: the record, optional when the command takes none. */
export type CommandArgList<K extends CommandName> = NoArgs extends CommandArgs<K>
  ? [args?: CommandArgs<K>]
  : [args: CommandArgs<K>];

type KeyList<K extends CommandName> = readonly (keyof CommandArgs<K> & string)[];

/** The argument keys of every command, in the order the native table decodes them. */
export const COMMAND_ARGUMENT_KEYS = {
  install_game: ['manifest'],
  verify_game_files: ['manifest'],
  cancel_install: ['gameId'],
  pause_install: ['gameId'],
  resume_install: ['gameId'],
  list_installed_games: [],
  uninstall_game: ['gameId'],
  get_library_path: [],
  set_library_path: ['path'],
  install_target: ['gameId', 'root'],
  move_installed_game: ['gameId', 'destination'],
  check_game_health: ['gameId'],
  clear_install_cache: [],
  list_drives: [],
  pick_folder: ['title', 'startIn'],
  launch_game: ['gameId'],
  stop_game: ['gameId'],
  running_game_ids: [],
  read_game_live_config: ['gameId'],
  write_game_live_config: ['gameId', 'json'],
  read_log_file: ['name'],
  set_autostart: ['enabled', 'startMinimized'],
  get_autostart: [],
  set_window_behaviour: ['closeToTrayEnabled'],
  machine_fingerprint: [],
  ensure_event_bridge_running: ['tiktokKey', 'tiktokUsername'],
  restart_event_bridge: ['tiktokKey', 'tiktokUsername'],
  stop_event_bridge: [],
  wait_for_event_bridge: ['timeoutSecs'],
  event_bridge_status: [],
  live_status: [],
  press_keys: ['combo', 'holdMs', 'repeat', 'gapMs', 'targetProcess'],
  foreground_process: [],
  set_hotkeys: ['bindings'],
  creator_apply: ['phone', 'tiktokUsername', 'fullName'],
  creator_request: ['method', 'path', 'body'],
  creator_connect: ['phone', 'sessionToken'],
  creator_status: [],
  creator_disconnect: [],
  creator_set_language: ['lang'],
  download_launcher_update: ['url', 'size', 'signature'],
  install_launcher_update: [],
  launcher_update_ready: [],
} as const satisfies { [K in CommandName]: KeyList<K> };

// Every key of every argument record is listed above (the `satisfies` keeps
// out keys the records lack); a missing one fails the type check here.
type UnlistedKeys = {
  [K in CommandName]: Exclude<keyof CommandArgs<K>, (typeof COMMAND_ARGUMENT_KEYS)[K][number]>;
}[CommandName];
const everyKeyListed: [UnlistedKeys] extends [never] ? true : UnlistedKeys = true;
void everyKeyListed;

/** Calls a native command with its typed arguments; rejects with the command's sentence. */
export function invokeCommand<K extends CommandName>(name: K, ...args: CommandArgList<K>): Promise<CommandAnswer<K>> {
  return invoke(name, (args[0] ?? {}) as Record<string, unknown>) as Promise<CommandAnswer<K>>;
}
