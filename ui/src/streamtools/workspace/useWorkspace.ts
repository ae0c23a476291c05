// The workspace's connection to the bridge: loading, the state poll, the one editable copy
// of the configuration and its delayed save.
import { useCallback, useEffect, useRef, useState } from 'react';
import { useTranslator } from '../../i18n/TranslatorContext';
import {
  bridgeHandshake,
  errorText,
  loadNetwork,
  loadOverlayConfig,
  loadOverlayState,
  saveOverlayConfig,
  type NetworkInfo,
  type OverlayState,
} from '../bridge';
import type { OverlayConfig } from '../config';
import { detachMedia } from '../media/logic/library';
import { blockedToSave } from './logic/blockedSpeakers';
import { saveErrorText } from './logic/saveError';

export type WorkspacePhase = 'connecting' | 'ready' | 'offline';
export type SaveState = 'idle' | 'saving' | 'saved';

export const SAVE_DELAY_MS = 500;
export const SAVED_SHOWN_MS = 1_600;
export const STATE_POLL_MS = 4_000;
export const POLL_FAILURES_OFFLINE = 3;

export interface WorkspaceConnection {
  phase: WorkspacePhase;
  config: OverlayConfig | null;
  sceneUrl: string;
  directSceneUrl: string;
  network: NetworkInfo | null;
  saveState: SaveState;
  clients: number;
  totals: OverlayState['totals'] | null;
  startedAt: number | null;
  resumed: OverlayState['resumed'];
  selectedWidgetId: string | null;
  setSelectedWidgetId(id: string | null): void;
  /** Replaces the copy and saves it 500 ms after the last of a burst of edits. */
  editConfig(next: OverlayConfig): void;
  /** Loads again from the handshake on (the offline view's "Try again"). */
  load(): Promise<void>;
  /**
   * Reads the configuration again after the bridge changed its media list; with the id of a
   * removed item, references to it are cleaned and that is saved.
   */
  reloadConfig(removedId?: string): void;
}

/**
 * `flash` shows a toast. While the workspace lives it loads once, polls the state every
 * 4 s while ready, and saves edits; when it goes, a pending edit is saved at once.
 */
