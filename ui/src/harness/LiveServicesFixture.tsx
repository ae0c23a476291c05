// The LIVE supervision of the main window with its sidebar block, side panel and toast,
// for the session and settings in local storage (as the main window reads them).
import { useState } from 'react';
import { loadSession } from '../account/logic/session';
import { Toast, useToast } from '../components/Toast';
import { loadSettings } from '../shared/settings';
import { LivePanelLayer } from '../live/screens/LivePanelLayer';
import { LiveStatusBlock } from '../live/screens/LiveStatusBlock';
import { useLiveSupervision } from '../live/useLiveSupervision';
import type { HarnessContext } from './types';

export function LiveServicesFixture({ context }: { context: HarnessContext }) {
  const { toast, flash } = useToast();
  const [session] = useState(loadSession);
  const [settings] = useState(loadSettings);
  const live = useLiveSupervision({ session, settings, repairFinished: false, flash });
  return (
    <div style={{ height: '100vh', display: 'flex', alignItems: 'flex-end', padding: 14, boxSizing: 'border-box' }}>
      <div style={{ width: 210 }}>
        <LiveStatusBlock live={live.live} onToggle={() => live.setLiveOpen((open) => !open)} />
      </div>
      <LivePanelLayer live={live} flash={flash} onRepair={context.record('repair')} />
      <Toast toast={toast} />
    </div>
  );
}
