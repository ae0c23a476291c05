// The join pane: the creator programme for everyone who is not an agency
// member — their application's standing, the apply form and what they get.
import { useState, type ReactNode } from 'react';
import { Field } from '../../components/Field';
import { Icon } from '../../components/Icon';
import { inputStyle } from '../../components/inputStyle';
import { PrimaryButton } from '../../components/PrimaryButton';
import { useTranslator } from '../../i18n/TranslatorContext';
import type { TextKey } from '../../i18n/translator';
import { THEME } from '../../theme/theme';
import { useCreatorApi } from '../CreatorApiContext';
import type { CreatorStatus } from '../logic/creatorApi';
import type { CreatorResult } from '../logic/creatorResult';
import { formatCreatorNumber, parseCreatorNumber, percentOf, type Tone } from '../logic/format';
import { asRecord, type BackendRecord } from '../logic/home';
import { useCreatorLoad } from '../useCreatorLoad';
import { actionFailure } from './actionFailure';
import { Badge, Banner, Card, ForeignText, MeterBar, SectionHead, SmallButton } from './pieces';

const REVIEW_REASONS: Readonly<Record<string, TextKey>> = {
  in_other_agency: 'crWhyOtherAgency',
  no_live_history: 'crWhyNoLive',
  unsupported_region: 'crWhyRegion',
  not_found: 'crWhyNotFound',
  below_region_bar: 'crWhyBelowBar',
};

const BENEFITS = [
  { icon: 'paid', title: 'crBenCoinsT', body: 'crBenCoinsB' },
  { icon: 'military_tech', title: 'crBenLevelsT', body: 'crBenLevelsB' },
  { icon: 'campaign', title: 'crBenCampaignsT', body: 'crBenCampaignsB' },
  { icon: 'rocket_launch', title: 'crBenBoostsT', body: 'crBenBoostsB' },
  { icon: 'redeem', title: 'crBenPointsT', body: 'crBenPointsB' },
  { icon: 'gavel', title: 'crBenAppealsT', body: 'crBenAppealsB' },
] as const;

function standingLine(standing: BackendRecord): { key: TextKey; tone: Tone; refused: boolean } {
  const stage = parseCreatorNumber(standing.stage);
  if (stage === 3) return { key: 'crJoinRefused', tone: 'bad', refused: true };
  if (stage === 2) return { key: 'crJoinInvited', tone: 'good', refused: false };
  if (standing.review === 'passed') return { key: 'crJoinPassed', tone: 'good', refused: false };
  if (standing.review === 'checking') return { key: 'crJoinChecking', tone: 'warn', refused: false };
  return { key: 'crJoinUnderReview', tone: 'warn', refused: false };
}

const NO_STANDING: Promise<CreatorResult<unknown>> = Promise.resolve({ kind: 'ok', data: undefined, status: 0 });

export interface JoinPaneProps {
  /** The connection of this session: the standing and Apply go out only with its own key. */
  status: CreatorStatus;
  language: string;
}