export function useWorkspace(flash: (message: string) => void): WorkspaceConnection {
  const t = useTranslator();
  const [phase, setPhase] = useState<WorkspacePhase>('connecting');
  const [config, setConfig] = useState<OverlayConfig | null>(null);
  const [sceneUrl, setSceneUrl] = useState('');
  const [directSceneUrl, setDirectSceneUrl] = useState('');
  const [network, setNetwork] = useState<NetworkInfo | null>(null);
  const [saveState, setSaveState] = useState<SaveState>('idle');
  const [poll, setPoll] = useState<Pick<WorkspaceConnection, 'clients' | 'totals' | 'startedAt' | 'resumed'>>({
    clients: 0, totals: null, startedAt: null, resumed: null,
  });
  const [selectedWidgetId, setSelectedWidgetId] = useState<string | null>(null);

  const live = useRef(true);
  const loadRun = useRef(0);
  const pending = useRef<OverlayConfig | null>(null);
  const saveTimer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const savedTimer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const saveRun = useRef(0);
  // What the copy was loaded from: whether the check replaced it, and its blocked speakers.
  const replaced = useRef(false);
  const loadedBlocked = useRef<string[]>([]);
  const translate = useRef(t);
  translate.current = t;
  const toast = useRef(flash);
  toast.current = flash;

  const load = useCallback(async () => {
    const run = ++loadRun.current;
    const current = () => live.current && run === loadRun.current;
    setPhase('connecting');
    try {
      await bridgeHandshake();
      const answer = await loadOverlayConfig();
      if (!current()) return;
      replaced.current = answer.configReplaced;
      loadedBlocked.current = [...answer.config.tts.blockedUserIds];
      setConfig(answer.config);
      setSceneUrl(answer.sceneUrl ?? '');
      setDirectSceneUrl(answer.directSceneUrl ?? '');
      loadNetwork().then(
        (info) => current() && setNetwork(info),
        () => {},
      );
      setSelectedWidgetId((selected) => selected ?? answer.config.scenes[0]?.widgets[0]?.id ?? null);
      setPhase('ready');
    } catch {
      if (current()) setPhase('offline');
    }
  }, []);

  /** Sends one record: the stored blocked speakers are read first, so none is lost. */
  const send = useCallback(async (record: OverlayConfig) => {
    const run = ++saveRun.current;
    const tr = translate.current;
    if (savedTimer.current) clearTimeout(savedTimer.current);
    if (live.current) setSaveState('saving');
    try {
      if (replaced.current) throw new Error(tr('wsReplacedNotSaved'));
      const stored = await loadOverlayConfig();
      const blocked = stored.configReplaced
        ? record.tts.blockedUserIds
        : blockedToSave(stored.config.tts.blockedUserIds, loadedBlocked.current, record.tts.blockedUserIds);
      // The media list is the bridge's own: the newest one read goes out, never the copy's.
      const media = stored.configReplaced ? record.media : stored.config.media;
      const outgoing = { ...record, media, tts: { ...record.tts, blockedUserIds: blocked } };
      const answer = await saveOverlayConfig(outgoing);
      loadedBlocked.current = blocked;
      if (!live.current) return;
      setSceneUrl(answer.sceneUrl ?? '');
      setDirectSceneUrl(answer.directSceneUrl ?? '');
      if (answer.network) setNetwork(answer.network);
      // The copy goes on as it is, except that it now holds the speakers blocked elsewhere.
      setConfig((copy) =>
        copy && copy.tts.blockedUserIds === record.tts.blockedUserIds ? { ...copy, tts: { ...copy.tts, blockedUserIds: blocked } } : copy,
      );
      setSaveState('saved');
      savedTimer.current = setTimeout(() => {
        if (live.current && run === saveRun.current) setSaveState('idle');
      }, SAVED_SHOWN_MS);
    } catch (failure) {
      if (!live.current) return;
      setSaveState('idle');
      const text = saveErrorText(errorText(tr, failure), record.actions, {
        outOfRange: tr('wsRuleOutOfRange'),
        thisRule: tr('wsThisRule'),
      });
      toast.current(tr('wsCouldNotSave', { e: text }));
    }
  }, []);

  const flush = useCallback(() => {
    if (saveTimer.current) clearTimeout(saveTimer.current);
    saveTimer.current = null;
    const record = pending.current;
    pending.current = null;
    if (record) void send(record);
  }, [send]);

  const editConfig = useCallback(
    (next: OverlayConfig) => {
      setConfig(next);
      pending.current = next;
      if (saveTimer.current) clearTimeout(saveTimer.current);
      saveTimer.current = setTimeout(flush, SAVE_DELAY_MS);
    },
    [flush],
  );

  const reloadConfig = useCallback(
    (removedId?: string) => {
      loadOverlayConfig().then(
        (answer) => {
          if (!live.current || answer.configReplaced) return;
          // A pending edit stays, with the bridge's new media list in it.
          const base = pending.current ? { ...pending.current, media: answer.config.media } : answer.config;
          const { config: next, changed } = removedId ? detachMedia(base, removedId) : { config: base, changed: false };
          if (changed) editConfig(next);
          else {
            if (pending.current) pending.current = next;
            setConfig(next);
          }
        },
        () => {},
      );
    },
    [editConfig],
  );

  // Open: load; leave: stop the timers and save what is pending.
  useEffect(() => {
    live.current = true;
    void load();
    window.addEventListener('beforeunload', flush);
    return () => {
      window.removeEventListener('beforeunload', flush);
      flush();
      live.current = false;
      if (savedTimer.current) clearTimeout(savedTimer.current);
    };
  }, [load, flush]);

  // The state poll, at once and every 4 s while ready; the third failure in a row is offline.
  useEffect(() => {
    if (phase !== 'ready') return;
    let stopped = false;
    let failures = 0;
    const tick = () => {
      loadOverlayState().then(
        (state) => {
          if (stopped) return;
          failures = 0;
          setPoll({ clients: state.clients, totals: state.totals ?? null, startedAt: state.startedAt ?? null, resumed: state.resumed ?? null });
        },
        () => {
          if (stopped) return;
          failures += 1;
          if (failures >= POLL_FAILURES_OFFLINE) {
            setPoll((p) => ({ ...p, clients: 0 }));
            setPhase('offline');
          }
        },
      );
    };
    tick();
    const timer = setInterval(tick, STATE_POLL_MS);
    return () => {
      stopped = true;
      clearInterval(timer);
    };
  }, [phase]);

  return {
    phase, config, sceneUrl, directSceneUrl, network, saveState, ...poll, selectedWidgetId, setSelectedWidgetId, editConfig, load, reloadConfig,
  };
}
