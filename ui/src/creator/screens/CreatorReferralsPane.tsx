// The referrals pane: what the creator earned from the creators they brought
// in, the form to refer another, and the list with each one's progress.
import { useState, type ReactNode } from 'react';
import { inputStyle } from '../../components/inputStyle';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import { useCreatorApi } from '../CreatorApiContext';
import { arabicCount, daysUntil, formatCreatorNumber, formatDay, parseCreatorNumber, statusTone, type Tone } from '../logic/format';
import { asList, asRecord, type BackendRecord } from '../logic/home';
import { isReferableHandle, normaliseHandle, REFERRAL_CODE_TEXTS, referralStateKey } from '../logic/referrals';
import '../paneTexts';
import { useCreatorLoad } from '../useCreatorLoad';
import { actionFailure } from './actionFailure';
import { CreatorResultView } from './CreatorResultView';
import { PrimaryButton } from './formPieces';
import { Badge, Banner, Card, EmptyNote, ForeignText, SectionHead, Tile } from './pieces';

export interface CreatorReferralsPaneProps {
  language: string;
  reconnect: () => void;
}

export function CreatorReferralsPane({ language, reconnect }: CreatorReferralsPaneProps) {
  const t = useTranslator();
  const api = useCreatorApi();
  const referrals = useCreatorLoad(() => api.referrals(), [api]);
  return (
    <div data-pane-body="referrals" style={{ display: 'flex', flexDirection: 'column', gap: 16 }}>
      <SectionHead title={<span style={{ fontSize: 19 }}>{t('crReferrals')}</span>} hint={t('crReferralsHint')} />
      <CreatorResultView result={referrals.result} loadingLabel={t('crLoadingReferrals')} onRetry={referrals.reload} onReconnect={reconnect}>
        {(data) => {
          const summary = asRecord(data);
          const items = asList(summary.items).map(asRecord);
          return (
            <>
              <Summary summary={summary} count={items.length} language={language} />
              {summary.maintenance === true
                ? <Banner tone="warn">{t('crReferralsPaused')}</Banner>
                : <ReferralForm onSent={referrals.reload} />}
              <ReferralList items={items} language={language} />
            </>
          );
        }}
      </CreatorResultView>
    </div>
  );
}

function Summary({ summary, count, language }: { summary: BackendRecord; count: number; language: string }) {
  const t = useTranslator();
  const n = (value: unknown) => formatCreatorNumber(value, language);
  const coins = parseCreatorNumber(summary.totalEarnedCoins) ?? 0;
  const mostCoins = parseCreatorNumber(summary.maxRewardCoins) ?? 0;
  return (
    <Card label={t('crReferrals')}>
      <div style={{ display: 'flex', flexWrap: 'wrap', gap: 10 }}>
        <Tile label={t('crReferralsBrought')} value={n(count)} note={count >= 50 ? t('crReferralsMaybeMore') : undefined} />
        <Tile label={t('crReferralsEarned')} value={n(summary.totalEarned)} note={t('crZpTotal')} />
        {coins !== 0 && <Tile label={t('crReferralsCoins')} value={n(coins)} note={t('crPaidMonthly')} />}
        <Tile label={t('crReferralsMost')} value={n(summary.maxReward)}
          note={mostCoins !== 0 ? t('crReferralsMostCoins', { coins: n(mostCoins) }) : t('crReferralsMostNote')} />
      </div>
    </Card>
  );
}

function ReferralForm({ onSent }: { onSent: () => void }) {
  const t = useTranslator();
  const api = useCreatorApi();
  const [input, setInput] = useState('');
  const [sending, setSending] = useState(false);
  const [message, setMessage] = useState<{ tone: Tone; text: ReactNode } | null>(null);
  const handle = normaliseHandle(input);
  const valid = isReferableHandle(handle);

  const send = () => {
    if (sending || !valid) return;
    setSending(true);
    setMessage(null);
    void api.submitReferral(handle).then((result) => {
      setSending(false);
      if (result.kind === 'ok') {
        const answered = asRecord(result.data).username;
        setInput('');
        setMessage({ tone: 'good', text: <ForeignText>{t('crRefSent', { handle: typeof answered === 'string' && answered !== '' ? answered : handle })}</ForeignText> });
        onSent();
        return;
      }
      const code = result.kind === 'error' ? result.code : null;
      const own = code !== null && Object.hasOwn(REFERRAL_CODE_TEXTS, code) ? t(REFERRAL_CODE_TEXTS[code as keyof typeof REFERRAL_CODE_TEXTS]) : null;
      setMessage({
        tone: 'bad',
        text: own ?? actionFailure(result, t('crRefFailed')),
      });
    });
  };

  return (
    <Card label={t('crReferSomeone')}>
      <SectionHead title={t('crReferSomeone')} hint={t('crReferSomeoneHint')} />
      <div style={{ display: 'flex', flexDirection: 'column', gap: 8, maxWidth: 460 }}>
        <label htmlFor="creator-refer-handle" style={{ fontSize: 12.5, fontWeight: 700, color: THEME.dim }}>{t('crTikTokHandle')}</label>
        <div style={{ display: 'flex', gap: 10, alignItems: 'center' }}>
          <input id="creator-refer-handle" value={input} onChange={(event) => setInput(event.target.value)} maxLength={30}
            placeholder={t('crHandlePlaceholder')} dir="ltr" autoComplete="off" spellCheck={false}
            onKeyDown={(event) => { if (event.key === 'Enter') send(); }} style={{ ...inputStyle, flex: 1 }} />
          <PrimaryButton label={sending ? t('crSending') : t('crRefer')} disabled={sending || !valid} action={send} />
        </div>
        {valid && (
          <span data-will-submit style={{ fontSize: 12.5, color: THEME.dim }}>
            {t('crRefWillSubmit')} <bdi dir="ltr" style={{ fontWeight: 700, color: THEME.text }}>@{handle}</bdi>
          </span>
        )}
        <span style={{ fontSize: 12, color: THEME.faint }}>{t('crRefLimits')}</span>
        {message && <Banner tone={message.tone}>{message.text}</Banner>}
      </div>
    </Card>
  );
}

