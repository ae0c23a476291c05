// The shapes of the rehearsal's and the reports' answers (see answerShapes for the rules).
import { z } from 'zod';
import { count, listOf, moment, params, part, words, yesNo } from './answerShapes';

const RULE_REF = z.object({ ruleId: words, ruleName: words, isNewRule: yesNo });

const VERDICT_SHAPE = z.object({
  startedAt: moment,
  endedAt: moment,
  seed: count,
  outcome: words,
  nothingToRehearse: yesNo,
  rulesConfigured: count,
  neverFired: listOf(
    z.object({ ruleId: words, ruleName: words, reason: words, probed: yesNo, detailCode: words, detailParams: params, detail: words }),
  ),
  fired: listOf(
    z.object({ ruleId: words, ruleName: words, firedInRoom: yesNo, roomFireCount: count, effects: listOf(z.string()) }),
  ),
  traffic: part({
    injected: count,
    planned: count,
    roomInjected: count,
    probeInjected: count,
    likes: count,
    senders: count,
    gifts: part({
      count,
      diamondsTotal: count,
      largestSingle: count,
      byName: listOf(z.object({ name: words, count })),
    }),
    byType: part({ follow: count, comment: count, share: count }),
  }),
  dropped: part({
    byDesign: part({ likesAggregated: count }),
    likeBatchesForwarded: count,
    loss: part({ total: count, invalid: count, rateLimited: count }),
  }),
  tts: part({ measured: yesNo, linesRequested: count, peakQueued: count, queueMax: count, samplesAtCeiling: count }),
  isolation: part({ stateRestored: yesNo, journalSkipped: count, foreignEvents: count }),
  deliveryProblems: listOf(
    z.object({ kind: words, ruleId: words, ruleName: words, detailCode: words, detailParams: params, detail: words }),
  ),
  deliveryProblemCount: count,
  notVerified: listOf(z.string()),
  notVerifiedCodes: listOf(z.object({ code: words, params })),
});

const COMPARISON_SHAPE = z.object({
  previousStartedAt: moment,
  fixed: listOf(RULE_REF),
  stillBroken: listOf(RULE_REF),
  newlyBroken: listOf(RULE_REF),
  gone: listOf(RULE_REF),
  unproven: listOf(RULE_REF),
  reach: part({ nowReached: listOf(RULE_REF), stillOutOfReach: listOf(RULE_REF), newlyOutOfReach: listOf(RULE_REF) }),
  reachNotComparable: listOf(z.string()),
});

export const REHEARSAL_STATE_SHAPE = z.object({
  running: yesNo,
  phase: words,
  progress: part({ phase: words, elapsedMs: count, durationMs: count, injected: count, planned: count }),
  verdict: VERDICT_SHAPE.nullish(),
  rulesChanged: part({ changed: yesNo }),
  comparison: COMPARISON_SHAPE.nullish(),
});

export const REHEARSAL_START_SHAPE = z.object({
  bounds: part({ minMs: count, maxMs: count, defaultMs: count }),
  state: REHEARSAL_STATE_SHAPE.nullish(),
});

export const REHEARSAL_STOP_SHAPE = z.object({
  state: REHEARSAL_STATE_SHAPE.nullish(),
  verdict: VERDICT_SHAPE.nullish(),
});

export const RELIABILITY_SHAPE = z.object({
  pipeline: part({
    received: count,
    forwarded: count,
    likesAggregated: count,
    likeBatchesForwarded: count,
    byDesign: part({ duplicate: count }),
    loss: part({ total: count, invalid: count, rateLimited: count }),
  }),
  connection: part({
    connected: yesNo,
    gap: yesNo,
    roomId: words,
    state: words,
    lastEventAt: moment,
    reconnectCount: count,
    silentForMs: count,
  }),
  webhooks: part({
    rules: listOf(
      z.object({
        ruleId: words,
        ruleName: words,
        failing: yesNo,
        delivered: count,
        host: words,
        lastOutcome: words,
        lastReason: words,
        lastStatus: count,
      }),
    ),
  }),
});

const IMPACT_RULE = z.object({
  ruleId: words,
  ruleName: words,
  fireCount: count,
  sampleSize: count,
  pending: count,
  windowMs: count,
  activity: part({ diamonds: count, gifts: count, likes: count, follows: count }),
});

const IMPACT_SHAPE = z.object({ windowMs: count, rules: listOf(IMPACT_RULE) });
export const RULE_IMPACT_SHAPE = IMPACT_SHAPE;

export const STREAMS_SHAPE = z.object({
  streams: listOf(z.object({ id: z.string(), startedAt: moment, lastEventAt: moment, coins: count })),
});

const SUPPORTER = z.object({ userId: words, name: words, gifts: count, coins: count });
const BUCKET = z.object({ at: moment, coins: count });

export const STREAM_STATS_SHAPE = z.object({
  stream: part({
    coins: count,
    gifts: count,
    likes: count,
    follows: count,
    comments: count,
    viewers: count,
    gifters: count,
    buckets: listOf(BUCKET),
    topGifts: listOf(z.object({ name: words, count, coins: count })),
    topSupporters: listOf(SUPPORTER),
  }),
});

const RECAP_ROW = z.object({ metric: words, current: count, deltaAbs: count, deltaPct: count, verdict: words });

export const STREAM_RECAP_SHAPE = z.object({
  recap: part({
    isEmpty: yesNo,
    headline: z.record(z.string(), count).nullish(),
    comparison: part({
      basis: words,
      sampleSize: count,
      vsPrevious: listOf(RECAP_ROW),
      vsRecentAverage: listOf(z.object({ metric: words, reference: count, verdict: words })),
    }),
    topSupporters: listOf(SUPPORTER),
    shape: part({ bucketCount: count, peak: BUCKET.nullish(), quiet: BUCKET.nullish() }),
    ruleImpact: z.union([z.array(IMPACT_RULE), IMPACT_SHAPE]).nullish(),
  }),
});
