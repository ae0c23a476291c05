// Install requests, one at a time, and the download list that follows the native progress
// events; pause, resume, cancel and the library folder choice.
import type { TextKey } from '../../i18n/translator';
import type { InstallManifest } from '../../native/commandCalls';
import type { InstallProgress } from '../../native/records';
import { isDownloadable, toInstallManifest } from './catalogue';
import { titleOf, withGame, type DownloadEntry, type DownloadKind, type ResumeMark, type GamesFeedback, type GamesState, type GamesStore } from './types';

/** Marker text of an install_game rejection that means the download was paused. */
export const PAUSED_MARKER = '__zolvex_paused__';

/** An install the page refuses before anything reaches the native core. */
export class InstallRefused extends Error {
  readonly reasonKey: TextKey;
  constructor(message: string, reasonKey: TextKey) {
    super(message);
    this.name = 'InstallRefused';
    this.reasonKey = reasonKey;
  }
}

/** The text of a failure: an error's message, a text as it is, else empty. */
export function failureText(failure: unknown): string {
  if (failure instanceof Error) return failure.message;
  return typeof failure === 'string' ? failure : '';
}

/** The commands the installs use (the foundation's wrappers in the page). */
export interface InstallCommands {
  installGame(manifest: InstallManifest): Promise<unknown>;
  pauseInstall(gameId: string): Promise<void>;
  resumeInstall(gameId: string): Promise<void>;
  cancelInstall(gameId: string): Promise<void>;
  setLibraryPath(path: string): Promise<string | null>;
}

export interface InstallDeps {
  store: GamesStore;
  feedback: GamesFeedback;
  commands: InstallCommands;
  isDesktopApp: () => boolean;
  /** The build's placeholder CDN host when not given. */
  placeholderCdnHost?: string;
}

/** What a progress event did besides changing the state. */
export interface ProgressOutcome {
  state: GamesState;
  /** The completion notification's text key and argument. */
  notification?: { tk: 'gameInstalled' | 'gameUpdated'; arg: string };
  /** The error toast's text of a failure. */
  error?: string;
  /** A failure of a cancelled game, which nothing shows. */
  swallowedCancel?: boolean;
}

const withoutEntry = (state: GamesState, id: string): GamesState =>
  state.dls.some((d) => d.gid === id) ? { ...state, dls: state.dls.filter((d) => d.gid !== id) } : state;

/** The state after one "zolvex://install-progress" event. */
/** The least time of bytes moved since a resume before its speed is shown. */
export const RESUME_SPEED_WINDOW_MS = 1000;

/** Bytes per second moved since the resume mark; 0 until a second of them was measured. */
export function speedSinceResume(mark: ResumeMark, received: number, now: number): number {
  const elapsed = now - mark.at;
  if (!(elapsed >= RESUME_SPEED_WINDOW_MS)) return 0;
  return Math.max(0, received - mark.got) / (elapsed / 1000);
}

const withoutUndefinedMark = (part: Pick<DownloadEntry, 'sp' | 'sinceResume'>) =>
  part.sinceResume === undefined ? { sp: part.sp } : part;

/** A report's speed and the resume mark it leaves. */
function reportedSpeed(e: DownloadEntry, p: { received: number; bytesPerSec?: number }, now: number): Pick<DownloadEntry, 'sp' | 'sinceResume'> {
  if (e.st === 'paused') return { sp: 0, sinceResume: e.sinceResume };
  if (e.sinceResume === 'pending') return { sp: 0, sinceResume: { at: now, got: p.received ?? e.got } };
  if (e.sinceResume) return { sp: speedSinceResume(e.sinceResume, p.received ?? e.got, now), sinceResume: e.sinceResume };
  return { sp: p.bytesPerSec ?? 0, sinceResume: undefined };
}

