// The repair shown: its dialog, or its chip while it is minimised.
import type { DownloadEntry } from '../../games';
import { shallowEqual } from '../../shared/store';
import { usePart } from '../../shared/usePick';
import type { RepairState } from '../logic/repairState';
import { useRepairActions } from '../useRepair';
import { RepairChip } from './RepairChip';
import { RepairDialog } from './RepairDialog';

export function RepairLayer({ repair }: { repair: RepairState }) {
  const { setRepair, setRepairMinimised, cancelRepair } = useRepairActions();
  // The downloads are read only while the dialog shows a reinstall.
  const dls = usePart('games', (s) => (repair.note && !repair.minimised ? s.dls : NONE), shallowEqual);
  if (repair.minimised) return <RepairChip repair={repair} onOpen={() => setRepairMinimised(false)} />;
  return <RepairDialog repair={repair} dls={dls} onFinish={() => setRepair(null)} onMinimise={() => setRepairMinimised(true)} onCancel={cancelRepair} />;
}

const NONE: DownloadEntry[] = [];
