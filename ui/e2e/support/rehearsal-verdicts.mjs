// Rehearsal verdicts and comparisons for the fake event bridge: one verdict over every
// coded row (each never-fired reason, each delivery problem, each unverified line), with
// filtered_out and a code the page does not know; one whose unverified texts outnumber
// their codes; one with nothing to rehearse; and comparisons with and without reach.
const HOUR = 3_600_000;

export const NEVER_FIRED_CODES = [
  ['disabled', { }],
  ['no_gift_chosen', {}],
  ['no_keyword_set', {}],
  ['no_emoji_set', {}],
  ['no_username_set', {}],
  ['like_milestone_out_of_reach', { every: 50000, most: 12000 }],
  ['goal_never_completed', {}],
  ['keyword_blocked_by_own_list', { keyword: 'boom' }],
  ['username_filter_did_not_match', { username: 'layla.plays' }],
  ['suppressed_by_cooldown', { cooldown: 30, left: 12 }],
  ['did_not_fire_on_its_own_probe', {}],
  ['no_probe_for_trigger', {}],
  ['ended_before_probe', {}],
];
const BROKEN = new Set(['did_not_fire_on_its_own_probe', 'no_gift_chosen', 'no_keyword_set', 'no_emoji_set', 'no_username_set']);

export const DELIVERY_CODES = [
  ['no_key_chosen', {}],
  ['unknown_key_combo_one', { keys: 'Hyper' }],
  ['unknown_key_combo_many', { keys: 'Hyper + Meta2' }],
  ['missing_sound', {}],
  ['missing_video', {}],
  ['missing_image', {}],
  ['webhook_url_missing', {}],
  ['webhook_url_unparseable', {}],
  ['webhook_url_wrong_scheme', { scheme: 'ftp' }],
  ['webhook_refused', { host: 'hooks.example.com', reason: 'HTTP 500' }],
  ['webhook_refused', { host: '', reason: '' }],
  ['no_launcher_attached', {}],
  ['gift_name_not_in_catalogue', { gift: 'Rosa' }],
];

export const NOT_VERIFIED_CODES = [
  'keystrokes_not_confirmed', 'overlay_not_watched', 'dispatched_not_delivered', 'traffic_invented', 'likes_sent_as_batches',
  'stopped_early', 'voice_queue_unreadable', 'voice_never_queued', 'gift_catalogue_not_loaded', 'webhook_accepted_not_understood',
  'foreign_events_one', 'foreign_events_many', 'goal_rules_not_probed',
];

const ruleId = (code) => `r_${code}`;
const ruleName = (code) => code.split('_').map((w) => w[0].toUpperCase() + w.slice(1)).join(' ');

const traffic = {
  injected: 412, planned: 420, roomInjected: 399, probeInjected: 13, likes: 2150, senders: 37,
  gifts: { count: 58, diamondsTotal: 4210, largestSingle: 1000, byName: [
    { name: 'Rose', count: 31 }, { name: 'Finger Heart', count: 12 }, { name: 'Doughnut', count: 6 }, { name: 'Galaxy', count: 4 },
    { name: 'Lion', count: 2 }, { name: 'Universe', count: 2 }, { name: 'TikTok', count: 1 },
  ] },
  byType: { follow: 1, comment: 86, share: 3 },
};

