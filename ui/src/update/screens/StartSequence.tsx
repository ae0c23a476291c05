import { useEffect, useState, type ReactNode } from 'react';
import { launcherUpdate, useUpdateState } from '../launcherUpdate';
import { legalAccepted } from '../logic/legal';
import { LegalAcceptance } from './LegalAcceptance';
import { StartGate } from './StartGate';

export interface StartSequenceProps {
  /** What follows once the gate is open and the terms are accepted. */
  children: ReactNode;
}

/** The main window's start: the update gate (run once per start), then the legal acceptance, then the children. */
export function StartSequence({ children }: StartSequenceProps) {
  const { gate, update } = useUpdateState();
  const [accepted, setAccepted] = useState(legalAccepted);
  useEffect(() => void launcherUpdate.retryGate(), []);

  if (gate !== 'ready') {
    return (
      <StartGate
        state={{ gate, update }}
        retryGate={() => void launcherUpdate.retryGate()}
        restartIntoUpdate={() => void launcherUpdate.restartIntoUpdate()}
      />
    );
  }
  if (!accepted) return <LegalAcceptance onAccepted={() => setAccepted(true)} />;
  return <>{children}</>;
}
