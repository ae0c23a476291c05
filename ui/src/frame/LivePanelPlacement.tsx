import { useEscapeClose } from '../components/useEscapeClose';
import { LiveSidePanel } from '../live/screens/LiveSidePanel';
import type { LiveSupervision } from '../live/useLiveSupervision';
import { THEME } from '../theme/theme';
import type { Flash } from '../shared/flash';

export const LIVE_PANEL_WIDTH = 326;
export const LIVE_PANEL_START = 238;
export const LIVE_PANEL_BOTTOM = 14;

export interface LivePanelPlacementProps {
  live: Pick<LiveSupervision, 'liveOpen' | 'setLiveOpen' | 'liveStatus' | 'restartLive'>;
  flash: Flash;
  onRepair(): void;
}

/** The LIVE side panel at its place, over a transparent layer across the stage that closes it. */
export function LivePanelPlacement({ live, flash, onRepair }: LivePanelPlacementProps) {
  if (!live.liveOpen) return null;
  return <OpenLivePanel live={live} flash={flash} onRepair={onRepair} />;
}

/** The open panel: Escape closes it and the focus goes back to the control that opened it. */
function OpenLivePanel({ live, flash, onRepair }: LivePanelPlacementProps) {
  const close = () => live.setLiveOpen(false);
  const ref = useEscapeClose<HTMLDivElement>(close);
  return (
    <>
      <div data-frame="live-layer" onClick={close} style={{ position: 'absolute', inset: 0, zIndex: 20, background: 'transparent' }} />
      <div ref={ref} data-frame="live-panel" style={{ position: 'fixed', insetInlineStart: LIVE_PANEL_START, bottom: LIVE_PANEL_BOTTOM, width: LIVE_PANEL_WIDTH, zIndex: 21, color: THEME.text }}>
        <LiveSidePanel liveStatus={live.liveStatus} restartLive={live.restartLive} flash={flash} onRepair={onRepair} onClose={close} />
      </div>
    </>
  );
}
