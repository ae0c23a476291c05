// Loading the workspace: the handshake, the configuration and then the network, once when the
// workspace opens and again on demand. A quiet attempt (the offline view's own retries) leaves
// the offline view up while it runs; an attempt overtaken by a later one or by the workspace
// going changes nothing. `live` says whether the workspace is still open.
import { useCallback, useEffect, useRef } from 'react';
import type { SavedRecord } from '../../shared/savedRecord';
import type { PartStore } from '../../shared/windowParts';
import { bridgeHandshake, loadNetwork } from '../bridge';
import type { OverlayConfig } from '../config';
import type { ToolsPart } from '../screenKit/toolsPart';
import { changePart } from './changePart';
import { offlineWhy } from './logic/offlineRetry';

export function useWorkspaceLoad(record: SavedRecord<OverlayConfig>, part: PartStore<ToolsPart>) {
  const live = useRef(true);
  const loadRun = useRef(0);

  // One load from the handshake on; it answers whether the workspace is ready.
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

  // Open: load.
  useEffect(() => {
    live.current = true;
    void load();
    return () => {
      live.current = false;
    };
  }, [load]);

  return { live, attempt, load };
}