function ReferralList({ items, language }: { items: BackendRecord[]; language: string }) {
  const t = useTranslator();
  if (items.length === 0) return <Card><EmptyNote icon="group_add" title={t('crNoReferrals')} body={t('crNoReferralsHint')} /></Card>;
  return (
    <Card>
      <ul style={{ listStyle: 'none', margin: 0, padding: 0, display: 'flex', flexDirection: 'column' }}>
        {items.map((item, index) => <ReferralRow key={String(item.id ?? index)} item={item} language={language} />)}
      </ul>
    </Card>
  );
}

function ReferralRow({ item, language }: { item: BackendRecord; language: string }) {
  const t = useTranslator();
  const reason = [item.reasonText, item.note].find((value): value is string => typeof value === 'string' && value.trim() !== '');
  const stars = parseCreatorNumber(item.stars);
  const evalDays = item.status === 'pending_eligibility' ? daysUntil(item.evalDueAt) : null;
  const qualityDays = stars === null ? daysUntil(item.qualityDueAt) : null;
  const meta = [
    formatDay(item.createdAt, language) ?? '',
    evalDays !== null ? t('crRefChecking', { days: arabicCount(evalDays, 'day', language) }) : null,
    qualityDays !== null ? t('crRefQualityDue', { days: qualityDays }) : null,
  ].filter((part): part is string => part !== null && part !== '').join(' · ');
  const zp = parseCreatorNumber(item.awardedZp) ?? 0;
  const coins = parseCreatorNumber(item.awardedCoins) ?? 0;
  return (
    <li data-referral={String(item.id ?? '')} style={{ display: 'flex', alignItems: 'center', gap: 12, padding: '12px 2px', borderBottom: `1px solid ${THEME.line}` }}>
      <div style={{ display: 'flex', flexDirection: 'column', gap: 4, flex: 1, minWidth: 0 }}>
        <bdi dir="ltr" style={{ fontWeight: 700, fontSize: 14, alignSelf: 'flex-start' }}>@{String(item.username ?? '')}</bdi>
        {reason && <ForeignText style={{ fontSize: 12.5, color: THEME.dim }}>{reason}</ForeignText>}
        <span style={{ fontSize: 12, color: THEME.faint }}>{meta}</span>
        {stars !== null && (
          <div role="img" aria-label={`${t('crRefQuality')}: ${Math.max(0, Math.min(5, Math.round(stars)))}/5`} title={t('crRefQuality')}
            style={{ display: 'flex', gap: 3, width: 130 }}>
            {[0, 1, 2, 3, 4].map((segment) => (
              <span key={segment} data-filled={segment < stars || undefined}
                style={{ flex: 1, height: 5, borderRadius: 999, background: segment < stars ? THEME.good : 'rgba(255,255,255,0.09)' }} />
            ))}
          </div>
        )}
      </div>
      <div style={{ display: 'flex', flexDirection: 'column', alignItems: 'flex-end', gap: 4 }}>
        {zp !== 0 && <span dir="ltr" style={{ fontSize: 13, fontWeight: 700, color: THEME.good }}>{t('crZpGained', { amount: formatCreatorNumber(zp, language) })}</span>}
        {coins !== 0 && <span style={{ fontSize: 12.5, fontWeight: 700, color: THEME.warn }}>{t('crCoinsGained', { amount: formatCreatorNumber(coins, language) })}</span>}
        <Badge tone={statusTone(item.status)}>{t(referralStateKey(item.status))}</Badge>
      </div>
    </li>
  );
}
