// The games part of the main window's page state in one piece: catalogue, installs, the update
// queue and launching, over the window's store, with the native wrappers unless told otherwise.
import * as native from '../../native/commandCalls';
import { onGameExited, onInstallProgress } from '../../shared/events';
import { isDesktopApp } from '../../native/invoke';
import { chooseFolder } from '../../shared/chooseFolder';
import { timedFetch } from '../../shared/timedFetch';
import type { Translate } from '../../i18n/translator';
import { loadCatalogue, refreshCatalogue, runPrimaryAction, syncInstalledStates, withRecordGames } from './catalogue';
import { promptInstall, type InstallQuestion } from './installPrompt';
import { createInstaller } from './installs';
import { launchGame, stopGame, trackGameExits, uninstall } from './launching';
import { paceInstallProgress } from './progressPacing';
import { chooseMoveFolder, moveGame, verifyGame } from './detailActions';
import type { CatalogueGame, DownloadKind, GameEntry, GamesFeedback, GamesStore } from './types';
import { createGamesUpdateQueue } from './updateQueue';

/** The native calls the games use; the foundation's wrappers by default. */
export const GAMES_COMMANDS = {
  installGame: native.installGame,
  pauseInstall: native.pauseInstall,
  resumeInstall: native.resumeInstall,
  cancelInstall: native.cancelInstall,
  setLibraryPath: native.setLibraryPath,
  getLibraryPath: native.getLibraryPath,
  installTarget: native.installTarget,
  listDrives: native.listDrives,
  pickFolder: native.pickFolder,
  listInstalledGames: native.listInstalledGames,
  launchGame: native.launchGame,
  stopGame: native.stopGame,
  runningGameIds: native.runningGameIds,
  uninstallGame: native.uninstallGame,
  verifyGameFiles: native.verifyGameFiles,
  moveInstalledGame: native.moveInstalledGame,
  onInstallProgress,
  onGameExited,
};

export type GamesCommands = typeof GAMES_COMMANDS;

export interface GamesApiDeps {
  store: GamesStore;
  feedback: GamesFeedback;
  /** The launcher update check before Play: a refusal text, or null to go on. */
  checkBeforePlay(): Promise<string | null>;
  /** Reads, creates or repairs a game's LIVE configuration before it starts. */
  loadLiveConfig(id: string, m: CatalogueGame | undefined): Promise<unknown>;
  /** Opens the confirm dialog with the install question. */
  confirm(question: InstallQuestion): void;
  /** The page's own folder field, for when the shell has no folder dialog. */
  askFolder(title: string, value: string, okLabel: string): Promise<string | null>;
  fetch?: (url: string, init?: RequestInit) => Promise<Response>;
  commands?: Partial<GamesCommands>;
  isDesktopApp?: () => boolean;
  gameHost?: string;
  placeholderCdnHost?: string;
}

/** What the games' calls share: the store, the feedback, the commands and the installs. */
function gamesParts(deps: GamesApiDeps) {
  const { store, feedback } = deps;
  const commands: GamesCommands = { ...GAMES_COMMANDS, ...deps.commands };
  const desktop = deps.isDesktopApp ?? isDesktopApp;
  const catalogueDeps = { store, fetch: deps.fetch ?? timedFetch, gameHost: deps.gameHost };
  const installer = createInstaller({ store, feedback, commands, isDesktopApp: desktop, placeholderCdnHost: deps.placeholderCdnHost });
  const queue = createGamesUpdateQueue({ store, installer, feedback });
  const refresh = () => refreshCatalogue({ ...catalogueDeps, feedback });
  return { deps, store, feedback, commands, desktop, catalogueDeps, installer, queue, refresh };
}

type GamesParts = ReturnType<typeof gamesParts>;

/** The catalogue's load and refresh, and the installed games' states. */
function catalogueCalls({ store, commands, desktop, catalogueDeps, refresh }: GamesParts) {
  /** Without a catalogue the library still lists the installed games from their records. */
  const listRecordGames = async () => {
    if (!desktop()) return;
    const records = await commands.listInstalledGames().catch(() => null);
    if (records) store.update((s) => withRecordGames(s, records));
  };
  return {
    /** The load at start, "Try again" and the automatic retries. */
    loadCatalogue: async () => {
      const loaded = await loadCatalogue(catalogueDeps);
      if (!loaded) await listRecordGames();
      return loaded;
    },
    refreshCatalogue: refresh,
    /** Run on each change of catalogueSyncedAt. */
    syncInstalledStates: () => syncInstalledStates({ store, isDesktopApp: desktop, listInstalledGames: commands.listInstalledGames }),
  };
}

