// The verdict of the last run, in six sections: what was found, the comparison with the run
// before, the rules by outcome, what would not have been delivered, what went through, and
// what a rehearsal cannot check. Long lists show in parts, and the view is drawn again only
// when its verdict or state is another one.
import { memo, useMemo } from 'react';
import { OutsideName } from '../../../components/OutsideName';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { formatDuration } from '../../../shared/format';
import { THEME } from '../../../theme/theme';
import { codedText, deliveryText, groupNumber, isolatedParams, NEVER_FIRED_TEXTS } from '../logic/codes';
import type { NeverFiredRow, RehearsalState, Verdict } from '../logic/shapes';
import {
  comparisonView,
  lostText,
  notVerifiedLines,
  ruleLabel,
  rulesUnchanged,
  verdictCounts,
  verdictGroups,
  yardstickParts,
} from '../logic/verdict';
import { Coded, dayMonth, hourMinute, lineStyle, Section, subTitle } from './bits';
import { InParts } from './InParts';
import { RuleRow, rowList } from './RuleRows';

const GIFTS_SHOWN = 6;

export const VerdictView = memo(function VerdictView({ state, verdict, locale, openRule }: {
  state: RehearsalState; verdict: Verdict; locale: string; openRule(id: string): void;
}) {
  const t = useTranslator();
  const n = (value: number | undefined) => groupNumber(locale, value ?? 0);
  const open = rulesUnchanged(state) ? openRule : undefined;
  const groups = useMemo(() => verdictGroups(verdict), [verdict]);
  const neverFiredRow = (row: NeverFiredRow, tone?: string) => (
    <RuleRow key={row.ruleId} ruleId={row.ruleId} ruleName={row.ruleName} off={row.reason === 'disabled'} probed={row.probed} tone={tone}
      reason={codedText(t, NEVER_FIRED_TEXTS, row.detailCode, isolatedParams(row.detailParams), row.detail, locale)} open={open} />
  );
  const started = verdict.startedAt ?? 0;
  const duration = Math.max(0, (verdict.endedAt ?? started) - started);

  return (
    <div data-verdict style={{ display: 'flex', flexDirection: 'column', gap: 14 }}>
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

      <ComparisonSection state={state} locale={locale} />

      {!verdict.nothingToRehearse && (
        <>
          <Section title={t('rhCouldNotFire')} tone={THEME.bad} icon="error" name="broken">
            {groups.broken.length === 0 ? <p style={lineStyle}>{t('rhNothingBroken')}</p>
              : <InParts items={groups.broken} style={rowList} locale={locale} render={(row) => neverFiredRow(row, THEME.bad)} />}
            {groups.notEstablished.length > 0 && (
              <>
                <h4 style={subTitle}>{t('rhNotEstablished')}</h4>
                <InParts items={groups.notEstablished} style={rowList} locale={locale} render={(row) => neverFiredRow(row)} />
              </>
            )}
          </Section>
          {groups.unreached.length > 0 && (
            <Section title={t('rhNeverNear')} tone={THEME.warn} icon="schedule" name="unreached">
              <p style={lineStyle}>{t('rhYardstick')} {yardstickParts(t, verdict, locale).join(', ')}</p>
              <InParts items={groups.unreached} style={rowList} locale={locale} render={(row) => (
                <RuleRow key={row.ruleId} ruleId={row.ruleId} ruleName={row.ruleName} effects={row.effects} note={t('rhOnlyProbe')} open={open} />
              )} />
            </Section>
          )}
          {groups.firedInRoom.length > 0 && (
            <Section title={t('rhFiredReal')} tone={THEME.good} icon="check_circle" name="fired">
              <InParts items={groups.firedInRoom} style={rowList} locale={locale} render={(row) => (
                <RuleRow key={row.ruleId} ruleId={row.ruleId} ruleName={row.ruleName} effects={row.effects} open={open}
                  note={(row.roomFireCount ?? 0) === 1 ? t('rhFiredOnce') : t('rhFiredTimes', { n: n(row.roomFireCount) })} />
              )} />
            </Section>
          )}
        </>
      )}

      {(verdict.deliveryProblems ?? []).length > 0 && (
        <Section title={t('rhNotDelivered')} tone={THEME.warn} icon="warning" name="delivery">
          <InParts items={verdict.deliveryProblems ?? []} style={rowList} locale={locale} render={(problem, i) => (
            <li key={i} data-delivery-problem style={lineStyle}>
              <strong style={{ color: THEME.text }}>{problem.ruleName || problem.ruleId ? <OutsideName text={problem.ruleName || problem.ruleId || ''} /> : t('rhThisRun')}</strong>
              {' · '}
              <Coded line={deliveryText(t, { ...problem, detailParams: isolatedParams(problem.detailParams) }, locale)} />
            </li>
          )} />
          {(verdict.deliveryProblemCount ?? 0) > (verdict.deliveryProblems ?? []).length && (
            <p style={lineStyle}>{t('rhMoreFound', { n: n((verdict.deliveryProblemCount ?? 0) - (verdict.deliveryProblems ?? []).length) })}</p>
          )}
        </Section>
      )}

      <WentThrough verdict={verdict} locale={locale} />

      <Section title={t('rhCouldNotCheck')} icon="visibility_off" name="unchecked">
        <p style={lineStyle}>{t('rhNeverEmpty')}</p>
        <NotVerified verdict={verdict} locale={locale} />
      </Section>
    </div>
  );
});

