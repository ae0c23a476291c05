// What other areas may use of the account area.
export { getLiveKey, type LiveKeyOutcome } from './logic/endpoints';
export type { Session } from './logic/session';
