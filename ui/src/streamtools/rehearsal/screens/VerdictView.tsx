// The verdict of the last run, in six sections: what was found, the comparison with the run
// before, the rules by outcome, what would not have been delivered, what went through, and
// what a rehearsal cannot check. Long lists show in parts, and the view is drawn again only
// when its verdict or state is another one.
import { memo } from 'react';
import { OutsideName } from '../../../components/OutsideName';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { groupNumber } from '../logic/codes';
import type { RehearsalState, Verdict } from '../logic/shapes';
import { comparisonView, lostText, notVerifiedLines, ruleLabel, rulesUnchanged } from '../logic/verdict';
import { Coded, dayMonth, hourMinute, lineStyle, Section, subTitle } from './bits';
import { DeliverySection } from './DeliverySection';
import { FoundSection } from './FoundSection';
import { InParts } from './InParts';
import { RuleOutcomes } from './RuleOutcomes';

const GIFTS_SHOWN = 6;

export const VerdictView = memo(function VerdictView({ state, verdict, locale, openRule }: {
  state: RehearsalState; verdict: Verdict; locale: string; openRule(id: string): void;
}) {
  const t = useTranslator();
  const open = rulesUnchanged(state) ? openRule : undefined;

  return (
    <div data-verdict style={{ display: 'flex', flexDirection: 'column', gap: 14 }}>
      <FoundSection state={state} verdict={verdict} locale={locale} />

      <ComparisonSection state={state} locale={locale} />

      {!verdict.nothingToRehearse && <RuleOutcomes verdict={verdict} locale={locale} open={open} />}

      <DeliverySection verdict={verdict} locale={locale} />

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

