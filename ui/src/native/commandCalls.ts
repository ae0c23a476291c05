// Typed wrappers of the native commands the page calls, each named and typed by
// the command map (native/commands.ts). Outside the shell each answers null
// (false for writeGameLiveConfig); a command error rejects with its sentence.
// Answers the page reads are checked against their records.
import type { CommandArgList, CommandName } from './commands';
import { invokeSafe, invokeVoid, type CommandArgs } from './invoke';
import {
  CreatorResponseSchema,
  CreatorStatusSchema,
  DriveInfoSchema,
  GameHealthSchema,
  HotkeyResultSchema,
  InstalledGameSchema,
  LiveStatusSchema,
  VerifyReportSchema,
  type CreatorResponse,
  type CreatorStatus,
  type DriveInfo,
  type GameHealth,
  type HotkeyResult,
  type InstalledGame,
  type LiveStatus,
  type VerifyReport,
} from './records';
import { parseList, parseOrNull, z } from './validator';

export type { HotkeyBinding, InstallManifest } from './commands';
import type { HotkeyBinding, InstallManifest } from './commands';

/** Calls a command of the map: null outside the shell. */
const call = <K extends CommandName>(name: K, ...args: CommandArgList<K>): Promise<unknown> =>
  invokeSafe(name, args[0] as CommandArgs | undefined);
/** Calls a command of the map where only success matters. */
const callVoid = <K extends CommandName>(name: K, ...args: CommandArgList<K>): Promise<boolean> =>
  invokeVoid(name, args[0] as CommandArgs | undefined);

const text = z.string();
const flag = z.boolean();
const optionalText = (value: unknown, what: string) => (value === null ? null : parseOrNull(text, value, what));
const optionalFlag = (value: unknown, what: string) => (value === null ? null : parseOrNull(flag, value, what));
const ignore = (): void => undefined;

// ---- Library and installs ----

export async function installGame(manifest: InstallManifest): Promise<InstalledGame | null> {
  return parseOrNull(InstalledGameSchema, await call('install_game', { manifest }), 'install_game answer');
}

export async function verifyGameFiles(manifest: unknown): Promise<VerifyReport | null> {
  return parseOrNull(VerifyReportSchema, await call('verify_game_files', { manifest }), 'verify_game_files answer');
}

export const cancelInstall = (gameId: string) => call('cancel_install', { gameId }).then(ignore);
export const pauseInstall = (gameId: string) => call('pause_install', { gameId }).then(ignore);
export const resumeInstall = (gameId: string) => call('resume_install', { gameId }).then(ignore);

/** The installed games; no answer counts as none installed. */
export async function listInstalledGames(): Promise<InstalledGame[]> {
  return parseList(InstalledGameSchema, await call('list_installed_games'), 'installed game');
}

export const uninstallGame = (gameId: string) => call('uninstall_game', { gameId }).then(ignore);

export async function getLibraryPath(): Promise<string | null> {
  return optionalText(await call('get_library_path'), 'get_library_path answer');
}

export async function setLibraryPath(path: string): Promise<string | null> {
  return optionalText(await call('set_library_path', { path }), 'set_library_path answer');
}

export async function installTarget(gameId: string, root: string | null): Promise<string | null> {
  return optionalText(await call('install_target', { gameId, root }), 'install_target answer');
}

export async function moveInstalledGame(gameId: string, destination: string): Promise<string | null> {
  return optionalText(await call('move_installed_game', { gameId, destination }), 'move_installed_game answer');
}

export async function checkGameHealth(gameId: string): Promise<GameHealth | null> {
  return parseOrNull(GameHealthSchema, await call('check_game_health', { gameId }), 'check_game_health answer');
}

/** Bytes freed; no answer counts as 0. */
export async function clearInstallCache(): Promise<number> {
  const answer = await call('clear_install_cache');
  return typeof answer === 'number' && Number.isFinite(answer) ? answer : 0;
}

export async function listDrives(): Promise<DriveInfo[]> {
  return parseList(DriveInfoSchema, await call('list_drives'), 'drive');
}

/** The chosen folder, or null when the user cancelled (or outside the shell). */
export async function pickFolder(title: string, startIn: string | null): Promise<string | null> {
  return optionalText(await call('pick_folder', { title, startIn }), 'pick_folder answer');
}

// ---- Games ----

export const launchGame = (gameId: string) => call('launch_game', { gameId });
export const stopGame = (gameId: string) => call('stop_game', { gameId }).then(ignore);

/** Ids of the running games; no answer counts as none running. */
export async function runningGameIds(): Promise<string[]> {
  return parseList(text, await call('running_game_ids'), 'running game id');
}

