// The schema of every command's answer, by name, as the page reads it. The type
// check holds each schema to the command map's answer type; a test checks the
// native writers' sample answers against these schemas.
import type { CommandAnswer, CommandName } from './commands';
import {
  CreatorResponseSchema,
  CreatorStatusSchema,
  DriveInfoSchema,
  GameHealthSchema,
  HotkeyResultSchema,
  InstalledGameSchema,
  LiveStatusSchema,
  VerifyReportSchema,
} from './records';
import { z } from './validator';

const none = z.null();
const text = z.string();
const flag = z.boolean();

export const COMMAND_ANSWER_SCHEMAS = {
  install_game: InstalledGameSchema,
  verify_game_files: VerifyReportSchema,
  cancel_install: none,
  pause_install: none,
  resume_install: none,
  list_installed_games: z.array(InstalledGameSchema),
  uninstall_game: none,
  get_library_path: text,
  set_library_path: text,
  install_target: text,
  move_installed_game: text,
  check_game_health: GameHealthSchema,
  clear_install_cache: z.number().finite().nonnegative(),
  list_drives: z.array(DriveInfoSchema),
  pick_folder: text.nullable(),
  launch_game: z.unknown(),
  stop_game: none,
  running_game_ids: z.array(text),
  read_game_live_config: text.nullable(),
  write_game_live_config: none,
  read_log_file: text,
  set_autostart: none,
  get_autostart: flag,
  set_window_behaviour: none,
  machine_fingerprint: text,
  ensure_event_bridge_running: z.unknown(),
  restart_event_bridge: z.unknown(),
  stop_event_bridge: none,
  wait_for_event_bridge: flag,
  event_bridge_status: flag,
  live_status: LiveStatusSchema.nullable(),
  press_keys: none,
  foreground_process: text.nullable(),
  set_hotkeys: z.array(HotkeyResultSchema),
  creator_apply: CreatorResponseSchema,
  creator_request: CreatorResponseSchema,
  creator_connect: CreatorStatusSchema,
  creator_status: CreatorStatusSchema,
  creator_disconnect: CreatorStatusSchema,
  creator_set_language: none,
  download_launcher_update: none,
  install_launcher_update: none,
  launcher_update_ready: flag,
} as const satisfies { [K in CommandName]: z.ZodType<CommandAnswer<K>> };
