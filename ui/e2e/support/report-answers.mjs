// Answers of the bridge's reports for the fakes and the demo: reliability (connected, a
// silent gap, reconnecting with failing webhooks), rule impact (samples 0, 4, 5 and pending),
// a history of streams, one stream's figures (buckets 0, 0, 50, 0, 0, 0, 0, 100; 40 gifters
// and no viewers) and recaps (a full one with coins −1,500 at −12.4 %, a first one, an empty one).
const MINUTE = 60_000;
const DAY = 24 * 60 * MINUTE;

const pipeline = (extra = {}) => ({
  received: 18_420, forwarded: 18_377, likesAggregated: 12_900, likeBatchesForwarded: 862, byDesign: { duplicate: 0 },
  loss: { total: 0, invalid: 0, rateLimited: 0 }, ...extra,
});

export function reliabilityConnected(now = Date.now()) {
  return {
    pipeline: pipeline(),
    connection: { connected: true, gap: false, roomId: 'layla.plays', state: 'connected', lastEventAt: now - 2_000, reconnectCount: 0, silentForMs: 0 },
    webhooks: { rules: [{ ruleId: 'r_discord', ruleName: 'Post big gifts to Discord', failing: false, delivered: 14, host: 'discord.com', lastOutcome: 'ok', lastReason: null, lastStatus: 204 }] },
  };
}

export function reliabilityGap(now = Date.now()) {
  return {
    pipeline: pipeline({ byDesign: { duplicate: 3 }, loss: { total: 7, invalid: 2, rateLimited: 5 } }),
    connection: { connected: true, gap: true, roomId: 'layla.plays', state: 'connected', lastEventAt: now - 95_000, reconnectCount: 1, silentForMs: 95_000 },
    webhooks: { rules: [] },
  };
}

export function reliabilityReconnecting(now = Date.now()) {
  return {
    pipeline: pipeline({ loss: { total: 4, invalid: 0, rateLimited: 4 } }),
    connection: { connected: false, gap: false, roomId: 'layla.plays', state: 'reconnecting', lastEventAt: now - 40_000, reconnectCount: 3, silentForMs: 40_000 },
    webhooks: { rules: [
      { ruleId: 'r_discord', ruleName: 'Post big gifts to Discord', failing: true, delivered: 12, host: 'discord.com', lastOutcome: 'refused', lastReason: 'Too Many Requests', lastStatus: 429 },
      { ruleId: 'r_sheet', ruleName: 'Log to my sheet', failing: true, delivered: 0, host: 'script.example.com', lastOutcome: 'skipped', lastReason: 'the URL is not https', lastStatus: null },
      { ruleId: 'r_lights', ruleName: 'Flash the lights', failing: true, delivered: 0, host: null, lastOutcome: 'failed', lastReason: null, lastStatus: null },
    ] },
  };
}

export function ruleImpactAnswer() {
  return {
    windowMs: 60_000,
    rules: [
      { ruleId: 'r_thanks', ruleName: 'Thank the gifters', fireCount: 9, sampleSize: 5, pending: 0, windowMs: 60_000, activity: { diamonds: 2_400, gifts: 31, likes: 1_250, follows: 2 } },
      { ruleId: 'r_boss', ruleName: 'Boss fight', fireCount: 4, sampleSize: 4, pending: 0, windowMs: 60_000, activity: { diamonds: 300, gifts: 4, likes: 0, follows: 0 } },
      { ruleId: 'r_follow', ruleName: 'Welcome followers', fireCount: 3, sampleSize: 0, pending: 3, windowMs: 30_000, activity: { diamonds: 0, gifts: 0, likes: 0, follows: 0 } },
    ],
  };
}

/** Streams newest first: one every day before `now`, `count` of them. */
export function streamList(now = Date.now(), count = 14) {
  return {
    streams: Array.from({ length: count }, (_, i) => {
      const startedAt = now - (i + 1) * DAY;
      return { id: `s_${count - i}`, startedAt, lastEventAt: startedAt + (95 - i) * MINUTE, coins: [4_210, 5_710, 3_900, 820, 12_400][i % 5] };
    }),
  };
}

