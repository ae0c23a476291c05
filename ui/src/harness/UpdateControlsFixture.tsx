// The update chip and banner with the page's own update state, after the start gate
// ran once, and the toast they speak through.
import { useEffect } from 'react';
import { Toast, useToast } from '../components/Toast';
import { launcherUpdate } from '../update/launcherUpdate';
import { useUpdateControls } from '../update/useUpdateControls';
import type { HarnessContext } from './types';

export function UpdateControlsFixture({ context }: { context: HarnessContext }) {
  const { toast, flash } = useToast();
  const { chip, banner } = useUpdateControls({ flash, notifyRestart: true });
  // Once, as the main window runs its gate once per start.
  useEffect(() => {
    context.expose(launcherUpdate);
    void launcherUpdate.retryGate();
    // eslint-disable-next-line react-hooks/exhaustive-deps -- once per mount, whatever the context
  }, []);
  return (
    <div style={{ padding: 24, display: 'flex', flexDirection: 'column', gap: 16, alignItems: 'flex-start' }}>
      {chip}
      <div style={{ width: 720 }}>{banner}</div>
      <Toast toast={toast} />
    </div>
  );
}
