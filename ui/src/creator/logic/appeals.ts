// Reading penalties and tickets for the appeals pane: type names, states, the
// time left, the action a penalty offers and the appeal form's category.
import type { TextKey } from '../../i18n/translator';
import { arabicCount, parseCreatorNumber } from './format';
import type { BackendRecord } from './home';

const PENALTY_TYPES: Readonly<Record<number, TextKey>> = {
  1: 'crPenType1', 2: 'crPenType2', 3: 'crPenType3', 10: 'crPenType10', 12: 'crPenType12', 13: 'crPenType13',
};

export function penaltyTypeKey(punishType: unknown): TextKey {
  const type = parseCreatorNumber(punishType);
  return type !== null && Object.hasOwn(PENALTY_TYPES, type) ? PENALTY_TYPES[type] : 'crPenTypeOther';
}

const APPEAL_STATES: Readonly<Record<number, TextKey>> = {
  0: 'crPenStNotAppealed', 2: 'crPenStApproved', 3: 'crPenStOpen', 5: 'crPenStRefused',
};

/** The appeal state line's key, or null for a state that shows nothing. */
export function appealStateKey(appealStatus: unknown): TextKey | null {
  const state = parseCreatorNumber(appealStatus);
  return state !== null && Object.hasOwn(APPEAL_STATES, state) ? APPEAL_STATES[state] : null;
}

export type PenaltyBucket = 'age' | 'agency' | 'appeal' | 'guideline';

export const PENALTY_GUIDES: Readonly<Record<PenaltyBucket, { icon: string; title: TextKey; body: TextKey }>> = {
  age: { icon: 'person', title: 'crPenGuideAgeTitle', body: 'crPenGuideAgeBody' },
  agency: { icon: 'shield', title: 'crPenGuideAgencyTitle', body: 'crPenGuideAgencyBody' },
  appeal: { icon: 'send', title: 'crPenGuideAppealTitle', body: 'crPenGuideAppealBody' },
  guideline: { icon: 'info', title: 'crPenGuideGuidelineTitle', body: 'crPenGuideGuidelineBody' },
};

export function penaltyBucket(value: unknown): PenaltyBucket | null {
  return typeof value === 'string' && Object.hasOwn(PENALTY_GUIDES, value) ? (value as PenaltyBucket) : null;
}

export interface TimeLeft {
  key: 'crDaysLeft' | 'crHoursLeft' | 'crMinutesLeft';
  count: string;
}

const MINUTE = 60;
const HOUR = 3600;
const DAY = 86400;

/** The time left to recoverAt (Unix seconds): days or hours rounded up, else minutes (at least 1); null once past. */
export function penaltyTimeLeft(recoverAt: unknown, nowMs: number, language: string): TimeLeft | null {
  const at = parseCreatorNumber(recoverAt);
  if (at === null) return null;
  const left = at - nowMs / 1000;
  if (left <= 0) return null;
  if (left > DAY) return { key: 'crDaysLeft', count: arabicCount(Math.ceil(left / DAY), 'day', language) };
  if (left >= HOUR) return { key: 'crHoursLeft', count: arabicCount(Math.ceil(left / HOUR), 'hour', language) };
  return { key: 'crMinutesLeft', count: String(Math.max(1, Math.ceil(left / MINUTE))) };
}

export type AppealCategory = 'live_ban' | 'account_ban' | 'other';

/** The appeal form's first category: account_ban for type 3, live_ban for 1 or 13, else (and without a penalty) other. */
export function appealCategory(penalty: BackendRecord | null): AppealCategory {
  if (!penalty) return 'other';
  const type = parseCreatorNumber(penalty.punishType);
  if (type === 3) return 'account_ban';
  if (type === 1 || type === 13) return 'live_ban';
  return 'other';
}

export const TICKET_CATEGORIES: Readonly<Record<AppealCategory, TextKey>> = {
  live_ban: 'crCatLiveBan', account_ban: 'crCatAccountBan', other: 'crCatOther',
};

export function ticketCategoryKey(category: unknown): TextKey {
  return category === 'live_ban' || category === 'account_ban' ? TICKET_CATEGORIES[category] : TICKET_CATEGORIES.other;
}

export function ticketStateKey(status: unknown): TextKey {
  if (status === 'approved') return 'crTicketApproved';
  if (status === 'denied') return 'crTicketDenied';
  return 'crTicketInReview';
}

export const isClosedTicket = (status: unknown) => status === 'approved' || status === 'denied';

export type PenaltyAction = 'verifyAge' | 'alreadyAppealed' | 'askUs' | 'getHelp' | 'none' | 'notAppealable';

/** The first action that applies to a penalty. */
export function penaltyAction(penalty: BackendRecord): PenaltyAction {
  const bucket = penaltyBucket(penalty.bucket);
  if (bucket === 'age') return 'verifyAge';
  if (penalty.appealId !== null && penalty.appealId !== undefined && penalty.appealId !== '' && penalty.appealId !== 0) return 'alreadyAppealed';
  if (bucket === 'agency') return 'askUs';
  if (bucket === 'appeal') return 'getHelp';
  if (bucket === 'guideline') return 'none';
  return penalty.agencyAppealable === true ? 'askUs' : 'notAppealable';
}

export type IconTone = 'bad' | 'warn' | 'good' | 'faint';

/** The penalty icon's colour: bad for a permanent one in effect, warn for another in effect, good once lifted, else faint. */
export function penaltyIconTone(penalty: BackendRecord): IconTone {
  if (penalty.inEffect === true) return penalty.permanent === true ? 'bad' : 'warn';
  return parseCreatorNumber(penalty.appealStatus) === 2 ? 'good' : 'faint';
}

/** The shortest a description may be, trimmed, before an appeal can be sent. */
export const APPEAL_MIN_LENGTH = 20;