/** Installs, their question and the update queue. */
function installCalls({ deps, store, feedback, commands, installer, queue }: GamesParts) {
  return {
    request: installer.request,
    install: installer.install,
    chooseLibrary: installer.chooseLibrary,
    pauseResume: installer.pauseResume,
    cancelDownload: installer.cancelDownload,
    promptInstall: (id: string, kind: DownloadKind, t: Translate) =>
      promptInstall(id, kind, t, {
        store,
        feedback,
        installer,
        listDrives: commands.listDrives,
        getLibraryPath: commands.getLibraryPath,
        installTarget: commands.installTarget,
        pickFolder: commands.pickFolder,
        askFolder: deps.askFolder,
        confirm: deps.confirm,
      }),
    updateAll: queue.updateAll,
    cancelQueue: queue.cancelQueue,
    removeFromQueue: queue.removeFromQueue,
    retryQueued: queue.retryQueued,
    clearQueue: queue.clearQueue,
    queueBusy: () => queue.queue.busy(),
  };
}

/** Starting, stopping and removing a game. */
function playCalls({ deps, store, feedback, commands, installer, refresh }: GamesParts) {
  return {
    launchGame: (id: string, onStarted?: () => void) =>
      launchGame(id, onStarted, {
        store,
        feedback,
        checkBeforePlay: deps.checkBeforePlay,
        refreshCatalogue: refresh,
        listInstalledGames: commands.listInstalledGames,
        install: installer.install,
        loadLiveConfig: deps.loadLiveConfig,
        launch: commands.launchGame,
      }),
    /** Stops the named game, else the one started last. */
    stopGame: (id?: string) => stopGame({ store, stop: commands.stopGame }, id),
    uninstall: (id: string) => uninstall(id, { store, uninstallGame: commands.uninstallGame }),
  };
}

/** Folders, and a game's check and move. */
function folderCalls({ deps, store, feedback, commands }: GamesParts) {
  return {
    /** The folder a game moves to, asked with the library folder to start in. */
    chooseMoveFolder: (title: string, okLabel: string) =>
      chooseMoveFolder(title, okLabel, { store, getLibraryPath: commands.getLibraryPath, pickFolder: commands.pickFolder, askFolder: deps.askFolder }),
    /** A folder asked by the shell's dialog, else by the page's own field; null for a cancel. */
    chooseFolder: (title: string, startIn: string | null, okLabel: string) =>
      chooseFolder(title, startIn, okLabel, { pickFolder: commands.pickFolder, askFolder: deps.askFolder }),
    verifyGame: (id: string) => verifyGame(id, { store, verifyGameFiles: commands.verifyGameFiles }),
    moveGame: (id: string, destination: string) =>
      moveGame(id, destination, {
        store,
        flash: feedback.flash,
        showFailure: feedback.setInstallError,
        moveInstalledGame: commands.moveInstalledGame,
        now: Date.now,
      }),
  };
}

export function createGamesApi(deps: GamesApiDeps) {
  const parts = gamesParts(deps);
  const { store, feedback, commands, installer } = parts;
  const api = {
    ...catalogueCalls(parts),
    ...installCalls(parts),
    ...playCalls(parts),
    ...folderCalls(parts),
    /** Play, Update or Install for a game's main button. */
    primaryAction: (game: GameEntry, title: string, t: Translate) =>
      runPrimaryAction(game, title, t, {
        launchGame: (id, onStarted) => void api.launchGame(id, onStarted),
        updateAll: api.updateAll,
        promptInstall: (id, kind, tr) => void api.promptInstall(id, kind, tr),
        flash: feedback.flash,
      }),
    /** Subscribes to install progress and game exits; answers the unsubscribe. */
    listen(): () => void {
      const progress = paceInstallProgress(installer.onInstallProgress);
      const stopProgress = commands.onInstallProgress(progress.take);
      const stopExits = trackGameExits({ store, onGameExited: commands.onGameExited, runningGameIds: commands.runningGameIds });
      return () => {
        stopProgress();
        progress.stop();
        stopExits();
      };
    },
  };
  return api;
}

export type GamesApi = ReturnType<typeof createGamesApi>;
