// Typed wrappers of the native commands the page calls. Outside the shell each
// answers null (false for writeGameLiveConfig); a command error rejects with
// its sentence. Answers the page reads are checked against their records.
import { invokeSafe, invokeVoid } from './invoke';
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

/** The manifest install_game receives, built from a catalogue entry. */
export interface InstallManifest {
  id: string;
  name: string;
  version: string;
  executable: string;
  download: { url: string; size: number; sha256: string };
  patch: { fromVersion: string; url: string; size: number; sha256: string } | null;
}

export interface HotkeyBinding {
  action: string;
  accelerator: string;
}

const text = z.string();
const flag = z.boolean();
const optionalText = (value: unknown, what: string) => (value === null ? null : parseOrNull(text, value, what));
const optionalFlag = (value: unknown, what: string) => (value === null ? null : parseOrNull(flag, value, what));
const ignore = (): void => undefined;

// ---- Library and installs ----

export async function installGame(manifest: InstallManifest): Promise<InstalledGame | null> {
  return parseOrNull(InstalledGameSchema, await invokeSafe('install_game', { manifest }), 'install_game answer');
}

export async function verifyGameFiles(manifest: unknown): Promise<VerifyReport | null> {
  return parseOrNull(VerifyReportSchema, await invokeSafe('verify_game_files', { manifest }), 'verify_game_files answer');
}

export const cancelInstall = (gameId: string) => invokeSafe('cancel_install', { gameId }).then(ignore);
export const pauseInstall = (gameId: string) => invokeSafe('pause_install', { gameId }).then(ignore);
export const resumeInstall = (gameId: string) => invokeSafe('resume_install', { gameId }).then(ignore);

/** The installed games; no answer counts as none installed. */
export async function listInstalledGames(): Promise<InstalledGame[]> {
  return parseList(InstalledGameSchema, await invokeSafe('list_installed_games'), 'installed game');
}

export const uninstallGame = (gameId: string) => invokeSafe('uninstall_game', { gameId }).then(ignore);

export async function getLibraryPath(): Promise<string | null> {
  return optionalText(await invokeSafe('get_library_path'), 'get_library_path answer');
}

export async function setLibraryPath(path: string): Promise<string | null> {
  return optionalText(await invokeSafe('set_library_path', { path }), 'set_library_path answer');
}

export async function installTarget(gameId: string, root: string | null): Promise<string | null> {
  return optionalText(await invokeSafe('install_target', { gameId, root }), 'install_target answer');
}

export async function moveInstalledGame(gameId: string, destination: string): Promise<string | null> {
  return optionalText(await invokeSafe('move_installed_game', { gameId, destination }), 'move_installed_game answer');
}

export async function checkGameHealth(gameId: string): Promise<GameHealth | null> {
  return parseOrNull(GameHealthSchema, await invokeSafe('check_game_health', { gameId }), 'check_game_health answer');
}

/** Bytes freed; no answer counts as 0. */
export async function clearInstallCache(): Promise<number> {
  const answer = await invokeSafe('clear_install_cache');
  return typeof answer === 'number' && Number.isFinite(answer) ? answer : 0;
}

export async function listDrives(): Promise<DriveInfo[]> {
  return parseList(DriveInfoSchema, await invokeSafe('list_drives'), 'drive');
}

/** The chosen folder, or null when the user cancelled (or outside the shell). */
export async function pickFolder(title: string, startIn: string | null): Promise<string | null> {
  return optionalText(await invokeSafe('pick_folder', { title, startIn }), 'pick_folder answer');
}

// ---- Games ----

export const launchGame = (gameId: string) => invokeSafe('launch_game', { gameId });
export const stopGame = (gameId: string) => invokeSafe('stop_game', { gameId }).then(ignore);

/** Ids of the running games; no answer counts as none running. */
export async function runningGameIds(): Promise<string[]> {
  return parseList(text, await invokeSafe('running_game_ids'), 'running game id');
}

