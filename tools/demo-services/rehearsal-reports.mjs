// The demo bridge's rehearsal and reports: a rehearsal that runs the stored rules (a verdict
// built from them when it stops or ends, compared with the run before), reliability figures
// that grow with the demo room, the rules' impact, and a fortnight of recorded streams with
// their figures and recaps.
import { rehearsalMachine } from '../../ui/e2e/support/event-bridge-routes/rehearsal.mjs';
import {
  recapAnswer, reliabilityConnected, ruleImpactAnswer, streamList, streamStatsAnswer,
} from '../../ui/e2e/support/report-answers.mjs';

const TOKEN_HEADER = 'x-zolvex-overlay-token';
const NOT_VERIFIED = ['keystrokes_not_confirmed', 'overlay_not_watched', 'dispatched_not_delivered', 'traffic_invented', 'likes_sent_as_batches'];
const NOT_VERIFIED_TEXT = {
  keystrokes_not_confirmed: 'Keystrokes were handed to the launcher, not to a game.',
  overlay_not_watched: 'Nothing here watches the overlay page.',
  dispatched_not_delivered: 'Every effect not listed as a problem is counted as dispatched, never as delivered.',
  traffic_invented: 'This traffic is invented.',
  likes_sent_as_batches: 'Likes were injected as bursts carrying a count.',
  stopped_early: 'This run was stopped early.',
};

/** Why a stored rule would not fire in a rehearsal, or none when it would. */
function neverFiredReason(rule) {
  const trigger = rule.trigger ?? {};
  if (rule.enabled === false) return 'disabled';
  if (trigger.type === 'gift_named' && !trigger.giftName) return 'no_gift_chosen';
  if (trigger.type === 'comment_keyword' && !(trigger.keywords ?? []).length) return 'no_keyword_set';
  if (trigger.type === 'goal_complete') return 'goal_never_completed';
  if (trigger.type === 'like_milestone' && (trigger.every ?? 0) > 5000) return 'like_milestone_out_of_reach';
  return null;
}

/** A verdict over the stored rules: the room reaches gifts, follows, likes and comments. */
export function demoVerdict(actions, run, outcome) {
  const neverFired = [];
  const fired = [];
  actions.forEach((rule, i) => {
    const reason = neverFiredReason(rule);
    const row = { ruleId: rule.id, ruleName: rule.name ?? '' };
    if (reason) {
      neverFired.push({ ...row, reason, probed: reason !== 'disabled', detailCode: reason, detailParams: reason === 'like_milestone_out_of_reach' ? { every: rule.trigger.every, most: 5000 } : {}, detail: 'This rule did not fire.' });
      return;
    }
    const inRoom = ['gift_min', 'gift_named', 'follow', 'like_milestone', 'comment_keyword'].includes(rule.trigger?.type);
    fired.push({ ...row, firedInRoom: inRoom, roomFireCount: inRoom ? 3 + ((i * 7) % 12) : 0, effects: Object.keys(rule.effects ?? {}) });
  });
  const codes = outcome === 'stopped' ? [...NOT_VERIFIED, 'stopped_early'] : NOT_VERIFIED;
  const injected = outcome === 'stopped' ? 188 : 420;
  return {
    startedAt: run.startedAt, endedAt: Date.now(), seed: run.seed, outcome, nothingToRehearse: actions.every((rule) => rule.enabled === false), rulesConfigured: actions.length,
    neverFired, fired,
    traffic: {
      injected, planned: 420, roomInjected: injected - neverFired.length, probeInjected: neverFired.length, likes: 2_150, senders: 37,
      gifts: { count: 58, diamondsTotal: 4_210, largestSingle: 1_000, byName: [{ name: 'Rose', count: 31 }, { name: 'Finger Heart', count: 12 }, { name: 'Doughnut', count: 6 }, { name: 'Galaxy', count: 4 }] },
      byType: { follow: 6, comment: 86, share: 3 },
    },
    dropped: { byDesign: { likesAggregated: 2_150 }, likeBatchesForwarded: 143, loss: { total: 0, invalid: 0, rateLimited: 0 } },
    tts: null,
    isolation: { stateRestored: true, journalSkipped: injected, foreignEvents: 0 },
    deliveryProblems: [], deliveryProblemCount: 0,
    notVerified: codes.map((code) => NOT_VERIFIED_TEXT[code]),
    notVerifiedCodes: codes.map((code) => ({ code, params: {} })),
  };
}

