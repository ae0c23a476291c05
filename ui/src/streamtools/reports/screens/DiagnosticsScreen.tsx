// Diagnostics: the live traffic counters, whether events are getting through, what followed
// each rule firing, and what past streams earned.
import { useState } from 'react';
import { Icon } from '../../../components/Icon';
import { IsolatedText } from '../../../components/IsolatedText';
import { OutsideName } from '../../../components/OutsideName';
import { formatCount } from '../../../i18n/formatCount';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { isolated } from '../../../shared/isolatedText';
import { THEME } from '../../../theme/theme';
import { reliability, ruleImpact, streamStats } from '../../bridge';
import { hourMinute, lineStyle, pageLocale, Section, subTitle } from '../../rehearsal/screens/bits';
import { useToolScreen } from '../../screenKit/useToolScreen';
import '../../screenKit/screenTexts';
import { UnreadableAnswer } from '../../screenKit/UnreadableAnswer';
import { IMPACT_POLL_MS, windowSeconds } from '../logic/impact';
import { cardTone, connectionLine, lossLine, RELIABILITY_POLL_MS, stuckLine, webhookParts, webhookSummary } from '../logic/reliability';
import type { Reliability, RuleImpact, StreamStats } from '../logic/shapes';
import { bestHalfHour, DIAGNOSTICS_STREAMS, giftBars, payers, tookPartPercent } from '../logic/streams';
import { usePolled, useStreamAnswer, useStreamList } from '../useReports';
import { ImpactRows, pickedOr, StreamPicker, Tiles } from './ReportBits';

const askReliability = () => reliability() as Promise<Reliability>;
const askImpact = () => ruleImpact() as Promise<RuleImpact>;
const loadStats = (id: string) => streamStats(id).then((answer) => (answer.stream ?? {}) as StreamStats);

const CHIPS = [
  ['follows', 'dgChipFollows'],
  ['likes', 'dgChipLikes'],
  ['gift_diamonds', 'dgChipCoins'],
  ['gift_count', 'dgChipGifts'],
  ['shares', 'dgChipShares'],
  ['comments', 'dgChipComments'],
] as const;

export function DiagnosticsScreen() {
  const { clients, totals, startedAt } = useToolScreen('clients', 'totals', 'startedAt');
  const t = useTranslator();
  const locale = pageLocale();
  const overlays = clients <= 0 ? t('wsNoOverlay') : clients === 1 ? t('wsOverlayOne', { n: clients }) : t('wsOverlayMany', { n: clients });
  return (
    <div data-screen-diagnostics style={{ display: 'flex', flexDirection: 'column', gap: 14 }}>
      <Section title={t('dgTraffic')} icon={clients > 0 ? 'cast_connected' : 'link_off'} name="traffic">
        <p style={lineStyle}>{overlays} · {t('dgAttached')}</p>
        {totals && (
          <div style={{ display: 'flex', gap: 8, flexWrap: 'wrap' }}>
            {CHIPS.map(([field, label]) => (
              <span key={field} data-total={field} style={{ padding: '4px 10px', borderRadius: 999, fontSize: 12, background: THEME.raised, color: THEME.text }}>
                <strong>{formatCount(totals[field] ?? 0)}</strong> {t(label)}
              </span>
            ))}
          </div>
        )}
        {startedAt !== null && <p style={lineStyle}>{t('dgRunningFor', { m: Math.max(0, Math.floor((Date.now() - startedAt) / 60_000)) })}</p>}
      </Section>
      <ReliabilityCard />
      <ImpactSection />
      <Earnings locale={locale} />
    </div>
  );
}

const TONES = { live: THEME.good, attention: THEME.warn, danger: THEME.bad } as const;

function ReliabilityCard() {
  const t = useTranslator();
  const { value, stale } = usePolled(askReliability, RELIABILITY_POLL_MS);
  if (!value) return null;
  const tone = cardTone(value.connection);
  const pipeline = value.pipeline ?? {};
  const hooks = value.webhooks?.rules ?? [];
  const stuck = stuckLine(t, value.connection);
  return (
    <section aria-label={t('dgReliability')} data-reliability={tone} data-stale={stale || undefined}
      style={{ display: 'flex', flexDirection: 'column', gap: 6, padding: 16, borderRadius: THEME.radius, background: THEME.card, border: `1px solid ${TONES[tone]}` }}>
      <h3 style={{ margin: 0, fontSize: 15, fontWeight: 700, color: TONES[tone], display: 'flex', alignItems: 'center', gap: 8 }}>
        <Icon name="sensors" size={18} />
        {t('dgReliability')}
      </h3>
      <p style={lineStyle}>{t('dgReliabilityText')}</p>
      <p data-connection style={{ ...lineStyle, color: THEME.text }}>
        <IsolatedText text={connectionLine(t, value.connection, Date.now(), isolated)} />
        {stale && ` · ${t('dgStale')}`}
      </p>
      {stuck && <p style={{ ...lineStyle, color: THEME.warn }}>{stuck}</p>}
      <p style={lineStyle}>{t('dgReceived', { n: formatCount(pipeline.received ?? 0) })} · {t('dgForwarded', { n: formatCount(pipeline.forwarded ?? 0) })}</p>
      <p style={lineStyle}>
        {t('dgWorking')} {t('dgLikesBatches', { likes: formatCount(pipeline.likesAggregated ?? 0), batches: formatCount(pipeline.likeBatchesForwarded ?? 0) })}
        {(pipeline.byDesign?.duplicate ?? 0) > 0 && t('dgDuplicates', { n: formatCount(pipeline.byDesign?.duplicate ?? 0) })}
      </p>
      <p style={lineStyle}>{t('dgLost')} {lossLine(t, pipeline.loss)}</p>
      {hooks.length > 0 && (
        <>
          <p style={lineStyle}>{t('dgWebhooks')} {webhookSummary(t, hooks)}</p>
          <ul style={{ ...lineStyle, paddingInlineStart: 20 }}>
            {hooks.filter((rule) => rule.failing === true).map((rule, i) => (
              <li key={`${rule.ruleId ?? ''}${i}`} data-failing-webhook={rule.ruleId}>
                <strong style={{ color: THEME.text }}><OutsideName text={rule.ruleName || rule.ruleId || ''} /></strong>
                {' · '}
                <IsolatedText text={webhookParts(t, rule, isolated).join(' · ')} />
              </li>
            ))}
          </ul>
        </>
      )}
    </section>
  );
}

