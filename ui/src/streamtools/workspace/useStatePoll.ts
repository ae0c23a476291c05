// The state poll, at once and every 4 s while ready; the third failure in a row is offline.
// An answer says the bridge is back: a failed save goes out again at once. An answer alike
// the last one changes nothing in the part, so it renders nothing.
import { useEffect } from 'react';
import type { SavedRecord } from '../../shared/savedRecord';
import type { PartStore } from '../../shared/windowParts';
import { loadOverlayState, type OverlayState } from '../bridge';
import type { OverlayConfig } from '../config';
import type { ToolsPart, WorkspacePhase } from '../screenKit/toolsPart';
import { changePart } from './changePart';
import { alikePoll } from './logic/pollChange';

export const STATE_POLL_MS = 4_000;
export const POLL_FAILURES_OFFLINE = 3;

type Poll = Pick<ToolsPart, 'clients' | 'totals' | 'startedAt' | 'resumed'>;

export function useStatePoll(phase: WorkspacePhase, part: PartStore<ToolsPart>, record: SavedRecord<OverlayConfig>) {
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
}
