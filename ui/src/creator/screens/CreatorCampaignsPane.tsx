// The TikTok campaigns the creator is listed in: status, dates, rewards,
// missions, figures and the way to join.
import { Icon } from '../../components/Icon';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import { useCreatorApi } from '../CreatorApiContext';
import { campaignDate, campaignPhase, iconTint, tierCount } from '../logic/campaigns';
import { formatCreatorNumber, parseCreatorNumber } from '../logic/format';
import { asList, asRecord, type BackendRecord } from '../logic/home';
import { useCreatorLoad } from '../useCreatorLoad';
import { CreatorResultView } from './CreatorResultView';
import { ExternalLinkButton } from './ExternalLinkButton';
import { Badge, Card, EmptyNote, ForeignText, imageUrl, SectionHead, Tile } from './pieces';

export interface CreatorCampaignsPaneProps {
  language: string;
  reconnect: () => void;
}

export function CreatorCampaignsPane({ language, reconnect }: CreatorCampaignsPaneProps) {
  const t = useTranslator();
  const api = useCreatorApi();
  const load = useCreatorLoad(() => api.tiktokCampaigns(), [api, language]);
  return (
    <div data-pane-body="campaigns" style={{ display: 'flex', flexDirection: 'column', gap: 16 }}>
      <SectionHead title={<span style={{ fontSize: 19 }}>{t('crCampTitle')}</span>} hint={t('crCampHint')} />
      <CreatorResultView result={load.result} loadingLabel={t('crCampLoading')} onRetry={load.reload} onReconnect={reconnect}>
        {(data) => {
          const answer = asRecord(data);
          const campaigns = asList(answer.campaigns).map(asRecord);
          if (campaigns.length === 0) {
            return <Card><EmptyNote icon="campaign" title={t('crCampNoneTitle')} body={t('crCampNoneBody')} /></Card>;
          }
          return campaigns.map((campaign, index) => (
            <CampaignCard key={String(campaign.id ?? index)} campaign={campaign} rewardZp={answer.rewardZp} language={language} />
          ));
        }}
      </CreatorResultView>
    </div>
  );
}

const positive = (value: unknown) => {
  const number = parseCreatorNumber(value);
  return number !== null && number > 0 ? number : null;
};
const text = (value: unknown) => (typeof value === 'string' && value.trim() !== '' ? value.trim() : null);

/** The campaign's mark, name, badges and its dates, regions and tiers. */
function CampaignHead({ campaign, phase, name }: { campaign: BackendRecord; phase: ReturnType<typeof campaignPhase>; name: string | null }) {
  const t = useTranslator();
  const icon = imageUrl(campaign.iconUrl);
  const tint = iconTint(campaign.color);
  const signupEnd = positive(campaign.registrationEndTs);
  const regions = asList(campaign.regions).map(text).filter((region): region is string => region !== null);
  const meta = [
    campaign.status === 'upcoming' && signupEnd !== null
      ? t('crCampSignupBy', { date: campaignDate(signupEnd) })
      : `${campaignDate(campaign.startTs)} — ${campaignDate(campaign.endTs)}`,
    ...(regions.length > 0 ? [regions.map((region) => region.toUpperCase()).join(', ')] : []),
    ...(tierCount(campaign.tiers) > 0 ? [t('crCampTiers', { n: tierCount(campaign.tiers) })] : []),
  ].join('  ·  ');
  return (
    <div style={{ display: 'flex', gap: 14, alignItems: 'flex-start' }}>
      {icon ? (
        <img src={icon} alt="" style={{ width: 46, height: 46, borderRadius: 12, objectFit: 'cover', flexShrink: 0 }} />
      ) : (
        <div
          data-icon-tint={tint ?? 'faint'}
          style={{
            width: 46, height: 46, borderRadius: 12, flexShrink: 0, display: 'grid', placeItems: 'center',
            background: tint ?? 'rgba(255,255,255,0.06)', color: tint ? '#fff' : THEME.faint,
          }}
        >
          <Icon name="campaign" size={24} />
        </div>
      )}
      <div style={{ display: 'flex', flexDirection: 'column', gap: 6, flex: 1, minWidth: 0 }}>
        <div style={{ display: 'flex', alignItems: 'center', gap: 8, flexWrap: 'wrap' }}>
          <span style={{ fontWeight: 700, fontSize: 15 }}>{name ? <ForeignText>{name}</ForeignText> : t('crCampUnnamed')}</span>
          <Badge tone={phase.tone}>{t(phase.key)}</Badge>
          {campaign.joined === true && <Badge tone="good">{t('crCampJoined')}</Badge>}
          {campaign.rewardedAt !== undefined && campaign.rewardedAt !== null && campaign.rewardedAt !== '' && campaign.rewardedAt !== 0 && (
            <Badge tone="good">{t('crCampPaid')}</Badge>
          )}
        </div>
        <span style={{ fontSize: 12.5, color: THEME.dim, whiteSpace: 'pre-wrap' }}>{meta}</span>
      </div>
    </div>
  );
}