export function JoinPane({ status, language }: JoinPaneProps) {
  const t = useTranslator();
  const api = useCreatorApi();
  const keyed = status.connected && status.has_key;
  const standingLoad = useCreatorLoad(() => (keyed ? api.joinStatus() : NO_STANDING), [api, keyed]);
  const standing = standingLoad.result?.kind === 'ok' && standingLoad.result.data ? asRecord(standingLoad.result.data) : null;
  const showForm = !standing || parseCreatorNumber(standing.stage) === 0;
  const [applied, setApplied] = useState(false);
  const onApplied = () => {
    setApplied(true);
    standingLoad.reload();
  };

  return (
    <div style={{ display: 'flex', flexDirection: 'column', gap: 18, maxWidth: 980 }}>
      <Card style={{ background: `linear-gradient(135deg, rgba(91,127,224,0.18), ${THEME.card} 60%)` }}>
        <span style={{ fontSize: 11.5, fontWeight: 700, letterSpacing: 1, textTransform: 'uppercase', color: THEME.accent2 }}>
          {t('crJoinKicker')}
        </span>
        <h2 style={{ margin: 0, fontSize: 24 }}>{t('crJoinTitle')}</h2>
        <p style={{ margin: 0, color: THEME.dim, fontSize: 14, lineHeight: 1.55, maxWidth: 640 }}>{t('crJoinBlurb')}</p>
      </Card>
      {status.not_agency && status.key_error !== null && status.key_error.trim() !== '' && (
        <Banner tone="warn"><ForeignText>{status.key_error}</ForeignText></Banner>
      )}
      {standing && <Standing standing={standing} reload={standingLoad.reload} language={language} />}
      {!keyed ? (
        <Card><span style={{ fontSize: 13.5, color: THEME.dim }}>{t('crApplyNoKey')}</span></Card>
      ) : applied ? (
        <Banner tone="good">{t('crApplySent')}</Banner>
      ) : (
        showForm && <ApplyForm onApplied={onApplied} />
      )}
      <Card label={t('crBenefitsTitle')}>
        <SectionHead title={t('crBenefitsTitle')} hint={t('crBenefitsHint')} />
        <div style={{ display: 'grid', gridTemplateColumns: 'repeat(auto-fill, minmax(220px, 1fr))', gap: 12 }}>
          {BENEFITS.map((benefit) => (
            <div key={benefit.icon} style={{ padding: 14, borderRadius: 12, background: THEME.raised, display: 'flex', gap: 12 }}>
              <Icon name={benefit.icon} size={22} style={{ color: THEME.accent2 }} />
              <div style={{ display: 'flex', flexDirection: 'column', gap: 4 }}>
                <span style={{ fontWeight: 700, fontSize: 13.5 }}>{t(benefit.title)}</span>
                <span style={{ fontSize: 12.5, color: THEME.dim, lineHeight: 1.5 }}>{t(benefit.body)}</span>
              </div>
            </div>
          ))}
        </div>
      </Card>
    </div>
  );
}

function Standing({ standing, reload, language }: { standing: BackendRecord; reload: () => void; language: string }) {
  const t = useTranslator();
  const line = standingLine(standing);
  const reasonKey = typeof standing.review_reason === 'string' ? REVIEW_REASONS[standing.review_reason] : undefined;
  const requirement = asRecord(standing.requirement);
  const region = typeof standing.region === 'string' && standing.region.trim() !== '' ? standing.region.trim() : null;
  const reason = typeof standing.reason === 'string' && standing.reason.trim() !== '' ? standing.reason.trim() : null;
  const meters: { label: string; have: unknown; need: unknown }[] = [
    { label: t('crBarHours'), have: requirement.yourHours, need: requirement.hours },
    { label: t('crBarDiamonds'), have: requirement.yourDiamonds, need: requirement.diamonds },
  ];
  return (
    <>
      <Card label={t('crJoinStandingTitle')}>
        <SectionHead title={t('crJoinStandingTitle')} end={region && <Badge tone="plain">{region}</Badge>} />
        <div style={{ display: 'flex', alignItems: 'center', gap: 12, flexWrap: 'wrap' }}>
          <Badge tone={line.tone}>{t(line.key)}</Badge>
          {line.refused && <SmallButton label={t('crRetry')} action={reload} icon="refresh" />}
        </div>
        {line.key === 'crJoinInvited' && <Banner tone="good">{t('crJoinInvitedHint')}</Banner>}
        {reasonKey && <span style={{ fontSize: 13.5, color: THEME.dim }}>{t(reasonKey)}</span>}
        {reason && (
          <Banner tone={line.refused ? 'bad' : 'warn'}>
            <ForeignText>{reason}</ForeignText>
          </Banner>
        )}
      </Card>
      {standing.requirement !== undefined && standing.requirement !== null && (
        <Card label={t('crBarTitle')}>
          <SectionHead title={t('crBarTitle')} hint={t('crBarHint')} />
          <div style={{ display: 'grid', gridTemplateColumns: 'repeat(auto-fit, minmax(220px, 1fr))', gap: 14 }}>
            {meters.map((meter) => <RegionMeter key={meter.label} {...meter} language={language} />)}
          </div>
        </Card>
      )}
    </>
  );
}

