// The verdict's coded lines: each code the bridge sends has its text here, filled with the
// code's parameters; a code this page does not know shows the bridge's own sentence.
import type { TextKey, Translate } from '../../../i18n/translator';
import { isolated } from '../../../shared/isolatedText';
import type { CodedParams } from './shapes';

export type CodeTable = Readonly<Record<string, TextKey>>;

/** Why a rule did not fire (a neverFired row's detailCode). */
export const NEVER_FIRED_TEXTS: CodeTable = {
  disabled: 'rhNfDisabled',
  no_gift_chosen: 'rhNfNoGift',
  no_keyword_set: 'rhNfNoKeyword',
  no_emoji_set: 'rhNfNoEmoji',
  no_username_set: 'rhNfNoUsername',
  like_milestone_out_of_reach: 'rhNfLikeReach',
  goal_never_completed: 'rhNfGoal',
  keyword_blocked_by_own_list: 'rhNfKeywordBlocked',
  username_filter_did_not_match: 'rhNfUsernameFilter',
  suppressed_by_cooldown: 'rhNfCooldown',
  did_not_fire_on_its_own_probe: 'rhNfOwnProbe',
  no_probe_for_trigger: 'rhNfNoProbe',
  ended_before_probe: 'rhNfEndedBefore',
};

/** What a firing would not have delivered (a delivery problem's detailCode). */
export const DELIVERY_TEXTS: CodeTable = {
  no_key_chosen: 'rhDpNoKey',
  unknown_key_combo_one: 'rhDpComboOne',
  unknown_key_combo_many: 'rhDpComboMany',
  missing_sound: 'rhDpSound',
  missing_video: 'rhDpVideo',
  missing_image: 'rhDpImage',
  webhook_url_missing: 'rhDpUrlMissing',
  webhook_url_unparseable: 'rhDpUrlBad',
  webhook_url_wrong_scheme: 'rhDpScheme',
  webhook_refused: 'rhDpRefused',
  no_launcher_attached: 'rhDpNoLauncher',
  gift_name_not_in_catalogue: 'rhDpGiftName',
};

/** What a rehearsal leaves unverified (a notVerifiedCodes entry's code). */
export const NOT_VERIFIED_TEXTS: CodeTable = {
  keystrokes_not_confirmed: 'rhNvKeystrokes',
  overlay_not_watched: 'rhNvOverlay',
  dispatched_not_delivered: 'rhNvDispatched',
  traffic_invented: 'rhNvInvented',
  likes_sent_as_batches: 'rhNvBatches',
  stopped_early: 'rhNvStopped',
  voice_queue_unreadable: 'rhNvVoiceUnreadable',
  voice_never_queued: 'rhNvVoiceNever',
  gift_catalogue_not_loaded: 'rhNvCatalogue',
  webhook_accepted_not_understood: 'rhNvWebhook',
  foreign_events_one: 'rhNvForeignOne',
  foreign_events_many: 'rhNvForeignMany',
  goal_rules_not_probed: 'rhNvGoals',
};

/** Why two runs' reach is not compared; any other code reads as the general reason. */
export const REACH_REASON_TEXTS: CodeTable = {
  different_seed: 'rhReachDifferentSeed',
  shorter_run: 'rhReachShorter',
  longer_run: 'rhReachLonger',
  run_stopped_early: 'rhReachStopped',
};

export const reachReasonKey = (code: string): TextKey => (Object.hasOwn(REACH_REASON_TEXTS, code) ? REACH_REASON_TEXTS[code] : 'rhReachOther');

/** The reasons that mean a rule is broken; every other reason is not established either way. */
export const BROKEN_REASONS: ReadonlySet<string> = new Set([
  'did_not_fire_on_its_own_probe',
  'no_gift_chosen',
  'no_keyword_set',
  'no_emoji_set',
  'no_username_set',
  'filtered_out',
]);

/** A line to show: translated, or the bridge's own text (left to right, untranslated). */
export interface CodedLine {
  text: string;
  untranslated: boolean;
}

const formats = new Map<string, Intl.NumberFormat | null>();

/** The locale's number format, made once (a verdict formats thousands of numbers); none for a locale Intl refuses. */
function numberFormat(locale: string): Intl.NumberFormat | null {
  if (!formats.has(locale)) {
    try {
      formats.set(locale, new Intl.NumberFormat(locale));
    } catch {
      formats.set(locale, null);
    }
  }
  return formats.get(locale) ?? null;
}

/** A number with the locale's digit grouping. */
export function groupNumber(locale: string, value: number): string {
  return numberFormat(locale)?.format(value) ?? String(value);
}

/**
 * The text of a coded line: the table's text with each {name} replaced by its parameter
 * (numbers grouped for the locale), or, for a code the table lacks, the fallback text.
 */
export function codedText(
  t: Translate,
  table: CodeTable,
  code: string | undefined,
  params: CodedParams | undefined,
  fallback: string | undefined,
  locale: string,
): CodedLine {
  if (code === undefined || !Object.hasOwn(table, code)) return { text: fallback ?? '', untranslated: true };
  const vars: Record<string, string> = {};
  for (const [name, value] of Object.entries(params ?? {})) {
    vars[name] = typeof value === 'number' ? groupNumber(locale, value) : Array.isArray(value) ? value.join(' + ') : String(value ?? '');
  }
  return { text: t(table[code], vars), untranslated: false };
}

/**
 * The parameters with every non-blank text (and each text of a list) marked to keep its own
 * direction, so a keyword, viewer or host from the bridge cannot turn our sentence around it.
 */
export function isolatedParams(params: CodedParams | undefined): CodedParams | undefined {
  if (!params) return params;
  const mark = (value: unknown) => (typeof value === 'string' && value.trim() !== '' ? isolated(value) : value);
  return Object.fromEntries(Object.entries(params).map(([name, value]) => [name, Array.isArray(value) ? value.map(mark) : mark(value)]));
}

const blank = (value: unknown) => value === undefined || value === null || String(value).trim() === '';

/** A delivery problem's line; a refused webhook without a host or a reason says so in words. */
export function deliveryText(t: Translate, problem: { detailCode?: string; detailParams?: CodedParams; detail?: string }, locale: string): CodedLine {
  let params = problem.detailParams;
  if (problem.detailCode === 'webhook_refused') {
    params = {
      ...params,
      host: blank(params?.host) ? t('rhTheHost') : params?.host,
      reason: blank(params?.reason) ? t('rhGaveNoAnswer') : params?.reason,
    };
  }
  return codedText(t, DELIVERY_TEXTS, problem.detailCode, params, problem.detail, locale);
}
