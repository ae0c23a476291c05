// The verdict's sections as lists and counts; the screen turns them into rows.
import type { TextKey, Translate } from '../../../i18n/translator';
import { BROKEN_REASONS, codedText, groupNumber, NOT_VERIFIED_TEXTS, reachReasonKey, type CodedLine } from './codes';
import type { Comparison, FiredRow, NeverFiredRow, RehearsalState, RuleRef, Verdict } from './shapes';

/** The one or the many form of a counted text. */
export const countKey = (n: number, one: TextKey, many: TextKey): TextKey => (n === 1 ? one : many);

export interface VerdictGroups {
  broken: NeverFiredRow[];
  notEstablished: NeverFiredRow[];
  /** Fired only when handed their own trigger, never by the room. */
  unreached: FiredRow[];
  firedInRoom: FiredRow[];
}

export function verdictGroups(verdict: Verdict): VerdictGroups {
  const neverFired = verdict.neverFired ?? [];
  const fired = verdict.fired ?? [];
  return {
    broken: neverFired.filter((row) => BROKEN_REASONS.has(row.reason ?? '')),
    notEstablished: neverFired.filter((row) => !BROKEN_REASONS.has(row.reason ?? '')),
    unreached: fired.filter((row) => row.firedInRoom !== true),
    firedInRoom: fired.filter((row) => row.firedInRoom === true),
  };
}

/** The three counts of the verdict's head, as texts. */
export function verdictCounts(t: Translate, verdict: Verdict): string[] {
  const groups = verdictGroups(verdict);
  const never = (verdict.neverFired ?? []).length;
  const unreached = groups.unreached.length;
  const fired = groups.firedInRoom.length;
  return [
    t(countKey(never, 'rhCountBrokenOne', 'rhCountBrokenMany'), { n: never }),
    t(countKey(unreached, 'rhCountUnreachedOne', 'rhCountUnreachedMany'), { n: unreached }),
    t(countKey(fired, 'rhCountFiredOne', 'rhCountFiredMany'), { n: fired }),
  ];
}

/**
 * The lines of "What this rehearsal could not check": each text translated through its code
 * when the codes list matches the texts one for one, else the texts as the bridge sent them;
 * none when the bridge sent no list.
 */
export function notVerifiedLines(t: Translate, verdict: Verdict, locale: string): CodedLine[] | null {
  const texts = verdict.notVerified ?? [];
  if (texts.length === 0) return null;
  const codes = verdict.notVerifiedCodes ?? [];
  if (codes.length !== texts.length) return texts.map((text) => ({ text, untranslated: true }));
  return texts.map((text, i) => codedText(t, NOT_VERIFIED_TEXTS, codes[i]?.code, codes[i]?.params, text, locale));
}

export type ComparisonView =
  | { kind: 'absent' }
  | { kind: 'none' }
  | {
      kind: 'compared';
      previousStartedAt: number | null;
      groups: { title: TextKey; rows: RuleRef[] }[];
      /** True when no rule was fixed, broken or deleted. */
      unchanged: boolean;
      /** The reasons the reach was not compared, as text keys (none when it was). */
      notComparable: TextKey[] | null;
    };