export function reduceInstallProgress(
  state: GamesState,
  p: InstallProgress,
  cancelled: ReadonlySet<string>,
  now: number = Date.now(),
): ProgressOutcome {
  const id = p.gameId;
  const change = (edit: (e: DownloadEntry) => DownloadEntry): ProgressOutcome => ({
    state: state.dls.some((d) => d.gid === id) ? { ...state, dls: state.dls.map((d) => (d.gid === id ? edit(d) : d)) } : state,
  });
  switch (p.phase) {
    case 'downloading':
      // Segments still finishing after a pause report their last bytes: the counts move on,
      // but the download stays paused until it is resumed.
      return change((e) => ({
        ...e,
        st: e.st === 'paused' ? 'paused' : 'downloading',
        pct: p.total ? Math.min(100, (p.received / p.total) * 100) : e.pct,
        ...withoutUndefinedMark(reportedSpeed(e, p, now)),
        got: p.received ?? e.got,
        total: p.total ? p.total : e.total,
      }));
    case 'verifying':
      return change((e) => ({ ...e, st: 'verifying', pct: 100, sp: 0 }));
    case 'extracting':
      return change((e) => ({
        ...e,
        st: 'verifying',
        pct: p.total ? (p.done / p.total) * 100 : e.pct,
        filesDone: p.done ?? e.filesDone,
        filesTotal: p.total ? p.total : e.filesTotal,
        sp: 0,
      }));
    case 'paused':
      return change((e) => ({ ...e, st: 'paused', sp: 0 }));
    case 'complete': {
      const game = state.games.find((g) => g.id === id);
      // The update queue marks a game "queued" first, so the request's kind tells an update.
      const updated = state.dls.find((d) => d.gid === id)?.kind === 'update' || game?.st === 'update_available' || game?.st === 'updating';
      const next = withGame(withoutEntry(state, id), id, ({ updateFailure: _gone, ...g }) => ({ ...g, st: 'installed', ver: g.latest }));
      return { state: next, notification: { tk: updated ? 'gameUpdated' : 'gameInstalled', arg: titleOf(state.manifests, id) } };
    }
    case 'failed': {
      const dropped = withoutEntry(state, id);
      if (cancelled.has(id)) return { state: dropped, swallowedCancel: true };
      const error = p.message || 'Install failed.';
      // A failed update leaves the old version in place: the game stays installed and updatable.
      if (state.dls.find((d) => d.gid === id)?.kind === 'update') {
        return { state: withGame(dropped, id, (g) => ({ ...g, st: 'update_available', updateFailure: error })), error };
      }
      return { state: withGame(dropped, id, (g) => ({ ...g, st: 'failed' })), error };
    }
  }
}

const ignore = (): void => undefined;

type Manifest = GamesState['manifests'][string];

/** The manifest a request installs, undefined when that version is installed; throws the refusal that stops it. */
function manifestToInstall(deps: InstallDeps, alreadyRequested: boolean, id: string, kind: DownloadKind): Manifest | undefined {
  const state = deps.store.get();
  const m = Object.hasOwn(state.manifests, id) ? state.manifests[id] : undefined;
  const title = titleOf(state.manifests, id);
  if (alreadyRequested) throw new InstallRefused(`${title} is already downloading.`, 'qBusy');
  if (state.running === id) throw new InstallRefused(`Close ${title} before updating it.`, 'qRunning');
  const game = state.games.find((g) => g.id === id);
  if (kind === 'install' && m && game?.st === 'installed' && game.ver === m.version) return undefined;
  if (!m) throw new InstallRefused('This game is not in the registry yet.', 'qNoPackage');
  if (!isDownloadable(m, deps.placeholderCdnHost)) throw new InstallRefused(`${m.name} is not available to download yet.`, 'qNoPackage');
  if (!deps.isDesktopApp()) throw new InstallRefused('Installing games requires the desktop app.', 'qDesktopOnly');
  return m;
}

/** The queued download's entry, and the game marked queued. */
function queueDownload(store: GamesStore, id: string, kind: DownloadKind, m: Manifest): void {
  const total = kind === 'update' && m.patch?.size !== undefined ? m.patch.size : m.download?.size;
  store.update((s) => {
    const queued = s.dls.some((d) => d.gid === id)
      ? s
      : { ...s, dls: [...s.dls, { gid: id, kind, pct: 0, sp: 0, st: 'queued' as const, got: 0, ...(total !== undefined && { total }) }] };
    return withGame(queued, id, ({ updateFailure: _retried, ...g }) => ({ ...g, st: 'queued' }));
  });
}

