// The LIVE services and the launcher update on the signed-in page, with the one toast
// they speak through, until the application frame places them.
import type { Dispatch, SetStateAction } from 'react';
import type { Session } from '../../account/logic/session';
import { EventChips } from '../../components/EventChips';
import { Toast, useToast } from '../../components/Toast';
import type { Settings } from '../../foundation/settings';
import { OnboardingOverlay } from '../../update/screens/Onboarding';
import { useUpdateControls } from '../../update/useUpdateControls';
import { useLiveSupervision } from '../useLiveSupervision';
import { LivePanelLayer } from './LivePanelLayer';
import { LiveStatusBlock } from './LiveStatusBlock';

export interface SignedInServicesProps {
  session: Session;
  settings: Settings;
  setSettings: Dispatch<SetStateAction<Settings>>;
}

/** The guided repair arrives later; until then its button does nothing. */
const startRepair = () => {};

export function SignedInServices({ session, settings, setSettings }: SignedInServicesProps) {
  const { toast, flash } = useToast();
  const live = useLiveSupervision({ session, settings, repairFinished: false, flash });
  const { chip, banner } = useUpdateControls({ flash, notifyRestart: settings.notifyRestart });
  return (
    <>
      <div style={{ display: 'flex', flexDirection: 'column', gap: 14, alignItems: 'flex-start' }}>
        {chip}
        <div style={{ alignSelf: 'stretch' }}>{banner}</div>
        <div style={{ width: 230 }}>
          <LiveStatusBlock live={live.live} onToggle={() => live.setLiveOpen((open) => !open)} />
        </div>
      </div>
      <LivePanelLayer live={live} flash={flash} onRepair={startRepair} />
      <OnboardingOverlay settings={settings} setSettings={setSettings} eventChips={<EventChips />} />
      <Toast toast={toast} />
    </>
  );
}
