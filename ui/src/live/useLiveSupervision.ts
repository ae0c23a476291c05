// The main window's LIVE supervision: keeps the event bridge alive while signed in,
// attaches the account's TikTok LIVE key, polls the LIVE status and offers the
// reconnect action. Its state lives in the window store's `live` part; nothing here is
// stored on disk.
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { createWindowStore, useStoreSelector } from '../shared/store';
import type { PartStore } from '../shared/windowParts';
import type { Translate } from '../i18n/translator';
import { useTranslator } from '../i18n/TranslatorContext';
import { THEME } from '../theme/theme';
import { SHELL_LIVE_DEPS } from './bridge';
import { initialLivePart, type LivePart } from './livePart';
import { liveStateOf, type LiveState, type LiveStatusFields } from './logic/liveStatus';
import {
  attachAccount,
  createSimulatorUpgrade,
  keepAliveTick,
  restartLive as runRestartLive,
  type RestartOutcome,
} from './logic/supervision';
import type { LiveDeps } from './liveDeps';

export type { LiveDeps };

export const KEEP_ALIVE_MS = 15_000;
export const STATUS_REFRESH_MS = 10_000;

/** The toast of the page: message, icon name and colour. */
export type Flash = (msg: string, icon?: string, color?: string) => void;

/** The effects the supervision uses; the defaults are the shell's commands and the backend. */

export interface LiveSupervisionOptions {
  session: { sessionToken?: string | null } | null;
  settings: { autoBridge: boolean };
  /** The guided repair's finished flag; every change attaches the account again. */
  repairFinished: boolean;
  flash: Flash;
  /** The effects; the shell's commands and the backend by default. */
  deps?: LiveDeps;
}

/** The LIVE services' actions, the same object while the session and effects stay. */
export interface LiveActions {
  setLive: (state: LiveState) => void;
  refreshLiveStatus: () => Promise<LiveStatusFields | null>;
  restartLive: () => Promise<RestartOutcome>;
  setLiveOpen: (open: boolean | ((open: boolean) => boolean)) => void;
}

/** The LIVE part with the actions, for a component that keeps the supervision itself. */
export type LiveSupervision = LivePart & LiveActions;

const ignore = () => undefined;

/** The supervision over a store of its own, read whole (for a component outside the window). */
export function useLiveSupervision(options: LiveSupervisionOptions): LiveSupervision {
  const [part] = useState(() => createWindowStore(initialLivePart()));
  const actions = useLiveServices(part, options);
  const state = useStoreSelector(part, (s) => s);
  return useMemo(() => ({ ...state, ...actions }), [state, actions]);
}

/** The changes of the LIVE state and of the side panel's open flag. */
function livePartActions(part: PartStore<LivePart>): Pick<LiveActions, 'setLive' | 'setLiveOpen'> {
  return {
    setLive: (live) => part.update((s) => (s.live === live ? s : { ...s, live })),
    setLiveOpen: (open) =>
      part.update((s) => {
        const liveOpen = typeof open === 'function' ? open(s.liveOpen) : open;
        return liveOpen === s.liveOpen ? s : { ...s, liveOpen };
      }),
  };
}

/** Starts the bridge once and checks it every 15 s while `on`. */
function useKeepAlive(on: boolean, current: { readonly current: { deps: LiveDeps } }) {
  useEffect(() => {
    if (!on) return;
    void current.current.deps.ensureBridge().catch(ignore);
    const timer = setInterval(() => {
      const { deps: d } = current.current;
      void keepAliveTick({ bridgeRunning: d.bridgeRunning, ensureBridge: d.ensureBridge });
    }, KEEP_ALIVE_MS);
    return () => clearInterval(timer);
  }, [on, current]);
}

/** What timers and late answers read: the values of the latest render. */
type CurrentValues = { readonly current: { token: string | null; deps: LiveDeps; flash: Flash; t: Translate } };

type SimulatorUpgrade = ReturnType<typeof createSimulatorUpgrade>;

/** The LIVE status read into the part at start and every 10 s; answers the read for a refresh asked for. */
function useStatusRefresh(part: PartStore<LivePart>, current: CurrentValues, upgrade: SimulatorUpgrade) {
  const refreshLiveStatus = useCallback(async () => {
    let status: LiveStatusFields | null;
    try {
      status = await current.current.deps.queryLiveStatus();
    } catch {
      status = null;
    }
    // The same status again keeps the held one, so a quiet bridge redraws nothing.
    part.update((s) => {
      const liveStatus = JSON.stringify(s.liveStatus) === JSON.stringify(status) ? s.liveStatus : status;
      const live = liveStateOf(status);
      return liveStatus === s.liveStatus && live === s.live ? s : { ...s, liveStatus, live };
    });
    void upgrade(status);
    return status;
  }, [upgrade, part, current]);

  // Status refresh: at start and every 10 s.
  useEffect(() => {
    void refreshLiveStatus();
    const timer = setInterval(() => void refreshLiveStatus(), STATUS_REFRESH_MS);
    return () => clearInterval(timer);
  }, [refreshLiveStatus]);
  return refreshLiveStatus;
}

/** Attaches the account's LIVE key on every token change and every change of the repair's flag, whatever autoBridge says. */
function useAccountAttachment(token: string | null, repairFinished: boolean, upgrade: SimulatorUpgrade, current: CurrentValues) {
  useEffect(() => {
    if (!token) return;
    const { deps: d } = current.current;
    upgrade.attached();
    void attachAccount(token, {
      getLiveKey: d.getLiveKey,
      restart: d.restartBridge,
      onNeedTikTok: () => current.current.flash(current.current.t('liveNeedTikTok'), 'person_add', THEME.warn),
    });
  }, [token, repairFinished, upgrade, current]);
}

/** The supervision's effects and actions over the `live` part; reads none of it. */
export function useLiveServices(
  part: PartStore<LivePart>,
  { session, settings, repairFinished, flash, deps = SHELL_LIVE_DEPS }: LiveSupervisionOptions,
): LiveActions {
  const t = useTranslator();
  const { setLive, setLiveOpen } = useMemo(() => livePartActions(part), [part]);

  const token = session?.sessionToken || null;
  const signedIn = session !== null;
  // Timers and late answers read the current values, not the ones of their render.
  const current = useRef({ token, deps, flash, t });
  current.current = { token, deps, flash, t };
  const readToken = useCallback(() => current.current.token, []);

  const upgrade = useMemo(
    () =>
      createSimulatorUpgrade({
        now: () => current.current.deps.now(),
        readToken,
        getLiveKey: (tk) => current.current.deps.getLiveKey(tk),
        restart: (account) => current.current.deps.restartBridge(account),
      }),
    [readToken],
  );

  const refreshLiveStatus = useStatusRefresh(part, current, upgrade);

  // Keep-alive: only while signed in with autoBridge on; stopping it stops nothing natively.
  useKeepAlive(signedIn && settings.autoBridge, current);

  useAccountAttachment(token, repairFinished, upgrade, current);

  const restartLive = useCallback(
    () =>
      runRestartLive({
        readToken,
        getLiveKey: (tk) => current.current.deps.getLiveKey(tk),
        restart: (account) => current.current.deps.restartBridge(account),
        sleep: (ms) => current.current.deps.sleep(ms),
        refresh: refreshLiveStatus,
      }),
    [readToken, refreshLiveStatus],
  );

  return useMemo(
    () => ({ setLive, refreshLiveStatus, restartLive, setLiveOpen }),
    [setLive, refreshLiveStatus, restartLive, setLiveOpen],
  );
}
