import { useEffect, useState, type ReactNode } from 'react';
import { laterScreen } from '../../shared/laterScreen';
import { launcherUpdate, useUpdateState } from '../launcherUpdate';
import { legalAccepted } from '../logic/legal';
import { StartGate } from './StartGate';

/** The legal acceptance, a chunk of its own (the page fetches it right after the first paint). */
export const legalAcceptance = laterScreen(() => import('./LegalAcceptance').then((m) => m.LegalAcceptance));
const LegalAcceptance = legalAcceptance.Screen;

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
