// The verdict's first section: what the run found in counts, whether it ran to the end, for
// how long and when, and the reminder of what a rehearsal is.
import { useTranslator } from '../../../i18n/TranslatorContext';
import { formatDuration } from '../../../shared/format';
import { THEME } from '../../../theme/theme';
import { groupNumber } from '../logic/codes';
import type { RehearsalState, Verdict } from '../logic/shapes';
import { verdictCounts } from '../logic/verdict';
import { dayMonth, hourMinute, lineStyle, Section, subTitle } from './bits';
import { rowList } from './RuleRows';

export function FoundSection({ state, verdict, locale }: { state: RehearsalState; verdict: Verdict; locale: string }) {
  const t = useTranslator();
  const n = (value: number | undefined) => groupNumber(locale, value ?? 0);
  const started = verdict.startedAt ?? 0;
  const duration = Math.max(0, (verdict.endedAt ?? started) - started);
  return (
    <Section title={t('rhFound')} icon="fact_check" name="found">
      {verdict.nothingToRehearse ? (
        <>
          <p style={subTitle}>{t('rhNothing')}</p>
          <p style={lineStyle}>{(verdict.rulesConfigured ?? 0) === 0 ? t('rhNoRules') : t('rhNoneOn', { n: n(verdict.rulesConfigured) })}</p>
        </>
      ) : (
        <ul style={{ ...rowList, gap: 2 }}>
          {verdictCounts(t, verdict).map((line) => <li key={line} style={{ ...subTitle, fontWeight: 600 }}>{line}</li>)}
        </ul>
      )}
      <p style={lineStyle}>{verdict.outcome === 'stopped' ? t('rhStoppedEarly') : t('rhCompleted')}</p>
      <p style={lineStyle}>{t('rhRanFor', { dur: formatDuration(duration / 1000), seed: String(verdict.seed ?? '') })}</p>
      {verdict.startedAt !== undefined && <p style={lineStyle}>{t('rhRunOn', { date: dayMonth(locale, started), time: hourMinute(locale, started) })}</p>}
      {state.rulesChanged?.changed === true && <p style={{ ...lineStyle, color: THEME.warn }}>{t('rhRulesChanged')}</p>}
      <p style={{ ...lineStyle, fontStyle: 'italic' }}>{t('rhDisclaimer')}</p>
    </Section>
  );
}