/** One stream's figures; the best half hour starts at its third bucket, 150 coins. */
export function streamStatsAnswer(startedAt = Date.now() - DAY) {
  const coins = [0, 0, 50, 0, 0, 0, 0, 100];
  return {
    stream: {
      coins: 150, gifts: 12, likes: 8_420, follows: 9, comments: 310, viewers: 0, gifters: 40,
      buckets: coins.map((c, i) => ({ at: startedAt + i * 5 * MINUTE, coins: c })),
      topGifts: [
        { name: 'Rose', count: 80, coins: 80 }, { name: 'Doughnut', count: 2, coins: 60 }, { name: 'Finger Heart', count: 1, coins: 5 },
        { name: 'GG', count: 3, coins: 3 }, { name: 'Ice Cream Cone', count: 1, coins: 1 }, { name: 'Heart Me', count: 1, coins: 1 },
        { name: 'TikTok', count: 0, coins: 0 }, { name: 'Panda', count: 0, coins: 0 }, { name: 'Hidden ninth', count: 9, coins: 0 },
      ],
      topSupporters: [
        { userId: 'u1', name: 'mira.k', gifts: 6, coins: 90 }, { userId: 'u2', name: 'kai_streams', gifts: 4, coins: 55 },
        { userId: 'u3', name: 'rosa', gifts: 2, coins: 5 }, { userId: 'u4', name: 'lurker', gifts: 0, coins: 0 },
      ],
    },
  };
}

export function recapAnswer(startedAt = Date.now() - DAY) {
  return {
    recap: {
      isEmpty: false,
      headline: { coins: 4_210, gifts: 58, likes: 21_500, comments: 640, follows: 23, durationMs: 95 * MINUTE, viewers: 310, gifters: 37 },
      comparison: {
        basis: 'recent', sampleSize: 4,
        vsPrevious: [
          { metric: 'coins', current: 4_210, deltaAbs: -1_500, deltaPct: -12.4, verdict: 'down' },
          { metric: 'gifts', current: 58, deltaAbs: 6, deltaPct: 11.5, verdict: 'up' },
          { metric: 'likes', current: 21_500, deltaAbs: 3_200, deltaPct: 17.5, verdict: 'up' },
          { metric: 'comments', current: 640, deltaAbs: 0, deltaPct: 0, verdict: 'flat' },
          { metric: 'follows', current: 23, deltaAbs: 4, deltaPct: null, verdict: 'up' },
          { metric: 'durationMs', current: 95 * MINUTE, deltaAbs: -10 * MINUTE, deltaPct: -9.5, verdict: 'down' },
        ],
        vsRecentAverage: [
          { metric: 'coins', reference: 5_100, verdict: 'down' }, { metric: 'gifts', reference: 51, verdict: 'up' },
          { metric: 'likes', reference: 19_000, verdict: 'up' }, { metric: 'comments', reference: 600, verdict: 'flat' },
          { metric: 'follows', reference: 18, verdict: 'up' }, { metric: 'durationMs', reference: 100 * MINUTE, verdict: 'flat' },
        ],
      },
      topSupporters: [
        { userId: 'u1', name: 'mira.k', gifts: 14, coins: 1_900 }, { userId: 'u2', name: 'kai_streams', gifts: 9, coins: 1_020 },
        { userId: 'u3', name: 'rosa', gifts: 20, coins: 240 }, { userId: 'u4', name: 'lurker', gifts: 0, coins: 0 },
      ],
      shape: { bucketCount: 19, peak: { at: startedAt + 40 * MINUTE, coins: 1_800 }, quiet: { at: startedAt + 5 * MINUTE, coins: 0 } },
      ruleImpact: { windowMs: 60_000, rules: [
        { ruleId: 'r_thanks', ruleName: 'Thank the gifters', fireCount: 31, sampleSize: 4, pending: 0, windowMs: 60_000, activity: { diamonds: 3_100, gifts: 40, likes: 0, follows: 1 } },
        { ruleId: 'r_end', ruleName: 'Goodnight', fireCount: 1, sampleSize: 0, pending: 0, windowMs: 60_000, activity: {} },
      ] },
    },
  };
}

export function firstRecapAnswer(startedAt) {
  const full = recapAnswer(startedAt).recap;
  return { recap: { ...full, comparison: { basis: 'none', sampleSize: 0, vsPrevious: [], vsRecentAverage: [] } } };
}

export function emptyRecapAnswer() {
  return {
    recap: {
      isEmpty: true, headline: { coins: 0, gifts: 0, likes: 0, comments: 0, follows: 0, durationMs: 12 * MINUTE, viewers: 0, gifters: 0 },
      comparison: { basis: 'none', sampleSize: 0, vsPrevious: [], vsRecentAverage: [] }, topSupporters: [], shape: { bucketCount: 0, peak: null, quiet: null }, ruleImpact: { windowMs: 60_000, rules: [] },
    },
  };
}