function RegionMeter({ label, have, need, language }: { label: string; have: unknown; need: unknown; language: string }) {
  const needed = parseCreatorNumber(need);
  if (needed === null) return null;
  const has = parseCreatorNumber(have) ?? 0;
  const percent = needed <= 0 ? 100 : percentOf(has, needed);
  return (
    <div style={{ display: 'flex', flexDirection: 'column', gap: 7 }}>
      <div style={{ display: 'flex', justifyContent: 'space-between', fontSize: 13 }}>
        <span style={{ color: THEME.dim }}>{label}</span>
        <span dir="ltr" style={{ fontVariantNumeric: 'tabular-nums' }}>
          {formatCreatorNumber(have, language)} / {formatCreatorNumber(needed, language)}
        </span>
      </div>
      <MeterBar percent={percent} done={has >= needed} label={label} />
    </div>
  );
}

function ApplyForm({ onApplied }: { onApplied: () => void }) {
  const t = useTranslator();
  const api = useCreatorApi();
  const [handle, setHandle] = useState('');
  const [number, setNumber] = useState('');
  const [name, setName] = useState('');
  const [sending, setSending] = useState(false);
  const [failure, setFailure] = useState<ReactNode>(null);
  const ready = handle.trim() !== '' && number.trim() !== '';

  const submit = () => {
    if (!ready || sending) return;
    setSending(true);
    void api.apply(number.trim(), handle.trim(), name.trim() === '' ? null : name.trim()).then((result) => {
      setSending(false);
      if (result.kind === 'ok') onApplied();
      else setFailure(actionFailure(result, t('crApplyFailed')));
    });
  };

  return (
    <Card label={t('crApplyTitle')}>
      <SectionHead title={t('crApplyTitle')} />
      <form
        onSubmit={(event) => {
          event.preventDefault();
          submit();
        }}
        style={{ display: 'grid', gridTemplateColumns: 'repeat(auto-fit, minmax(240px, 1fr))', gap: 14 }}
      >
        <Field label={<label htmlFor="creator-apply-handle">{t('crApplyHandle')}</label>}>
          <input id="creator-apply-handle" value={handle} onChange={(e) => setHandle(e.target.value)} placeholder={t('crApplyHandlePh')}
            dir="ltr" maxLength={64} autoComplete="off" spellCheck={false} style={inputStyle} />
        </Field>
        <Field label={<label htmlFor="creator-apply-phone">{t('crApplyPhone')}</label>} hint={t('crApplyPhoneWhy')}>
          <input id="creator-apply-phone" type="tel" value={number} onChange={(e) => setNumber(e.target.value)} maxLength={32}
            dir="ltr" autoComplete="tel" style={inputStyle} />
        </Field>
        <Field label={<label htmlFor="creator-apply-name">{t('crApplyName')}</label>}>
          <input id="creator-apply-name" value={name} onChange={(e) => setName(e.target.value)} maxLength={120} autoComplete="name"
            style={inputStyle} />
        </Field>
        <div style={{ gridColumn: '1 / -1', display: 'flex', flexDirection: 'column', gap: 10 }}>
          {failure && <Banner tone="bad">{failure}</Banner>}
          <div style={{ maxWidth: 220 }}>
            <PrimaryButton label={sending ? t('crApplying') : t('crApplyGo')} action={submit} disabled={!ready} busy={sending} />
          </div>
        </div>
      </form>
    </Card>
  );
}
