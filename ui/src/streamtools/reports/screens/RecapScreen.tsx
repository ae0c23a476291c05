// The recap of one recorded stream: the numbers, how it compared, who to thank, its busiest
// and quietest windows, and what followed its rule firings.
import { useState } from 'react';
import { Icon } from '../../../components/Icon';
import { OutsideName } from '../../../components/OutsideName';
import { formatCount } from '../../../i18n/formatCount';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { formatDuration } from '../../../shared/format';
import { THEME } from '../../../theme/theme';
import { streamRecap } from '../../bridge';
import { hourMinute, lineStyle, pageLocale, Section } from '../../rehearsal/screens/bits';
import '../../screenKit/screenTexts';
import { UnreadableAnswer } from '../../screenKit/UnreadableAnswer';
import { changeText, metricValue, RECAP_METRICS, recapImpactRules, recentAverage, TREND_MARKS, trendOf, verdictLine } from '../logic/recap';
import type { StreamRecap } from '../logic/shapes';
import { payers, RECAP_STREAMS, tookPartPercent } from '../logic/streams';
import { useStreamAnswer, useStreamList } from '../useReports';
import { ImpactRows, pickedOr, StreamPicker, Tiles } from './ReportBits';

const loadRecap = (id: string) => streamRecap(id).then((answer) => (answer.recap ?? {}) as StreamRecap);
const TREND_TONES = { up: THEME.good, down: THEME.bad, flat: THEME.dim } as const;
const TREND_ICONS = { up: 'trending_up', down: 'trending_down', flat: 'trending_flat' } as const;

export function RecapScreen() {
  const t = useTranslator();
  const locale = pageLocale();
  const { streams, unreadable } = useStreamList(RECAP_STREAMS);
  const [picked, setPicked] = useState<string | null>(null);
  const selected = pickedOr(picked, streams);
  const recap = useStreamAnswer(selected, loadRecap);
  if (streams === null) return null;
  return (
    <div data-screen-recap style={{ display: 'flex', flexDirection: 'column', gap: 14 }}>
      <Section title={t('stRecap')} icon="auto_stories" name="recap">
        {unreadable ? (
          <UnreadableAnswer />
        ) : streams.length === 0 ? (
          <p style={lineStyle}>{t('rcNone')}</p>
        ) : (
          <>
            <p style={lineStyle}>{t('rcPick')}</p>
            <StreamPicker streams={streams} selected={selected} select={setPicked} locale={locale} />
          </>
        )}
      </Section>
      {recap && <RecapBody recap={recap} locale={locale} />}
    </div>
  );
}

function RecapBody({ recap, locale }: { recap: StreamRecap; locale: string }) {
  const t = useTranslator();
  const headline = recap.headline ?? {};
  if (recap.isEmpty) {
    return (
      <Section title={t('rcEmptyTitle')} name="empty">
        <p style={lineStyle}>{t('rcEmpty', { dur: formatDuration((headline.durationMs ?? 0) / 1000) })}</p>
      </Section>
    );
  }
  const comparison = recap.comparison;
  const thanks = payers(recap.topSupporters, Number.POSITIVE_INFINITY);
  const shape = recap.shape;
  const impact = recapImpactRules(recap.ruleImpact);
  const verdict = verdictLine(t, comparison);
  return (
    <>
      <Section title={t('rcNumbers')} name="numbers">
        <Tiles tiles={RECAP_METRICS.map(({ metric, label }) => ({ label: t(label), value: metricValue(metric, headline[metric] ?? 0) }))} />
        <p style={lineStyle}>{t('dgTookPart', { viewers: formatCount(headline.viewers ?? 0), gifters: formatCount(headline.gifters ?? 0), percent: tookPartPercent(headline.viewers, headline.gifters) })}</p>
      </Section>
      <Section title={t('rcCompares')} name="compares">
        {comparison?.basis === 'none' || !comparison ? (
          <p style={lineStyle}>{t('rcFirst')}</p>
        ) : (
          <>
            <p style={lineStyle}>{t('rcCompareHint', { n: comparison.sampleSize ?? 0 })}</p>
            <p data-recap-verdict={verdict.trend} style={{ ...lineStyle, color: TREND_TONES[verdict.trend], display: 'flex', gap: 6, alignItems: 'center', fontWeight: 700 }}>
              <Icon name={TREND_ICONS[verdict.trend]} size={18} />
              {verdict.text}
            </p>
            <ul style={{ margin: 0, padding: 0, listStyle: 'none', display: 'flex', flexDirection: 'column', gap: 4 }}>
              {(comparison.vsPrevious ?? []).map((row, i) => {
                const label = RECAP_METRICS.find((m) => m.metric === row.metric)?.label;
                const trend = trendOf(row.verdict);
                const avg = recentAverage(comparison, row.metric);
                return (
                  <li key={`${row.metric ?? ''}${i}`} data-recap-row={row.metric} style={{ ...lineStyle, display: 'flex', gap: 10, flexWrap: 'wrap' }}>
                    <span style={{ minWidth: 110, color: THEME.text }}>{label ? t(label) : row.metric}</span>
                    <strong style={{ color: THEME.text }}>{metricValue(row.metric, row.current ?? 0)}</strong>
                    <span style={{ color: TREND_TONES[trend] }}>{TREND_MARKS[trend]} <bdi>{changeText(row)}</bdi></span>
                    {avg !== null && <span>{t('rcRecentAvg', { avg })}</span>}
                  </li>
                );
              })}
            </ul>
          </>
        )}
      </Section>
      <Section title={t('rcThank')} name="thank">
        {thanks.length === 0 ? (
          <p style={lineStyle}>{t('rcNobody')}</p>
        ) : (
          <>
            <p style={lineStyle}>{t('rcThankHint')}</p>
            <ol style={{ ...lineStyle, paddingInlineStart: 24 }}>
              {thanks.map((person, i) => (
                <li key={`${person.userId ?? ''}${i}`} data-thank>
                  <span style={{ color: THEME.text }}><OutsideName text={person.name ?? ''} /></span> · {formatCount(person.coins ?? 0)} · {t('dgGifts', { n: formatCount(person.gifts ?? 0) })}
                </li>
              ))}
            </ol>
          </>
        )}
      </Section>
      {(shape?.bucketCount ?? 0) > 0 && (
        <Section title={t('rcShape')} name="shape">
          <p style={lineStyle}>{t('rcShapeHint')}</p>
          {shape?.peak && <p style={lineStyle}><strong style={{ color: THEME.text }}>{t('rcPeak')}</strong> · {hourMinute(locale, shape.peak.at ?? 0)} · {t('rcWindowDiamonds', { n: formatCount(shape.peak.coins ?? 0) })}</p>}
          {shape?.quiet && <p style={lineStyle}><strong style={{ color: THEME.text }}>{t('rcQuiet')}</strong> · {hourMinute(locale, shape.quiet.at ?? 0)} · {t('rcWindowDiamonds', { n: formatCount(shape.quiet.coins ?? 0) })}</p>}
        </Section>
      )}
      {impact.length > 0 && (
        <Section title={t('dgImpact')} name="impact">
          <ImpactRows rules={impact} recap windowMs={Array.isArray(recap.ruleImpact) ? undefined : recap.ruleImpact?.windowMs} />
        </Section>
      )}
    </>
  );
}