/** The game's LIVE configuration text, or null when the file is missing. */
export async function readGameLiveConfig(gameId: string): Promise<string | null> {
  return optionalText(await invokeSafe('read_game_live_config', { gameId }), 'read_game_live_config answer');
}

/** True when the file was written. */
export const writeGameLiveConfig = (gameId: string, json: string) =>
  invokeVoid('write_game_live_config', { gameId, json });

// ---- Shell ----

export const setAutostart = (enabled: boolean, startMinimized: boolean) =>
  invokeSafe('set_autostart', { enabled, startMinimized }).then(ignore);

export async function getAutostart(): Promise<boolean | null> {
  return optionalFlag(await invokeSafe('get_autostart'), 'get_autostart answer');
}

export const setWindowBehaviour = (closeToTrayEnabled: boolean) =>
  invokeSafe('set_window_behaviour', { closeToTrayEnabled }).then(ignore);

export async function machineFingerprint(): Promise<string | null> {
  return optionalText(await invokeSafe('machine_fingerprint'), 'machine_fingerprint answer');
}

// ---- LIVE services ----

export const ensureEventBridgeRunning = () =>
  invokeSafe('ensure_event_bridge_running', { tiktokKey: null, tiktokUsername: null });

/** Restarts the bridge, attached to a TikTok account when both are given. */
export const restartEventBridge = (account?: { tiktokKey: string; tiktokUsername: string }) =>
  invokeSafe('restart_event_bridge', account ? { ...account } : {});

export const stopEventBridge = () => invokeSafe('stop_event_bridge').then(ignore);

export async function waitForEventBridge(timeoutSecs: number): Promise<boolean | null> {
  return optionalFlag(await invokeSafe('wait_for_event_bridge', { timeoutSecs }), 'wait_for_event_bridge answer');
}

export async function eventBridgeStatus(): Promise<boolean | null> {
  return optionalFlag(await invokeSafe('event_bridge_status'), 'event_bridge_status answer');
}

export async function liveStatus(): Promise<LiveStatus | null> {
  const answer = await invokeSafe('live_status');
  return answer === null ? null : parseOrNull(LiveStatusSchema, answer, 'live_status answer');
}

export interface KeyPressRequest {
  combo: string[];
  holdMs: number;
  repeat: number;
  gapMs: number;
  targetProcess: string;
}

export const pressKeys = (request: KeyPressRequest) => invokeSafe('press_keys', { ...request }).then(ignore);

export async function foregroundProcess(): Promise<string | null> {
  return optionalText(await invokeSafe('foreground_process'), 'foreground_process answer');
}

/** Registers the bindings; empty accelerators are left out of the call. */
export async function setHotkeys(bindings: HotkeyBinding[]): Promise<HotkeyResult[] | null> {
  const answer = await invokeSafe('set_hotkeys', { bindings: bindings.filter((b) => b.accelerator !== '') });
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
  creatorResponse(invokeSafe('creator_apply', { phone, tiktokUsername, fullName }), 'creator_apply answer');

export const creatorRequest = (method: string, path: string, body: unknown = null) =>
  creatorResponse(invokeSafe('creator_request', { method, path, body }), 'creator_request answer');

export const creatorConnect = (phone: string, sessionToken: string) =>
  creatorStatusOf(invokeSafe('creator_connect', { phone, sessionToken }), 'creator_connect answer');

export const creatorStatus = () => creatorStatusOf(invokeSafe('creator_status'), 'creator_status answer');
export const creatorDisconnect = () => creatorStatusOf(invokeSafe('creator_disconnect'), 'creator_disconnect answer');
export const creatorSetLanguage = (lang: string) => invokeSafe('creator_set_language', { lang }).then(ignore);

// ---- Launcher update ----

export const downloadLauncherUpdate = (url: string, size: number, signature: string) =>
  invokeSafe('download_launcher_update', { url, size, signature }).then(ignore);

export async function launcherUpdateReady(): Promise<boolean | null> {
  return optionalFlag(await invokeSafe('launcher_update_ready'), 'launcher_update_ready answer');
}

export const installLauncherUpdate = () => invokeSafe('install_launcher_update').then(ignore);
