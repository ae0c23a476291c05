// The launcher-update page state: the update's status, the start gate, and the
// operations that move them. Notifications go through the notify passed in.
import { failureText, type UpdateClient, type UpdateInfo } from './updateClient';

export type UpdateStatus = 'idle' | 'checking' | 'available' | 'none' | 'downloading' | 'ready' | 'error';

export interface UpdateState {
  status: UpdateStatus;
  info: UpdateInfo | null;
  /** 0..100 */
  pct: number;
  error: string | null;
  /** Bytes of the running download, while its total is known. */
  received?: number;
  total?: number;
}

export type GateState = 'checking' | 'offline' | 'required' | 'ready';

export interface UpdatePageState {
  update: UpdateState;
  gate: GateState;
}

export const INITIAL_UPDATE_STATE: UpdatePageState = {
  update: { status: 'idle', info: null, pct: 0, error: null },
  gate: 'checking',
};

/** Raises a notification of the centre: kind, text key, whether its setting allows it, and its argument. */
export type Notify = (kind: 'update', tk: 'launcherUpdate' | 'restartSoon', enabled: boolean, arg?: string) => void;

export interface UpdateControllerDeps {
  client: UpdateClient;
  notify: Notify;
  /** The settings that allow the two notifications, read when each is raised. */
  settings: () => { nLauncher: boolean; notifyRestart: boolean };
}

/** The four launch refusals of the check before a game starts (English in every language). */
export const PLAY_REFUSALS = {
  offline:
    "Can't reach Zolvex right now. The launcher needs to be online to start a game — check your connection and try again.",
  ready: 'Zolvex {version} is ready. Restart to finish updating, then you can play.',
  downloading: 'Zolvex {version} is still downloading — this takes a moment.',
  required: 'Zolvex {version} is required before you can play. Downloading it now — this takes a moment.',
} as const;

export type PlayCheck = { go: true } | { go: false; message: string };

const refusal = (text: string, version: string): PlayCheck => ({ go: false, message: text.split('{version}').join(version) });

/** The download's share in per cent; 0 while the total is unknown. */
export const percentOf = (received: number, total: number) => (total > 0 ? Math.min(100, (received / total) * 100) : 0);

/** The page state and its listeners. */
function createStateHolder() {
  let state: UpdatePageState = INITIAL_UPDATE_STATE;
  const listeners = new Set<() => void>();
  const set = (next: UpdatePageState) => {
    state = next;
    listeners.forEach((listener) => listener());
  };
  return {
    getState: () => state,
    subscribe: (listener: () => void) => {
      listeners.add(listener);
      return () => void listeners.delete(listener);
    },
    setUpdate: (change: Partial<UpdateState>) => set({ ...state, update: { ...state.update, ...change } }),
    setGate: (gate: GateState) => set({ ...state, gate }),
  };
}

type StateHolder = ReturnType<typeof createStateHolder>;

/** Downloading the update and restarting into it. */
function installSteps({ client, notify, settings }: UpdateControllerDeps, { setUpdate }: StateHolder) {
  async function applyUpdate(version: string): Promise<boolean> {
    if (client.isBusy()) return false;
    if (version === client.readyVersion()) {
      setUpdate({ status: 'ready', pct: 100 });
      return true;
    }
    client.setBusy(true);
    setUpdate({ status: 'downloading', pct: 0, error: null });
    try {
      const done = await client.downloadUpdate((report) =>
        setUpdate({
          pct: percentOf(report.received, report.total),
          received: report.received,
          total: report.total,
          status: report.stage === 'ready' ? 'ready' : 'downloading',
        }),
      );
      if (!done) throw new Error('');
      setUpdate({ status: 'ready', pct: 100 });
      client.setReadyVersion(version);
      return true;
    } catch (error) {
      setUpdate({ status: 'error', error: failureText(error) || null });
      return false;
    } finally {
      client.setBusy(false);
    }
  }

  async function restartIntoUpdate(): Promise<void> {
    notify('update', 'restartSoon', settings().notifyRestart);
    try {
      await client.installUpdate();
    } catch (error) {
      setUpdate({ status: 'error', error: failureText(error) || null });
    }
  }

  return { applyUpdate, restartIntoUpdate };
}

/** The checks: the one asked for, the start gate's and the one before a game starts. */
function checkSteps(
  client: UpdateClient,
  { setUpdate, setGate }: StateHolder,
  announce: (version: string) => void,
  applyUpdate: (version: string) => Promise<boolean>,
) {
  async function checkUpdate({ download = true, auto = false }: { download?: boolean; auto?: boolean } = {}) {
    setUpdate({ status: 'checking', error: null });
    let info: UpdateInfo | null;
    try {
      info = await client.checkForUpdate();
    } catch (error) {
      setUpdate({ status: 'error', error: failureText(error) || 'Update check failed.' });
      if (!auto) throw error;
      return null;
    }
    if (!info) {
      setUpdate({ status: 'none', info: null });
      return null;
    }
    setUpdate({ status: 'available', info, pct: 0 });
    announce(info.version);
    if (download) void applyUpdate(info.version);
    return info;
  }

  async function retryGate(): Promise<void> {
    setGate('checking');
    let info: UpdateInfo | null;
    try {
      info = await client.checkForUpdate();
    } catch {
      setGate('offline');
      setUpdate({ status: 'error', error: null });
      return;
    }
    if (!info) {
      setUpdate({ status: 'none' });
      setGate('ready');
      return;
    }
    setUpdate({ status: 'available', info });
    setGate('required');
    announce(info.version);
    void applyUpdate(info.version);
  }

  /** The update check before a game starts: go on, or the refusal to show. */
  async function checkBeforePlay(): Promise<PlayCheck> {
    let info: UpdateInfo | null;
    try {
      info = await client.checkForUpdate();
    } catch {
      return { go: false, message: PLAY_REFUSALS.offline };
    }
    if (!info) return { go: true };
    if (info.version === client.readyVersion()) {
      setUpdate({ status: 'ready', pct: 100 });
      return refusal(PLAY_REFUSALS.ready, info.version);
    }
    if (client.isBusy()) {
      setUpdate({ info });
      return refusal(PLAY_REFUSALS.downloading, info.version);
    }
    setUpdate({ status: 'available', info });
    void applyUpdate(info.version);
    return refusal(PLAY_REFUSALS.required, info.version);
  }

  return { checkUpdate, retryGate, checkBeforePlay };
}

export function createUpdateController(deps: UpdateControllerDeps) {
  const holder = createStateHolder();
  const announce = (version: string) => deps.notify('update', 'launcherUpdate', deps.settings().nLauncher, version);
  const { applyUpdate, restartIntoUpdate } = installSteps(deps, holder);
  return {
    getState: holder.getState,
    subscribe: holder.subscribe,
    applyUpdate,
    restartIntoUpdate,
    ...checkSteps(deps.client, holder, announce, applyUpdate),
  };
}

export type UpdateController = ReturnType<typeof createUpdateController>;
