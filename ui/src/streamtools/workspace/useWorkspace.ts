// The workspace's connection to the bridge: loading, the state poll, and the stream-tools
// configuration as the window's saved record (see shared/savedRecord).
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { useTranslator } from '../../i18n/TranslatorContext';
import type { SaveState as RecordSaveState } from '../../shared/savedRecord';
import { useSavedRecord } from '../../shared/useSavedRecord';
import {
  bridgeHandshake,
  CONFIG_SAVE_DELAY_MS,
  errorText,
  loadNetwork,
  loadOverlayState,
  onConfigAnswer,
  overlayConfigRecord,
  StoredRecordReplaced,
  type NetworkInfo,
  type OverlayState,
} from '../bridge';
import type { OverlayConfig } from '../config';
import { detachMedia } from '../media/logic/library';
import { saveErrorText } from './logic/saveError';

export type WorkspacePhase = 'connecting' | 'ready' | 'offline';
export type SaveState = 'idle' | 'saving' | 'saved' | 'failed';

export const STATE_POLL_MS = 4_000;
export const POLL_FAILURES_OFFLINE = 3;

export interface WorkspaceConnection {
  phase: WorkspacePhase;
  config: OverlayConfig | null;
  sceneUrl: string;
  directSceneUrl: string;
  network: NetworkInfo | null;
  saveState: SaveState;
  /** Writes the pending edits now (the header's "Try again" of a failed save). */
  retrySave(): void;
  clients: number;
  totals: OverlayState['totals'] | null;
  startedAt: number | null;
  resumed: OverlayState['resumed'];
  selectedWidgetId: string | null;
  setSelectedWidgetId(id: string | null): void;
  /** An edited copy of the configuration: its changes are saved 500 ms after the last of a burst. */
  editConfig(next: OverlayConfig): void;
  /** Loads again from the handshake on (the offline view's "Try again"); pending edits stay. */
  load(): Promise<void>;
  /**
   * Reads the configuration again after the bridge changed its media list; with the id of a
   * removed item, references to it are cleaned and that is saved.
   */
  reloadConfig(removedId?: string): void;
}

const shownState = (state: RecordSaveState): SaveState =>
  state.kind === 'waiting' ? 'idle' : state.kind;

/**
 * `flash` shows a toast. While the workspace lives it loads once, polls the state every
 * 4 s while ready, and saves edits; when it goes, pending edits are written at once.
 */
export function useWorkspace(flash: (message: string) => void): WorkspaceConnection {
  const t = useTranslator();
  const record = useMemo(() => overlayConfigRecord(CONFIG_SAVE_DELAY_MS), []);
  const saved = useSavedRecord(record);
  const [phase, setPhase] = useState<WorkspacePhase>('connecting');
  const [sceneUrl, setSceneUrl] = useState('');
  const [directSceneUrl, setDirectSceneUrl] = useState('');
  const [network, setNetwork] = useState<NetworkInfo | null>(null);
  const [poll, setPoll] = useState<Pick<WorkspaceConnection, 'clients' | 'totals' | 'startedAt' | 'resumed'>>({
    clients: 0, totals: null, startedAt: null, resumed: null,
  });
  const [selectedWidgetId, setSelectedWidgetId] = useState<string | null>(null);

  const live = useRef(true);
  const loadRun = useRef(0);
  const replaced = useRef(false);

  // Every answer of the configuration brings the scene links (and, from a save, the network).
  useEffect(
    () =>
      onConfigAnswer((answer) => {
        replaced.current = answer.configReplaced;
        setSceneUrl(answer.sceneUrl ?? '');
        setDirectSceneUrl(answer.directSceneUrl ?? '');
        if (answer.network) setNetwork(answer.network);
      }),
    [],
  );

  const load = useCallback(async () => {
    const run = ++loadRun.current;
    const current = () => live.current && run === loadRun.current;
    setPhase('connecting');
    try {
      await bridgeHandshake();
      const config = await record.load();
      if (!current()) return;
      loadNetwork().then(
        (info) => current() && setNetwork(info),
        () => {},
      );
      setSelectedWidgetId((selected) => selected ?? config.scenes[0]?.widgets[0]?.id ?? null);
      setPhase('ready');
    } catch {
      if (current()) setPhase('offline');
    }
  }, [record]);

  const editConfig = useCallback((next: OverlayConfig) => record.editTo(next), [record]);
  const retrySave = useCallback(() => record.retry(), [record]);

  const reloadConfig = useCallback(
    (removedId?: string) => {
      record.load().then(
        () => {
          if (!live.current || replaced.current || !removedId) return;
          const view = record.snapshot().view;
          if (!view) return;
          const { config: next, changed } = detachMedia(view, removedId);
          if (changed) record.editTo(next);
        },
        () => {},
      );
    },
    [record],
  );

  // A save that fails is told once, when it starts failing; it stays pending and is retried.
  const failure = saved.state.kind === 'failed' ? saved.state.reason : null;
  const view = saved.view;
  const told = useRef<unknown>(null);
  useEffect(() => {
    if (failure === null) {
      told.current = null;
      return;
    }
    if (told.current !== null) return;
    told.current = failure;
    const text = failure instanceof StoredRecordReplaced
      ? t('wsReplacedNotSaved')
      : saveErrorText(errorText(t, failure), view?.actions ?? [], { outOfRange: t('wsRuleOutOfRange'), thisRule: t('wsThisRule') });
    flash(t('wsCouldNotSave', { e: text }));
  }, [failure, view, t, flash]);

  // A change the check refuses is not written; it is told here unless its field showed it.
  useEffect(() => {
    if (saved.refused.length === 0) return;
    for (const refusal of saved.refused) {
      const text = saveErrorText(refusal.reason, view?.actions ?? [], { outOfRange: t('wsRuleOutOfRange'), thisRule: t('wsThisRule') });
      flash(t('wsCouldNotSave', { e: text }));
    }
    record.clearRefused();
  }, [saved.refused, view, record, t, flash]);

  // Open: load.
  useEffect(() => {
    live.current = true;
    void load();
    return () => {
      live.current = false;
    };
  }, [load]);

  // The state poll, at once and every 4 s while ready; the third failure in a row is offline.
  // An answer says the bridge is back: a failed save goes out again at once.
  useEffect(() => {
    if (phase !== 'ready') return;
    let stopped = false;
    let failures = 0;
    const tick = () => {
      loadOverlayState().then(
        (state) => {
          if (stopped) return;
          failures = 0;
          record.peerBack();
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
  }, [phase, record]);

  return {
    phase, config: saved.view, sceneUrl, directSceneUrl, network, saveState: shownState(saved.state), retrySave, ...poll,
    selectedWidgetId, setSelectedWidgetId, editConfig, load, reloadConfig,
  };
}