function NotVerified({ verdict, locale }: { verdict: Verdict; locale: string }) {
  const t = useTranslator();
  const lines = notVerifiedLines(t, verdict, locale);
  if (!lines) return <p style={lineStyle}>{t('rhNoList')}</p>;
  return (
    <ul style={{ ...lineStyle, paddingInlineStart: 20 }}>
      {lines.map((line, i) => <li key={i} data-not-verified><Coded line={line} /></li>)}
    </ul>
  );
}

function WentThrough({ verdict, locale }: { verdict: Verdict; locale: string }) {
  const t = useTranslator();
  const n = (value: number | undefined) => groupNumber(locale, value ?? 0);
  const traffic = verdict.traffic ?? {};
  const gifts = traffic.gifts ?? {};
  const byName = (gifts.byName ?? []).slice(0, GIFTS_SHOWN);
  const { dropped, tts, isolation } = verdict;
  return (
    <Section title={t('rhWentThrough')} icon="insights" name="through">
      <p style={lineStyle}>
        {[t('rhEventsOf', { injected: n(traffic.injected), planned: n(traffic.planned) }), t('rhRoomProbe', { room: n(traffic.roomInjected), probe: n(traffic.probeInjected) }),
          t('rhGiftCount', { n: n(gifts.count) }), t('rhDiamondsAll', { n: n(gifts.diamondsTotal) }), t('rhLikesAll', { n: n(traffic.likes) })].join(' · ')}
      </p>
      {byName.length > 0 && (
        <p style={lineStyle}>
          {t('rhGiftsSent')}{' '}
          {byName.map((gift, i) => (
            <span key={i} data-gift-sent>{i > 0 && ', '}<OutsideName text={gift.name ?? ''} />{` × ${n(gift.count)}`}</span>
          ))}
        </p>
      )}
      {dropped && (
        <>
          <p style={lineStyle}>{t('rhWorking')} {t('rhFolded', { likes: n(dropped.byDesign?.likesAggregated), batches: n(dropped.likeBatchesForwarded) })}</p>
          <p style={lineStyle}>{t('rhLostWay')} {lostText(t, dropped.loss, locale)}</p>
        </>
      )}
      {tts?.measured && (
        <p style={lineStyle}>
          {[
            t('rhVoiceLines', { n: n(tts.linesRequested) }),
            typeof tts.peakQueued === 'number' && typeof tts.queueMax === 'number' ? t('rhQueuePeak', { n: n(tts.peakQueued), max: n(tts.queueMax) }) : null,
            (tts.samplesAtCeiling ?? 0) > 0 ? t('rhSatFull') : null,
          ].filter(Boolean).join(' · ')}
        </p>
      )}
      {isolation && (
        <>
          <p style={lineStyle}>{isolation.stateRestored ? t('rhRestored', { n: n(isolation.journalSkipped) }) : t('rhNotRestored')}</p>
          {(isolation.foreignEvents ?? 0) > 0 && <p style={lineStyle}>{t('rhForeign', { n: n(isolation.foreignEvents) })}</p>}
        </>
      )}
    </Section>
  );
}

function ComparisonSection({ state, locale }: { state: RehearsalState; locale: string }) {
  const t = useTranslator();
  const view = comparisonView(state);
  if (view.kind === 'absent') return null;
  return (
    <Section title={t('rhWhatChanged')} icon="history" name="comparison">
      {view.kind === 'none' ? (
        <p style={lineStyle}>{t('rhOnlyRun')}</p>
      ) : (
        <>
          {view.previousStartedAt !== null && (
            <p style={lineStyle}>{t('rhComparedWith', { date: dayMonth(locale, view.previousStartedAt), time: hourMinute(locale, view.previousStartedAt) })}</p>
          )}
          {view.groups.map((group) => (
            <div key={group.title} data-comparison-group={group.title} style={{ display: 'flex', flexDirection: 'column', gap: 4 }}>
              <h4 style={subTitle}>{t(group.title)}</h4>
              <InParts items={group.rows} style={{ ...lineStyle, paddingInlineStart: 20 }} locale={locale} render={(row, i) => (
                <li key={`${row.ruleId ?? ''}${i}`}><OutsideName text={ruleLabel(row)} />{row.isNewRule ? ` · ${t('rhAddedSince')}` : ''}</li>
              )} />
            </div>
          ))}
          {view.unchanged && <p style={lineStyle}>{t('rhNoRuleChange')}</p>}
          {view.notComparable && (
            <>
              <p style={lineStyle}>{t('rhNotComparable')}</p>
              <ul style={{ ...lineStyle, paddingInlineStart: 20 }}>
                {view.notComparable.map((key) => <li key={key}>{t(key)}</li>)}
              </ul>
            </>
          )}
        </>
      )}
    </Section>
  );
}