/** The comparison with the run before, by rule: what fired now that did not, and what still does not. */
function compare(previous, verdict) {
  if (!previous) return null;
  const broken = (v) => new Map(v.neverFired.map((row) => [row.ruleId, row]));
  const before = broken(previous);
  const now = broken(verdict);
  const ids = new Set(verdict.fired.map((row) => row.ruleId).concat(verdict.neverFired.map((row) => row.ruleId)));
  const pick = (map, id) => ({ ruleId: id, ruleName: map.get(id)?.ruleName ?? '' });
  return {
    previousStartedAt: previous.startedAt,
    fixed: [...before.keys()].filter((id) => !now.has(id) && ids.has(id)).map((id) => pick(before, id)),
    stillBroken: [...now.keys()].filter((id) => before.has(id)).map((id) => pick(now, id)),
    newlyBroken: [...now.keys()].filter((id) => !before.has(id)).map((id) => ({ ...pick(now, id), isNewRule: !previous.fired.some((row) => row.ruleId === id) })),
    gone: [...before.keys()].filter((id) => !ids.has(id)).map((id) => pick(before, id)),
    unproven: [],
    reach: previous.seed === verdict.seed && previous.outcome === verdict.outcome ? { nowReached: [], stillOutOfReach: [], newlyOutOfReach: [] } : null,
    reachNotComparable: [previous.seed !== verdict.seed ? 'different_seed' : null, previous.outcome !== verdict.outcome ? 'run_stopped_early' : null].filter(Boolean),
  };
}

export function demoRehearsalAndReports({ bridge, startedAt = Date.now() }) {
  // Scripted answers skip the fake's own token check, so these check it themselves.
  const headered = (answer) => (request) => (request.headers[TOKEN_HEADER] === bridge.token() ? answer(request) : { status: 401, body: '' });
  const tokened = (answer) => (request) => (request.query.token === bridge.token() ? answer(request) : { status: 401, body: '' });
  const post = (answer) => (request) => (request.method === 'POST' ? answer(request) : { status: 405, json: { error: 'POST only' } });

  let last = null;
  let rulesAtStart = '';
  const rulesNow = () => JSON.stringify(bridge.config().actions ?? []);
  const rehearsal = rehearsalMachine((run, outcome) => {
    const verdict = demoVerdict(bridge.config().actions ?? [], run, outcome);
    const comparison = compare(last, verdict);
    last = verdict;
    return { verdict, comparison };
  }, { changed: () => rulesAtStart !== '' && rulesNow() !== rulesAtStart });
  // A switch for the journeys: while spoiled, the state's verdict has a list that is an object.
  let spoiled = false;
  const spoil = (answer) => {
    if (!spoiled || !answer?.json) return answer;
    return { ...answer, json: { ...answer.json, running: false, verdict: { ...(answer.json.verdict ?? {}), neverFired: { a: 1 } } } };
  };
  bridge.script('/overlay/rehearsal', headered(() => spoil(rehearsal.state())));
  bridge.script('/overlay/rehearsal/start', headered(post((request) => {
    const answer = rehearsal.start(request.body);
    if (answer.status === 200) rulesAtStart = rulesNow();
    return answer;
  })));
  bridge.script('/overlay/rehearsal/stop', headered(post(() => rehearsal.stop())));

  // Reliability: the demo room's counts grow with time; the connection is the demo room's.
  bridge.script('/overlay/reliability', headered(() => {
    const answer = reliabilityConnected();
    const events = Math.floor((Date.now() - startedAt) / 3000);
    const likeEvents = Math.floor(events / 3);
    answer.pipeline = { ...answer.pipeline, received: events, forwarded: events, likesAggregated: likeEvents * 15, likeBatchesForwarded: likeEvents };
    answer.connection = { ...answer.connection, roomId: 'demo-room-7301' };
    return { json: answer };
  }));
  bridge.script('/overlay/rules/impact', tokened(() => ({ json: ruleImpactAnswer() })));

  const history = streamList(startedAt, 14);
  bridge.script('/overlay/streams', tokened(() => ({ json: history })));
  for (const stream of history.streams) {
    bridge.script(`/overlay/streams/${stream.id}`, tokened(() => ({ json: streamStatsAnswer(stream.startedAt) })));
    bridge.script(`/overlay/streams/${stream.id}/recap`, tokened(() => ({ json: recapAnswer(stream.startedAt) })));
  }
  return {
    history,
    /** Whether GET /overlay/rehearsal sends a verdict the page cannot read. */
    setVerdictSpoiled(on) {
      spoiled = on;
    },
  };
}
