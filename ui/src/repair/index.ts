// What other areas and the frame may use of the guided repair.
export { repairLayer } from './repairLayer';
export type { RepairState, RepairWindowState } from './logic/repairState';
export { initialRepairPart } from './repairPart';
export { RepairContext, useRepairActions, useRepairApi, useRepairState, type RepairActions } from './useRepair';
