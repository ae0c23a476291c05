import { useEffect, useState } from 'react';
import { launcherUpdate, loadAppVersion, useUpdateState } from './launcherUpdate';
import { UpdateBanner } from './screens/UpdateBanner';
import { UpdateChip } from './screens/UpdateChip';
import { useUpdateInstalledToast } from './useUpdateInstalledToast';

type Flash = (msg: string, icon?: string, color?: string) => void;

/** The title bar's chip and the banner over the screens, with the update-installed toast. */
export function useUpdateControls({ flash, notifyRestart }: { flash: Flash; notifyRestart: boolean }) {
  const { update } = useUpdateState();
  const [appVersion, setAppVersion] = useState('');
  useEffect(() => {
    let live = true;
    void loadAppVersion().then((version) => live && setAppVersion(version));
    return () => void (live = false);
  }, []);
  useUpdateInstalledToast(update.status, notifyRestart, flash);

  return {
    appVersion,
    chip: (
      <UpdateChip
        update={update}
        appVersion={appVersion}
        checkUpdate={launcherUpdate.checkUpdate}
        applyUpdate={launcherUpdate.applyUpdate}
        restartIntoUpdate={launcherUpdate.restartIntoUpdate}
        flash={flash}
      />
    ),
    banner: <UpdateBanner update={update} applyUpdate={launcherUpdate.applyUpdate} />,
  };
}
