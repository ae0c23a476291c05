// The creator home pane: greeting and streak, the agency's campaigns, the
// level card and the months, from three loaders that start together.
import { useState } from 'react';
import type { Session } from '../../account';
import { Icon } from '../../components/Icon';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import { useCreatorApi } from '../CreatorApiContext';
import { arabicCount, formatCreatorNumber, parseCreatorNumber } from '../logic/format';
import { asList, asRecord, greetingName } from '../logic/home';
import { useCreatorLoad } from '../useCreatorLoad';
import { CampaignRail } from './CampaignRail';
import { LevelCard } from './LevelCard';
import { MonthlyFigures } from './MonthlyFigures';
import { ForeignText, imageUrl, SmallButton } from './pieces';

export interface CreatorHomePaneProps {
  session: Session;
  language: string;
  reconnect: () => void;
}

export function CreatorHomePane({ session, language, reconnect }: CreatorHomePaneProps) {
  const t = useTranslator();
  const api = useCreatorApi();
  const stats = useCreatorLoad(() => api.stats(), [api]);
  const balance = useCreatorLoad(async () => {
    await api.sync();
    return api.balance();
  }, [api]);
  const campaigns = useCreatorLoad(() => api.campaigns(language), [api, language]);
  const refresh = () => {
    stats.reload();
    balance.reload();
    campaigns.reload();
  };

  const statsData = stats.result?.kind === 'ok' ? asRecord(stats.result.data) : {};
  const balanceData = balance.result?.kind === 'ok' ? asRecord(balance.result.data) : null;
  const name = greetingName(statsData, session.displayName);
  const streak = parseCreatorNumber(balanceData?.live_streak);
  const milestone = parseCreatorNumber(balanceData?.next_streak_milestone);
  const bonus = parseCreatorNumber(balanceData?.next_streak_bonus);
  const busy = stats.reloading || balance.reloading || campaigns.reloading;
  const campaignList = campaigns.result?.kind === 'ok' ? asList(campaigns.result.data) : [];

  return (
    <div data-pane-body="home" style={{ display: 'flex', flexDirection: 'column', gap: 18 }}>
      <header style={{ display: 'flex', alignItems: 'center', gap: 16, flexWrap: 'wrap' }}>
        <Avatar url={imageUrl(statsData.avatarUrl)} live={statsData.ttIsLive === true} />
        <div style={{ display: 'flex', flexDirection: 'column', gap: 4, flex: 1, minWidth: 200 }}>
          <h2 style={{ margin: 0, fontSize: 22 }}>
            {name === null ? t('crHomeGreeting', { name: t('crYou') }) : <ForeignText>{t('crHomeGreeting', { name })}</ForeignText>}
          </h2>
          <span style={{ color: THEME.dim, fontSize: 13.5 }}>{t('crHomeHint')}</span>
          {streak !== null && streak !== 0 && (
            <div style={{ display: 'flex', flexDirection: 'column', gap: 4, marginTop: 4 }}>
              <span
                data-chip="streak"
                style={{
                  alignSelf: 'flex-start', display: 'inline-flex', alignItems: 'center', gap: 5, height: 26, padding: '0 10px',
                  borderRadius: 999, background: `${THEME.warn}22`, border: `1px solid ${THEME.warn}55`, color: THEME.warn,
                  fontSize: 12.5, fontWeight: 700,
                }}
              >
                <Icon name="local_fire_department" size={16} />
                {t('crStreakChip', { days: arabicCount(streak, 'day', language) })}
              </span>
              {milestone !== null && milestone > 0 && bonus !== null && bonus > 0 && (
                <span style={{ fontSize: 12.5, color: THEME.faint }}>
                  {t('crStreakNext', { days: arabicCount(milestone, 'day', language), bonus: formatCreatorNumber(bonus, language) })}
                </span>
              )}
            </div>
          )}
        </div>
        <SmallButton label={t('crRefresh')} action={refresh} icon="refresh" disabled={busy} />
      </header>
      {campaignList.length > 0 && <CampaignRail campaigns={campaignList.map(asRecord)} language={language} />}
      <LevelCard stats={stats} balance={balance} language={language} reconnect={reconnect} />
      <MonthlyFigures balance={balance} language={language} reconnect={reconnect} />
    </div>
  );
}

function Avatar({ url, live }: { url: string | null; live: boolean }) {
  const t = useTranslator();
  const [failed, setFailed] = useState<string | null>(null);
  const showImage = url !== null && failed !== url;
  return (
    <div
      title={live ? t('crLiveNow') : undefined}
      data-live={live || undefined}
      style={{
        width: 52, height: 52, borderRadius: '50%', flexShrink: 0, padding: 2, boxSizing: 'border-box',
        border: `2px solid ${live ? THEME.bad : THEME.lineStrong}`, display: 'grid', placeItems: 'center', background: THEME.raised,
      }}
    >
      {showImage ? (
        <img src={url} alt="" onError={() => setFailed(url)} style={{ width: '100%', height: '100%', borderRadius: '50%', objectFit: 'cover' }} />
      ) : (
        <Icon name="person" size={26} style={{ color: THEME.faint }} />
      )}
    </div>
  );
}
