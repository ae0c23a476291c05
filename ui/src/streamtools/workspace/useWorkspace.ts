// The workspace's connection to the bridge: loading, the state poll, and the stream-tools
// configuration as the window's saved record (see shared/savedRecord), all kept in the window
// store's tools part.
import { useCallback, useEffect, useMemo, useRef } from 'react';
import type { SavedRecord, SaveState as RecordSaveState } from '../../shared/savedRecord';
import { useStoreSelector } from '../../shared/store';
import type { PartStore } from '../../shared/windowParts';
import {
  bridgeHandshake,
  CONFIG_SAVE_DELAY_MS,
  loadNetwork,
  loadOverlayState,
  onConfigAnswer,
  overlayConfigRecord,
  saveOverlayConfig,
  type OverlayState,
} from '../bridge';
import type { OverlayConfig } from '../config';
import type { ToolsActions } from '../screenKit/toolsActions';
import type { SaveState, ToolsPart } from '../screenKit/toolsPart';
import { detachMedia } from '../media/logic/library';
import { alikePoll } from './logic/pollChange';
import { offlineRetryDelay, offlineWhy } from './logic/offlineRetry';

export type { SaveState, WorkspacePhase } from '../screenKit/toolsPart';

export const STATE_POLL_MS = 4_000;
export const POLL_FAILURES_OFFLINE = 3;

export interface WorkspaceConnection extends Pick<ToolsActions, 'editConfig' | 'retrySave' | 'load' | 'reloadConfig' | 'startFresh'> {
  /** The configuration's saved record (its failures are told by SaveToasts). */
  record: SavedRecord<OverlayConfig>;
}

const shownState = (state: RecordSaveState): SaveState =>
  state.kind === 'waiting' ? 'idle' : state.kind;

type Poll = Pick<ToolsPart, 'clients' | 'totals' | 'startedAt' | 'resumed'>;

/** Part `tools` changed by `change`, the same part when nothing it names differs. */
function changePart(part: PartStore<ToolsPart>, change: Partial<ToolsPart>) {
  part.update((p) => ((Object.keys(change) as (keyof ToolsPart)[]).every((key) => Object.is(p[key], change[key])) ? p : { ...p, ...change }));
}

/**
 * While the workspace lives it loads once, polls the state every
 * 4 s while ready, and saves edits; when it goes, pending edits are written at once. What it
 * learns goes into `part`; it answers the actions on the configuration.
 */
export function useWorkspace(part: PartStore<ToolsPart>): WorkspaceConnection {
  const record = useMemo(() => overlayConfigRecord(CONFIG_SAVE_DELAY_MS), []);

  const live = useRef(true);
  const loadRun = useRef(0);
  const replaced = useRef(false);

  // The configuration and its save state go into the part as the record changes, in the same
  // turn (a field being typed into shows its new text at once).
  useEffect(() => {
    const mirror = () => {
      const snapshot = record.snapshot();
      changePart(part, { config: snapshot.view, saveState: shownState(snapshot.state) });
    };
    mirror();
    const unsubscribe = record.subscribe(mirror);
    return () => {
      unsubscribe();
      void record.flush();
    };
  }, [record, part]);

  // Every answer of the configuration brings the scene links (and, from a save, the network).
  useEffect(
    () =>
      onConfigAnswer((answer) => {
        replaced.current = answer.configReplaced;
        changePart(part, {
          storedRefused: answer.configReplaced ? answer.refusedAt : null,
          sceneUrl: answer.sceneUrl ?? '',
          directSceneUrl: answer.directSceneUrl ?? '',
          ...(answer.network ? { network: answer.network } : {}),
        });
      }),
    [part],
  );

  // One load from the handshake on. A quiet one (the offline view's own retries) leaves the
  // offline view up while it runs; it answers whether the workspace is ready.
  const attempt = useCallback(
    async (quiet: boolean) => {
      const run = ++loadRun.current;
      const current = () => live.current && run === loadRun.current;
      if (!quiet) changePart(part, { phase: 'connecting' });
      try {
        await bridgeHandshake();
        const config = await record.load();
        if (!current()) return false;
        loadNetwork().then(
          (network) => current() && changePart(part, { network }),
          () => {},
        );
        changePart(part, {
          selectedWidgetId: part.get().selectedWidgetId ?? config.scenes[0]?.widgets[0]?.id ?? null,
          phase: 'ready',
          offlineWhy: null,
        });
        return true;
      } catch (failure) {
        if (current()) changePart(part, { phase: 'offline', offlineWhy: offlineWhy(failure) });
        return false;
      }
    },
    [record, part],
  );
  const load = useCallback(async () => void (await attempt(false)), [attempt]);

  // The one write that goes over a refused stored record: the streamer asked for a fresh setup.
  const startFresh = useCallback(async () => {
    const fresh = record.snapshot().view;
    if (!fresh) return;
    await saveOverlayConfig(fresh);
    await load();
  }, [record, load]);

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

  // Open: load.
  useEffect(() => {
    live.current = true;
    void load();
    return () => {
      live.current = false;
    };
  }, [load]);

  const phase = useStoreSelector(part, (p) => p.phase);

  // While offline the load is tried again by itself, 4 s after going offline and then backing
  // off to every 30 s, so the tools come back when the bridge does.
  useEffect(() => {
    if (phase !== 'offline') return;
    let stopped = false;
    let tries = 0;
    let timer: ReturnType<typeof setTimeout>;
    const later = () => {
      timer = setTimeout(() => {
        void attempt(true).then((ready) => {
          if (stopped || ready) return;
          tries += 1;
          later();
        });
      }, offlineRetryDelay(tries));
    };
    later();
    return () => {
      stopped = true;
      clearTimeout(timer);
    };
  }, [phase, attempt]);

  // The state poll, at once and every 4 s while ready; the third failure in a row is offline.
  // An answer says the bridge is back: a failed save goes out again at once. An answer alike
  // the last one changes nothing in the part, so it renders nothing.
  useEffect(() => {
    if (phase !== 'ready') return;
    let stopped = false;
    let failures = 0;
    const tick = () => {
      loadOverlayState().then(
        (state: OverlayState) => {
          if (stopped) return;
          failures = 0;
          record.peerBack();
          const next: Poll = { clients: state.clients, totals: state.totals ?? null, startedAt: state.startedAt ?? null, resumed: state.resumed ?? null };
          changePart(part, alikePoll(part.get(), next));
        },
        () => {
          if (stopped) return;
          failures += 1;
          if (failures >= POLL_FAILURES_OFFLINE) changePart(part, { clients: 0, phase: 'offline' });
        },
      );
    };
    tick();
    const timer = setInterval(tick, STATE_POLL_MS);
    return () => {
      stopped = true;
      clearInterval(timer);
    };
  }, [phase, part, record]);

  return useMemo(
    () => ({ record, editConfig, retrySave, load, reloadConfig, startFresh }),
    [record, editConfig, retrySave, load, reloadConfig, startFresh],
  );
}
