// The referral form's handle and the texts of the backend's refusal codes.
import type { TextKey } from '../../i18n/translator';

/** Trimmed, leading "@" removed, lower-cased, and only a-z, 0-9, "." and "_" kept. */
export function normaliseHandle(input: string): string {
  return input.trim().replace(/^@+/, '').toLowerCase().replace(/[^a-z0-9._]/g, '');
}

/** A handle of two characters or more can be referred. */
export const isReferableHandle = (handle: string) => handle.length >= 2;

export const REFERRAL_CODE_TEXTS = {
  maintenance: 'crRefMaintenance',
  invalid_username: 'crRefInvalid',
  rate_limited: 'crRefRateLimited',
  self_referral: 'crRefSelf',
  duplicate: 'crRefDuplicate',
  already_member: 'crRefAlreadyMember',
  referral_taken: 'crRefTaken',
} as const satisfies Record<string, TextKey>;

export const REFERRAL_STATES: Readonly<Record<string, TextKey>> = {
  pending_eligibility: 'crRefStatusChecking',
  not_eligible: 'crRefStatusNotEligible',
  invited: 'crRefStatusInvited',
  joined: 'crRefStatusJoined',
  awarded: 'crRefStatusPaid',
  rejected: 'crRefStatusRejected',
};

/** The state key of a referral; any unknown status reads as still being checked. */
export function referralStateKey(status: unknown): TextKey {
  return typeof status === 'string' && Object.hasOwn(REFERRAL_STATES, status) ? REFERRAL_STATES[status] : 'crRefStatusChecking';
}