/** Pause and resume, cancel, and the library folder. */
function downloadControls({ store, feedback, commands }: InstallDeps, cancelled: Set<string>) {
  const setEntry = (id: string, edit: (e: DownloadEntry) => DownloadEntry) =>
    store.update((s) => ({ ...s, dls: s.dls.map((d) => (d.gid === id ? edit(d) : d)) }));

  /** Pauses a running download, or resumes a paused one by sending install_game again, outside the chain. */
  function pauseResume(id: string): void {
    const entry = store.get().dls.find((d) => d.gid === id);
    if (!entry) return;
    if (entry.st === 'paused') {
      setEntry(id, (e) => ({ ...e, st: 'downloading', sp: 0, sinceResume: 'pending' }));
      const resend = () => {
        const manifests = store.get().manifests;
        if (Object.hasOwn(manifests, id)) commands.installGame(toInstallManifest(manifests[id])).catch(ignore);
      };
      commands.resumeInstall(id).then(resend, resend);
    } else {
      setEntry(id, (e) => ({ ...e, st: 'paused', sp: 0 }));
      commands.pauseInstall(id).catch(ignore);
    }
  }

  /** Cancels a download: the game goes back to its state before the request and the native failure is swallowed. */
  function cancelDownload(id: string): void {
    cancelled.add(id);
    commands.resumeInstall(id).catch(ignore);
    commands.cancelInstall(id).catch(ignore);
    store.update((s) => {
      const entry = s.dls.find((d) => d.gid === id);
      const st = entry?.kind === 'update' ? 'update_available' : 'not_installed';
      return withGame(withoutEntry(s, id), id, (g) => ({ ...g, st }));
    });
  }

  /** Saves the library folder; a non-empty answer becomes the folder shown and a toast. Failures are passed on. */
  async function chooseLibrary(path: string): Promise<string | null> {
    const folder = await commands.setLibraryPath(path);
    if (typeof folder === 'string' && folder !== '') {
      store.update((s) => ({ ...s, libraryPath: folder }));
      feedback.flash(folder, 'folder');
    }
    return folder;
  }

  return { pauseResume, cancelDownload, chooseLibrary };
}

/** The installs of the main window: the request chain, the progress handler and the download controls. */
export function createInstaller(deps: InstallDeps) {
  const { store, feedback, commands } = deps;
  const inProgress = new Set<string>();
  const cancelled = new Set<string>();
  let chain: Promise<void> = Promise.resolve();

  /** Runs the refusal checks, queues the download and waits for its turn; answers with install_game. */
  async function request(id: string, kind: DownloadKind = 'install'): Promise<void> {
    feedback.setInstallError(null);
    const m = manifestToInstall(deps, inProgress.has(id), id, kind);
    if (!m) return;
    queueDownload(store, id, kind, m);
    inProgress.add(id);
    cancelled.delete(id);

    const previous = chain;
    let release = ignore;
    chain = new Promise<void>((resolve) => (release = resolve));
    try {
      await previous;
      if (cancelled.has(id) || store.get().running === id) return;
      await commands.installGame(toInstallManifest(m));
    } finally {
      inProgress.delete(id);
      release();
    }
  }

  /** A request whose refusal becomes the error toast; other failures show through the progress events. */
  function install(id: string, kind: DownloadKind = 'install'): void {
    request(id, kind).catch((failure) => {
      if (failure instanceof InstallRefused) feedback.setInstallError(failure.message);
    });
  }

  /** Takes one progress report, which arrived at `at`. */
  function onInstallProgress(p: InstallProgress, at: number = Date.now()): void {
    let outcome: ProgressOutcome | undefined;
    store.update((s) => {
      outcome = reduceInstallProgress(s, p, cancelled, at);
      return outcome.state;
    });
    if (!outcome) return;
    if (outcome.swallowedCancel) cancelled.delete(p.gameId);
    if (outcome.notification) {
      const { tk, arg } = outcome.notification;
      feedback.notify('done', tk, feedback.notifySetting('nGameUpd'), arg);
    }
    if (outcome.error) feedback.setInstallError(outcome.error);
  }

  return { request, install, onInstallProgress, ...downloadControls(deps, cancelled) };
}

export type Installer = ReturnType<typeof createInstaller>;