function ImpactSection() {
  const t = useTranslator();
  const { value, unreadable } = usePolled(askImpact, IMPACT_POLL_MS);
  if (!value) {
    return unreadable ? <Section title={t('dgImpact')} icon="trending_up" name="impact"><UnreadableAnswer /></Section> : null;
  }
  const rules = value.rules ?? [];
  return (
    <Section title={t('dgImpact')} icon="trending_up" name="impact">
      {rules.length === 0 ? (
        <p style={lineStyle}>{t('dgImpactNone')}</p>
      ) : (
        <>
          <p style={lineStyle}>{t('dgImpactHint', { s: windowSeconds(value.windowMs) })}</p>
          <ImpactRows rules={rules} windowMs={value.windowMs} />
        </>
      )}
    </Section>
  );
}

function Earnings({ locale }: { locale: string }) {
  const t = useTranslator();
  const { streams, unreadable } = useStreamList(DIAGNOSTICS_STREAMS);
  const [picked, setPicked] = useState<string | null>(null);
  const selected = pickedOr(picked, streams);
  const stats = useStreamAnswer(selected, loadStats);
  if (streams === null) return null;
  return (
    <Section title={t('dgEarned')} icon="payments" name="earned">
      {unreadable ? (
        <UnreadableAnswer />
      ) : streams.length === 0 ? (
        <p style={lineStyle}>{t('dgNoStreams')}</p>
      ) : (
        <>
          <p style={lineStyle}>{t('dgKeptLocal')}</p>
          <StreamPicker streams={streams} selected={selected} select={setPicked} locale={locale} />
          {stats && <StreamFigures stats={stats} locale={locale} />}
        </>
      )}
    </Section>
  );
}

function StreamFigures({ stats, locale }: { stats: StreamStats; locale: string }) {
  const t = useTranslator();
  const best = bestHalfHour(stats.buckets);
  const bars = giftBars(stats.topGifts);
  const people = payers(stats.topSupporters);
  return (
    <div data-stream-figures style={{ display: 'flex', flexDirection: 'column', gap: 10 }}>
      <Tiles tiles={[
        { label: t('dgTileCoins'), value: formatCount(stats.coins ?? 0) },
        { label: t('dgTileGifts'), value: formatCount(stats.gifts ?? 0) },
        { label: t('dgTileLikes'), value: formatCount(stats.likes ?? 0) },
        { label: t('dgTileFollows'), value: formatCount(stats.follows ?? 0) },
        { label: t('dgTileComments'), value: formatCount(stats.comments ?? 0) },
        { label: t('dgTilePeople'), value: formatCount(stats.viewers ?? 0) },
      ]} />
      <p style={lineStyle}>{t('dgTookPart', { viewers: formatCount(stats.viewers ?? 0), gifters: formatCount(stats.gifters ?? 0), percent: tookPartPercent(stats.viewers, stats.gifters) })}</p>
      {best && <p data-best-half-hour style={{ ...lineStyle, color: THEME.text }}>{t('dgBestHalfHour', { time: hourMinute(locale, best.at), coins: formatCount(best.coins) })}</p>}
      <h4 style={subTitle}>{t('dgWhichGifts')}</h4>
      <p style={lineStyle}>{t('dgWhichGiftsHint')}</p>
      {bars.length === 0 ? (
        <p style={lineStyle}>{t('dgNoGifts')}</p>
      ) : (
        <ul style={{ margin: 0, padding: 0, listStyle: 'none', display: 'flex', flexDirection: 'column', gap: 6 }}>
          {bars.map((gift, i) => (
            <li key={`${gift.name ?? ''}${i}`} data-gift-bar style={{ display: 'grid', gridTemplateColumns: '140px 1fr auto', gap: 8, alignItems: 'center', fontSize: 12, color: THEME.text }}>
              <span><OutsideName text={gift.name ?? ''} /> <span style={{ color: THEME.dim }}>x{formatCount(gift.count ?? 0)}</span></span>
              <span style={{ height: 8, borderRadius: 4, background: THEME.raised }}>
                <span style={{ display: 'block', height: '100%', width: `${gift.share * 100}%`, borderRadius: 4, background: THEME.accent }} />
              </span>
              <span>{formatCount(gift.coins ?? 0)}</span>
            </li>
          ))}
        </ul>
      )}
      <h4 style={subTitle}>{t('dgWhoPaid')}</h4>
      <p style={lineStyle}>{t('dgWhoPaidHint')}</p>
      {people.length === 0 ? (
        <p style={lineStyle}>{t('dgNobody')}</p>
      ) : (
        <ol style={{ ...lineStyle, paddingInlineStart: 20 }}>
          {people.map((person, i) => (
            <li key={`${person.userId ?? ''}${i}`} data-payer>
              <span style={{ color: THEME.text }}><OutsideName text={person.name ?? ''} /></span> · {formatCount(person.coins ?? 0)} · {formatCount(person.gifts ?? 0)}
            </li>
          ))}
        </ol>
      )}
    </div>
  );
}
