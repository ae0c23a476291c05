// The recap's metrics and the "How it compares" lines: the verdict from the coins row of the
// recent average, and each metric's change against the previous stream.
import { formatCount } from '../../../i18n/formatCount';
import type { TextKey, Translate } from '../../../i18n/translator';
import { formatDuration } from '../../../shared/format';
import type { RecapMetric, RecapRow, StreamRecap } from './shapes';

export const RECAP_METRICS: readonly { metric: RecapMetric; label: TextKey }[] = [
  { metric: 'coins', label: 'rcMetricCoins' },
  { metric: 'gifts', label: 'rcMetricGifts' },
  { metric: 'likes', label: 'rcMetricLikes' },
  { metric: 'comments', label: 'rcMetricComments' },
  { metric: 'follows', label: 'rcMetricFollows' },
  { metric: 'durationMs', label: 'rcMetricLength' },
];

export type Trend = 'up' | 'down' | 'flat';
export const trendOf = (verdict: string | undefined): Trend => (verdict === 'up' ? 'up' : verdict === 'down' ? 'down' : 'flat');
export const TREND_MARKS: Record<Trend, string> = { up: '▲', down: '▼', flat: '•' };

/** A metric's value: a duration for the length, else a compact count. */
export const metricValue = (metric: string | undefined, value: number) =>
  metric === 'durationMs' ? formatDuration(Math.abs(value) / 1000) : formatCount(value);

const sign = (n: number) => (n > 0 ? '+' : n < 0 ? '-' : '');

/** The change against the previous stream: "-1.5K (-12%)", "+3", "+5m (+8%)", "0". */
export function changeText(row: RecapRow): string {
  const delta = row.deltaAbs ?? 0;
  const magnitude = row.metric === 'durationMs' ? formatDuration(Math.abs(delta) / 1000) : formatCount(Math.abs(delta));
  const pct = typeof row.deltaPct === 'number' && Number.isFinite(row.deltaPct) ? ` (${sign(row.deltaPct)}${Math.round(Math.abs(row.deltaPct))}%)` : '';
  return `${sign(delta)}${magnitude}${pct}`;
}

const VERDICT_KEYS: Record<Trend, [TextKey, TextKey]> = {
  up: ['rcUpOne', 'rcUpMany'],
  down: ['rcDownOne', 'rcDownMany'],
  flat: ['rcFlatOne', 'rcFlatMany'],
};

/** The verdict line from the coins row of the recent average, with its trend. */
export function verdictLine(t: Translate, comparison: StreamRecap['comparison']): { trend: Trend; text: string } {
  const coins = (comparison?.vsRecentAverage ?? []).find((row) => row.metric === 'coins');
  const trend = trendOf(coins?.verdict);
  const n = comparison?.sampleSize ?? 0;
  const [one, many] = VERDICT_KEYS[trend];
  return { trend, text: n === 1 ? t(one) : t(many, { n }) };
}

/** The recent average of a metric, as text, when the comparison has one. */
export function recentAverage(comparison: StreamRecap['comparison'], metric: string | undefined): string | null {
  const row = (comparison?.vsRecentAverage ?? []).find((r) => r.metric === metric);
  return row && typeof row.reference === 'number' ? metricValue(metric, row.reference) : null;
}

/** The recap's impact rows, whether the bridge sent the list or the whole answer. */
export const recapImpactRules = (impact: StreamRecap['ruleImpact']) => (Array.isArray(impact) ? impact : (impact?.rules ?? []));