/** The comparison section: hidden when the field is absent, the only-run text when it is null. */
export function comparisonView(state: RehearsalState): ComparisonView {
  if (!Object.hasOwn(state, 'comparison') || state.comparison === undefined) return { kind: 'absent' };
  const c: Comparison | null = state.comparison;
  if (c === null || typeof c !== 'object') return { kind: 'none' };
  const ruleGroups: { title: TextKey; rows: RuleRef[] }[] = [
    { title: 'rhGroupFixed', rows: c.fixed ?? [] },
    { title: 'rhGroupStillBroken', rows: c.stillBroken ?? [] },
    { title: 'rhGroupNewlyBroken', rows: c.newlyBroken ?? [] },
    { title: 'rhGroupGone', rows: c.gone ?? [] },
    { title: 'rhGroupUnproven', rows: c.unproven ?? [] },
  ];
  const reachGroups: { title: TextKey; rows: RuleRef[] }[] = c.reach
    ? [
        { title: 'rhGroupNowReached', rows: c.reach.nowReached ?? [] },
        { title: 'rhGroupStillOut', rows: c.reach.stillOutOfReach ?? [] },
        { title: 'rhGroupNewlyOut', rows: c.reach.newlyOutOfReach ?? [] },
      ]
    : [];
  const reasons = c.reach ? null : [...new Set((c.reachNotComparable ?? []).map(reachReasonKey))];
  return {
    kind: 'compared',
    previousStartedAt: typeof c.previousStartedAt === 'number' ? c.previousStartedAt : null,
    groups: [...ruleGroups, ...reachGroups].filter((group) => group.rows.length > 0),
    unchanged: ruleGroups.every((group) => group.rows.length === 0),
    notComparable: reasons,
  };
}

/** "What this room actually produced:" as its parts, joined by the screen. */
export function yardstickParts(t: Translate, verdict: Verdict, locale: string): string[] {
  const traffic = verdict.traffic ?? {};
  const gifts = traffic.gifts ?? {};
  const by = traffic.byType ?? {};
  const n = (value: number | undefined) => groupNumber(locale, value ?? 0);
  const counted = (value: number | undefined, one: TextKey, many: TextKey) => t(countKey(value ?? 0, one, many), { n: n(value) });
  return [
    (gifts.count ?? 0) > 0 ? t('rhBiggestGift', { n: n(gifts.largestSingle) }) : t('rhNoGiftAtAll'),
    t('rhDiamondsAll', { n: n(gifts.diamondsTotal) }),
    t('rhLikesAll', { n: n(traffic.likes) }),
    t('rhSenders', { n: n(traffic.senders) }),
    counted(by.follow, 'rhFollowOne', 'rhFollowMany'),
    counted(by.comment, 'rhCommentOne', 'rhCommentMany'),
    counted(by.share, 'rhShareOne', 'rhShareMany'),
  ];
}

export interface Loss {
  total?: number;
  invalid?: number;
  rateLimited?: number;
}

/** The loss in its parts: the invalid, the rate-limited, and the rest of the total lost otherwise (each 0 or more). */
export function lossParts(loss: Loss | undefined): { invalid: number; rateLimited: number; other: number } {
  const invalid = Math.max(0, loss?.invalid ?? 0);
  const rateLimited = Math.max(0, loss?.rateLimited ?? 0);
  return { invalid, rateLimited, other: Math.max(0, (loss?.total ?? 0) - invalid - rateLimited) };
}

/** "Lost on the way through:" as its text: nothing, or the invalid, rate-limited and otherwise lost counts. */
export function lostText(t: Translate, loss: Loss | undefined, locale: string): string {
  if (!loss || (loss.total ?? 0) === 0) return t('rhLostNothing');
  const { invalid, rateLimited, other } = lossParts(loss);
  const parts: string[] = [];
  if (invalid > 0) parts.push(t('rhInvalid', { n: groupNumber(locale, invalid) }));
  if (rateLimited > 0) parts.push(t('rhRateLimited', { n: groupNumber(locale, rateLimited) }));
  if (other > 0 || parts.length === 0) parts.push(t('rhLostOther', { n: groupNumber(locale, other > 0 ? other : (loss.total ?? 0)) }));
  return parts.join(', ');
}

/** Whether "Open this rule" is offered: only while the rules are as the run found them. */
export const rulesUnchanged = (state: RehearsalState) => state.rulesChanged?.changed !== true;

/** A rule row's name: its name, else its id. */
export const ruleLabel = (row: { ruleName?: string | null; ruleId?: string | null }) => (row.ruleName ? row.ruleName : (row.ruleId ?? ''));
