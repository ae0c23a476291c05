// What other areas and the frame may use of the guided repair.
export { repairLayer } from './repairLayer';
export { initialRepairWindowState, type RepairState, type RepairWindowState } from './logic/repairState';
export { RepairContext, useRepairActions, useRepairApi, useRepairState, type RepairActions } from './useRepair';
