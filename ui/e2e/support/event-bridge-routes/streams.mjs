// The stream history: past streams, one stream's figures and its recap, and the rules' impact.
// By default there is no history and nothing has fired; report-answers.mjs has fuller answers
// to script.
const json = (value, status = 200) => ({ status, json: value });

export function reset() {}

export const routes = [
  { path: '/overlay/rules/impact', answer: () => json({ windowMs: 60000, rules: [] }) },
  { path: '/overlay/streams', answer: () => json({ streams: [] }) },
  {
    path: /^\/overlay\/streams\/[^/]+\/recap$/,
    answer: () => json({
      recap: {
        isEmpty: true, headline: { coins: 0, gifts: 0, likes: 0, comments: 0, follows: 0, durationMs: 0, viewers: 0, gifters: 0 },
        comparison: { basis: 'none', sampleSize: 0, vsPrevious: [], vsRecentAverage: [] }, topSupporters: [], shape: { bucketCount: 0, peak: null, quiet: null }, ruleImpact: { windowMs: 60000, rules: [] },
      },
    }),
  },
  {
    path: /^\/overlay\/streams\/[^/]+$/,
    answer: () => json({
      stream: { coins: 0, gifts: 0, likes: 0, follows: 0, comments: 0, viewers: 0, gifters: 0, buckets: [], topGifts: [], topSupporters: [] },
    }),
  },
];
