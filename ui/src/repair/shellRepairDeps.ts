// The repair's effects in the main window: the shell's commands, the settings key, the game
// host's catalogue, the LIVE bridge and the backend's LIVE key.
import { getLiveKey, loadSession } from '../account';
import { isDownloadable, parseCatalogue, toInstallManifest } from '../games';
import { ensureBridge, reattachBridge, waitForBridge } from '../live';
import {
  cancelInstall,
  checkGameHealth,
  clearInstallCache,
  eventBridgeStatus,
  installGame,
  listInstalledGames,
  liveStatus,
  runningGameIds,
  verifyGameFiles,
} from '../native/commandCalls';
import { isDesktopApp } from '../native/invoke';
import { GAME_HOST } from '../shared/config';
import { onInstallProgress } from '../shared/events';
import { readStored, removeStored } from '../shared/storage';
import { timedFetch } from '../shared/timedFetch';
import { STORAGE_KEYS } from '../shared/storageKeys';
import type { RepairDeps } from './logic/runRepair';

/** The game host's "/api" base: the catalogue the repair compares with is the games screens' one. */
export const REPAIR_REGISTRY_BASE = `${GAME_HOST}/api`;

export const SHELL_REPAIR_DEPS: RepairDeps = {
  isDesktopApp,
  readSettings: () => readStored(STORAGE_KEYS.settings),
  removeSettings: () => removeStored(STORAGE_KEYS.settings),
  eventBridgeStatus,
  fetch: timedFetch,
  parseCatalogue,
  runningGameIds,
  listInstalledGames,
  checkGameHealth,
  verifyGameFiles,
  isDownloadable: (m) => isDownloadable(m),
  toInstallManifest,
  installGame,
  cancelInstall,
  onInstallProgress: (callback) => onInstallProgress((progress) => callback(progress.gameId)),
  clearInstallCache,
  ensureBridge,
  waitForBridge,
  liveStatus,
  sessionToken: () => loadSession()?.sessionToken || null,
  getLiveKey,
  reattachBridge,
};