/** The verdict over every coded row, stopped or completed, started `startedAt`. */
export function fullVerdict({ startedAt = Date.now() - 2 * 60_000, outcome = 'stopped', seed = 20260827 } = {}) {
  return {
    startedAt, endedAt: startedAt + 92_000, seed, outcome, nothingToRehearse: false, rulesConfigured: 20,
    neverFired: [
      ...NEVER_FIRED_CODES.map(([code, detailParams]) => ({
        ruleId: ruleId(code), ruleName: ruleName(code), reason: code, probed: !['disabled', 'ended_before_probe'].includes(code),
        detailCode: code, detailParams, detail: `(bridge) ${code}`,
      })),
      { ruleId: 'r_filtered', ruleName: 'VIP welcome', reason: 'filtered_out', probed: true, detailCode: 'filtered_out', detailParams: {}, detail: 'Its viewer filter let none of the probe through.' },
      { ruleId: 'r_new_code', ruleName: '', reason: 'quota_reached', probed: true, detailCode: 'quota_reached', detailParams: {}, detail: 'The rule reached its daily quota.' },
    ],
    fired: [
      { ruleId: 'r_thanks', ruleName: 'Thank the gifters', firedInRoom: true, roomFireCount: 31, effects: ['text', 'sound'] },
      { ruleId: 'r_follow', ruleName: 'Welcome followers', firedInRoom: true, roomFireCount: 1, effects: ['effect'] },
      { ruleId: 'r_lion', ruleName: 'Lion roar', firedInRoom: false, roomFireCount: 0, effects: ['video', 'keys'] },
    ],
    traffic,
    dropped: { byDesign: { likesAggregated: 2150 }, likeBatchesForwarded: 143, loss: { total: 3, invalid: 1, rateLimited: 2 } },
    tts: { measured: true, linesRequested: 24, peakQueued: 5, queueMax: 5, samplesAtCeiling: 2 },
    isolation: { stateRestored: true, journalSkipped: 412, foreignEvents: 2 },
    deliveryProblems: [
      ...DELIVERY_CODES.map(([code, detailParams], i) => ({ kind: code, ruleId: i === 11 ? null : ruleId(code), ruleName: i === 11 ? null : ruleName(code), detailCode: code, detailParams, detail: `(bridge) ${code}` })),
      { kind: 'other', ruleId: 'r_x', ruleName: 'Mystery', detailCode: 'brand_new_problem', detailParams: {}, detail: 'A problem this page has no words for.' },
    ],
    deliveryProblemCount: 17,
    notVerified: NOT_VERIFIED_CODES.map((code) => `(bridge) ${code}`),
    notVerifiedCodes: NOT_VERIFIED_CODES.map((code) => ({ code, params: code === 'foreign_events_many' ? { n: 2 } : {} })),
  };
}

/** Three unverified texts with only two codes: shown as the bridge sent them. */
export function mismatchVerdict(options) {
  return {
    ...fullVerdict(options),
    notVerified: ['Texts straight from the bridge.', 'A second one.', 'And a third.'],
    notVerifiedCodes: [{ code: 'traffic_invented' }, { code: 'stopped_early' }],
  };
}

export function nothingVerdict({ rulesConfigured = 0, startedAt = Date.now() - 60_000 } = {}) {
  return {
    startedAt, endedAt: startedAt + 1_000, seed: 20260827, outcome: 'completed', nothingToRehearse: true, rulesConfigured,
    neverFired: [], fired: [], traffic: { injected: 0, planned: 0, roomInjected: 0, probeInjected: 0, likes: 0, senders: 0, gifts: { count: 0, diamondsTotal: 0, largestSingle: 0, byName: [] }, byType: {} },
    dropped: null, tts: null, isolation: null, deliveryProblems: [], deliveryProblemCount: 0, notVerified: [], notVerifiedCodes: [],
  };
}

export function comparisonWithReach(previousStartedAt = Date.now() - 26 * HOUR) {
  return {
    previousStartedAt,
    fixed: [{ ruleId: 'r_thanks', ruleName: 'Thank the gifters' }],
    stillBroken: [{ ruleId: ruleId('no_keyword_set'), ruleName: ruleName('no_keyword_set') }],
    newlyBroken: [{ ruleId: 'r_filtered', ruleName: 'VIP welcome', isNewRule: true }],
    gone: [{ ruleId: 'r_old', ruleName: 'Old raid alert' }],
    unproven: [],
    reach: { nowReached: [{ ruleId: 'r_follow', ruleName: 'Welcome followers' }], stillOutOfReach: [{ ruleId: 'r_lion', ruleName: 'Lion roar' }], newlyOutOfReach: [] },
    reachNotComparable: [],
  };
}

export function comparisonWithoutReach(previousStartedAt = Date.now() - 3 * HOUR) {
  return {
    previousStartedAt, fixed: [], stillBroken: [], newlyBroken: [], gone: [], unproven: [],
    reach: null, reachNotComparable: ['different_seed', 'shorter_run', 'different_seed', 'moon_phase'],
  };
}

export { BROKEN };