/** The game's LIVE configuration text, or null when the file is missing. */
export async function readGameLiveConfig(gameId: string): Promise<string | null> {
  return optionalText(await call('read_game_live_config', { gameId }), 'read_game_live_config answer');
}

/** True when the file was written. */
export const writeGameLiveConfig = (gameId: string, json: string) =>
  callVoid('write_game_live_config', { gameId, json });

// ---- Shell ----

export const setAutostart = (enabled: boolean, startMinimized: boolean) =>
  call('set_autostart', { enabled, startMinimized }).then(ignore);

export async function getAutostart(): Promise<boolean | null> {
  return optionalFlag(await call('get_autostart'), 'get_autostart answer');
}

export const setWindowBehaviour = (closeToTrayEnabled: boolean) =>
  call('set_window_behaviour', { closeToTrayEnabled }).then(ignore);

export async function machineFingerprint(): Promise<string | null> {
  return optionalText(await call('machine_fingerprint'), 'machine_fingerprint answer');
}

// ---- LIVE services ----

export const ensureEventBridgeRunning = () =>
  call('ensure_event_bridge_running', { tiktokKey: null, tiktokUsername: null });

/** Restarts the bridge, attached to a TikTok account when both are given. */
export const restartEventBridge = (account?: { tiktokKey: string; tiktokUsername: string }) =>
  call('restart_event_bridge', account ? { ...account } : {});

export const stopEventBridge = () => call('stop_event_bridge').then(ignore);

export async function waitForEventBridge(timeoutSecs: number): Promise<boolean | null> {
  return optionalFlag(await call('wait_for_event_bridge', { timeoutSecs }), 'wait_for_event_bridge answer');
}

export async function eventBridgeStatus(): Promise<boolean | null> {
  return optionalFlag(await call('event_bridge_status'), 'event_bridge_status answer');
}

export async function liveStatus(): Promise<LiveStatus | null> {
  const answer = await call('live_status');
  return answer === null ? null : parseOrNull(LiveStatusSchema, answer, 'live_status answer');
}

export interface KeyPressRequest {
  combo: string[];
  holdMs: number;
  repeat: number;
  gapMs: number;
  targetProcess: string;
}

export const pressKeys = (request: KeyPressRequest) => call('press_keys', { ...request }).then(ignore);

export async function foregroundProcess(): Promise<string | null> {
  return optionalText(await call('foreground_process'), 'foreground_process answer');
}

/** Registers the bindings; empty accelerators are left out of the call. */
export async function setHotkeys(bindings: HotkeyBinding[]): Promise<HotkeyResult[] | null> {
  const answer = await call('set_hotkeys', { bindings: bindings.filter((b) => b.accelerator !== '') });
  return answer === null ? null : parseList(HotkeyResultSchema, answer, 'hotkey result');
}

// ---- Creators ----

const creatorResponse = async (pending: Promise<unknown>, what: string): Promise<CreatorResponse | null> => {
  const answer = await pending;
  return answer === null ? null : parseOrNull(CreatorResponseSchema, answer, what);
};
const creatorStatusOf = async (pending: Promise<unknown>, what: string): Promise<CreatorStatus | null> => {
  const answer = await pending;
  return answer === null ? null : parseOrNull(CreatorStatusSchema, answer, what);
};

export const creatorApply = (phone: string, tiktokUsername: string, fullName: string | null) =>
  creatorResponse(call('creator_apply', { phone, tiktokUsername, fullName }), 'creator_apply answer');

export const creatorRequest = (method: string, path: string, body: unknown = null) =>
  creatorResponse(call('creator_request', { method, path, body }), 'creator_request answer');

export const creatorConnect = (phone: string, sessionToken: string) =>
  creatorStatusOf(call('creator_connect', { phone, sessionToken }), 'creator_connect answer');

export const creatorStatus = () => creatorStatusOf(call('creator_status'), 'creator_status answer');
export const creatorDisconnect = () => creatorStatusOf(call('creator_disconnect'), 'creator_disconnect answer');
export const creatorSetLanguage = (lang: string) => call('creator_set_language', { lang }).then(ignore);

// ---- Launcher update ----

export const downloadLauncherUpdate = (url: string, size: number, signature: string) =>
  call('download_launcher_update', { url, size, signature }).then(ignore);

export async function launcherUpdateReady(): Promise<boolean | null> {
  return optionalFlag(await call('launcher_update_ready'), 'launcher_update_ready answer');
}

export const installLauncherUpdate = () => call('install_launcher_update').then(ignore);
