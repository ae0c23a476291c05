// The page's side of a launcher update: what is offered, its download and its
// installation. The shell's updater, the native commands and the release
// information are passed in; the client remembers the offer for the page's lifetime.
import type { ReleaseInfo } from './releaseInfo';

/** The shell updater's download events. */
export type UpdaterEvent =
  | { event: 'Started'; data: { contentLength?: number } }
  | { event: 'Progress'; data: { chunkLength: number } }
  | { event: 'Finished' };

/** The shell updater's handle of one offered release. */
export interface UpdaterHandle {
  version: string;
  body: string;
  date: string;
  download(onEvent?: (event: UpdaterEvent) => void): Promise<void>;
  install(): Promise<void>;
}

/** One offered launcher release. */
export interface UpdateInfo {
  version: string;
  notes: string;
  date: string;
  size: number;
  /** Kept, but every offered release is treated as required. */
  mandatory: boolean;
}

export interface DownloadReport {
  stage: 'downloading' | 'ready';
  received: number;
  total: number;
}

export interface UpdateClientDeps {
  isDesktop: () => boolean;
  /** The offered release, null when none is newer; rejects when the feed cannot be reached. */
  check: () => Promise<UpdaterHandle | null>;
  fetchReleaseInfo: (version: string) => Promise<ReleaseInfo>;
  downloadNative: (url: string, size: number, signature: string) => Promise<void>;
  updateReady: () => Promise<boolean | null>;
  installNative: () => Promise<void>;
  stopBridge: () => Promise<void>;
  relaunch: () => Promise<void>;
  onUpdateProgress: (callback: (progress: { received: number; total: number }) => void) => () => void;
}

interface Offer {
  info: UpdateInfo;
  release: ReleaseInfo;
  handle: UpdaterHandle;
}

export const INSTALL_ERRORS = {
  notDesktop: 'Updates only work in the desktop app.',
  noLongerOffered: 'That update is no longer offered. Check again.',
  notPrepared: 'The update could not be prepared. Check again.',
} as const;

/** The text of a failure: a rejected command's sentence or an error's message; empty when it has none. */
export function failureText(error: unknown): string {
  if (typeof error === 'string') return error;
  if (error instanceof Error) return error.message;
  return '';
}

/** The verified download through the native command; false when it did not end ready. */
async function downloadNatively(deps: UpdateClientDeps, current: Offer, onProgress: (report: DownloadReport) => void): Promise<boolean> {
  const { url, size, signature } = current.release;
  let received = 0;
  let total = size;
  const unlisten = deps.onUpdateProgress((progress) => {
    received = progress.received;
    if (progress.total !== 0) total = progress.total;
    onProgress({ stage: 'downloading', received, total });
  });
  try {
    await deps.downloadNative(url, size, signature);
    if ((await deps.updateReady()) !== true) return false;
    onProgress({ stage: 'ready', received: total, total });
    return true;
  } catch {
    return false;
  } finally {
    unlisten();
  }
}

/** The download through the updater's own handle, its progress counted from its events. */
async function downloadThroughHandle(handle: UpdaterHandle, onProgress: (report: DownloadReport) => void): Promise<void> {
  let received = 0;
  let total = 0;
  await handle.download((event) => {
    if (event.event === 'Started') {
      total = event.data.contentLength ?? 0;
      received = 0;
    } else if (event.event === 'Progress') {
      received += event.data.chunkLength;
    }
    onProgress({ stage: 'downloading', received, total });
  });
  onProgress({ stage: 'ready', received: total, total });
}

export type UpdateClient = ReturnType<typeof createUpdateClient>;

export function createUpdateClient(deps: UpdateClientDeps) {
  let offer: Offer | null = null;
  let busy = false;
  let readyVersion: string | null = null;

  async function checkForUpdate(): Promise<UpdateInfo | null> {
    if (!deps.isDesktop()) return null;
    const handle = await deps.check();
    if (!handle) {
      offer = null;
      return null;
    }
    const release = await deps.fetchReleaseInfo(handle.version);
    const info: UpdateInfo = {
      version: handle.version,
      notes: handle.body ?? '',
      date: handle.date ?? '',
      size: release.size,
      mandatory: release.mandatory,
    };
    offer = { info, release, handle };
    return info;
  }

  async function downloadUpdate(onProgress: (report: DownloadReport) => void): Promise<boolean> {
    if (!deps.isDesktop()) return false;
    if (!offer) await checkForUpdate();
    const current = offer;
    if (!current) return false;
    if (current.release.url && current.release.signature && (await downloadNatively(deps, current, onProgress))) return true;
    await downloadThroughHandle(current.handle, onProgress);
    return true;
  }

  async function installUpdate(): Promise<void> {
    if (!deps.isDesktop()) throw new Error(INSTALL_ERRORS.notDesktop);
    if (!offer) {
      if (!(await checkForUpdate())) throw new Error(INSTALL_ERRORS.noLongerOffered);
      if (!(await downloadUpdate(() => {}))) throw new Error(INSTALL_ERRORS.notPrepared);
    }
    const current = offer!;
    await deps.stopBridge();
    if ((await deps.updateReady()) === true) {
      await deps.installNative();
      offer = null;
      return;
    }
    await current.handle.install();
    offer = null;
    await deps.relaunch();
  }

  return {
    checkForUpdate,
    downloadUpdate,
    installUpdate,
    /** The remembered offer's release, or null. */
    offered: (): UpdateInfo | null => offer?.info ?? null,
    isBusy: () => busy,
    setBusy: (value: boolean) => void (busy = value),
    readyVersion: () => readyVersion,
    setReadyVersion: (version: string | null) => void (readyVersion = version),
  };
}
