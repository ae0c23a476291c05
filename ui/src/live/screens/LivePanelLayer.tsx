import { useEscapeClose } from '../../components/useEscapeClose';
import { THEME } from '../../theme/theme';
import type { LiveSupervision, Flash } from '../useLiveSupervision';
import { LiveSidePanel } from './LiveSidePanel';

export interface LivePanelLayerProps {
  live: LiveSupervision;
  flash: Flash;
  onRepair: () => void;
}

/** The LIVE side panel over the page with a plain closing layer behind it, while it is open. */
export function LivePanelLayer({ live, flash, onRepair }: LivePanelLayerProps) {
  if (!live.liveOpen) return null;
  return <OpenLivePanelLayer live={live} flash={flash} onRepair={onRepair} />;
}

function OpenLivePanelLayer({ live, flash, onRepair }: LivePanelLayerProps) {
  const close = () => live.setLiveOpen(false);
  const ref = useEscapeClose<HTMLDivElement>(close);
  return (
    <>
      <div data-live-backdrop onClick={close} style={{ position: 'fixed', inset: 0, zIndex: 40, background: 'rgba(4,5,8,0.35)' }} />
      <div ref={ref} style={{ position: 'fixed', insetInlineStart: 238, bottom: 14, width: 326, zIndex: 41, color: THEME.text }}>
        <LiveSidePanel liveStatus={live.liveStatus} restartLive={live.restartLive} flash={flash} onClose={close} onRepair={onRepair} />
      </div>
    </>
  );
}