function CampaignRewards({ rewards }: { rewards: BackendRecord[] }) {
  const t = useTranslator();
  return (
    <div style={{ display: 'flex', flexDirection: 'column', gap: 8 }}>
      <span style={{ fontSize: 12, fontWeight: 700, color: THEME.faint }}>{t('crCampRewards')}</span>
      <div style={{ display: 'flex', flexWrap: 'wrap', gap: 10 }}>
        {rewards.map((reward, index) => (
          <div key={index} style={{ display: 'flex', alignItems: 'center', gap: 8, padding: '6px 10px', borderRadius: 10, background: THEME.raised }}>
            {imageUrl(reward.image) ? (
              <img src={imageUrl(reward.image)!} alt="" style={{ width: 30, height: 30, borderRadius: 8, objectFit: 'cover' }} />
            ) : (
              <Icon name="card_giftcard" size={22} style={{ color: THEME.accent2 }} />
            )}
            <ForeignText style={{ fontSize: 13 }}>{text(reward.name) ?? text(reward.type) ?? ''}</ForeignText>
          </div>
        ))}
      </div>
    </div>
  );
}

function CampaignMissions({ missions }: { missions: string[] }) {
  const t = useTranslator();
  return (
    <div style={{ display: 'flex', flexDirection: 'column', gap: 8 }}>
      <span style={{ fontSize: 12, fontWeight: 700, color: THEME.faint }}>{t('crCampMissions')}</span>
      <div style={{ display: 'flex', flexWrap: 'wrap', gap: 6 }}>
        {missions.map((mission, index) => (
          <Badge key={index} tone="plain"><ForeignText>{mission}</ForeignText></Badge>
        ))}
      </div>
    </div>
  );
}

/** The reward, and the rank, score and counts the backend has. */
function CampaignFigures({ campaign, rewardZp, language }: { campaign: BackendRecord; rewardZp: unknown; language: string }) {
  const t = useTranslator();
  const rank = campaign.rank !== undefined && campaign.rank !== null && campaign.rank !== '' ? campaign.rank : null;
  const score = positive(campaign.score);
  const participants = positive(campaign.participants);
  const eligible = positive(campaign.eligible);
  const grouped = (value: number) => value.toLocaleString();
  return (
    <div style={{ display: 'flex', flexWrap: 'wrap', gap: 10 }}>
      <Tile label={t('crCampReward')} value={t('crZpUnit', { amount: formatCreatorNumber(rewardZp, language) })} />
      {rank !== null && <Tile label={t('crCampRank')} value={`#${String(rank)}`} />}
      {score !== null && <Tile label={t('crCampScore')} value={grouped(score)} />}
      {participants !== null && <Tile label={t('crCampLive')} value={formatCreatorNumber(participants, language)} />}
      {eligible !== null && <Tile label={t('crCampEligible')} value={formatCreatorNumber(eligible, language)} />}
    </div>
  );
}

function CampaignCard({ campaign, rewardZp, language }: { campaign: BackendRecord; rewardZp: unknown; language: string }) {
  const t = useTranslator();
  const phase = campaignPhase(campaign.status);
  const name = text(campaign.name);
  const rewards = asList(campaign.rewards).map(asRecord).filter((reward) => text(reward.image) || text(reward.name));
  const missions = asList(campaign.missions).map(text).filter((mission): mission is string => mission !== null);
  const joinUrl = text(campaign.joinUrl);

  return (
    <Card label={name ?? t('crCampUnnamed')}>
      <CampaignHead campaign={campaign} phase={phase} name={name} />
      {rewards.length > 0 && <CampaignRewards rewards={rewards} />}
      {missions.length > 0 && <CampaignMissions missions={missions} />}
      <CampaignFigures campaign={campaign} rewardZp={rewardZp} language={language} />
      {phase.key !== 'crCampEnded' && (
        <div>
          {joinUrl ? (
            <ExternalLinkButton url={joinUrl} label={t('crCampJoin')} primary />
          ) : (
            <span style={{ fontSize: 12.5, color: THEME.faint }}>{t('crCampNoLink')}</span>
          )}
        </div>
      )}
    </Card>
  );
}
