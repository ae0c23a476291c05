// The guided repair's part of the window store: the repair shown, or null.
import { initialRepairWindowState, type RepairWindowState } from './logic/repairState';

declare module '../shared/windowParts' {
  interface WindowParts {
    repair: RepairWindowState;
  }
}

export const initialRepairPart = initialRepairWindowState;
