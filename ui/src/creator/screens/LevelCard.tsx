// The home pane's level card: level, the meters to the next level, four tiles
// and the reason line.
import { Icon } from '../../components/Icon';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import { formatCreatorNumber, percentOf } from '../logic/format';
import { asList, asRecord, daysToPayout, levelKey, levelMeters, reasonLine, type BackendRecord, type Meter } from '../logic/home';
import type { CreatorLoad } from '../useCreatorLoad';
import { CreatorResultView } from './CreatorResultView';
import { Badge, Card, MeterBar, Tile } from './pieces';

export interface LevelCardProps {
  stats: CreatorLoad<unknown>;
  balance: CreatorLoad<unknown>;
  language: string;
  reconnect: () => void;
}

export function LevelCard({ stats, balance, language, reconnect }: LevelCardProps) {
  const t = useTranslator();
  return (
    <Card label={t('crYourLevel')}>
      <CreatorResultView result={stats.result} loadingLabel={t('crLoadingLevel')} onRetry={stats.reload} onReconnect={reconnect}
        codeTexts={{ blocked: t('crBlocked') }}>
        {(data) => <LevelBody stats={asRecord(data)} balance={balance.result?.kind === 'ok' ? asRecord(balance.result.data) : null}
          language={language} />}
      </CreatorResultView>
    </Card>
  );
}

function LevelBody({ stats, balance, language }: { stats: BackendRecord; balance: BackendRecord | null; language: string }) {
  const t = useTranslator();
  const first = balance ? asList(balance.coins_history)[0] : undefined;
  const month = first === undefined ? null : asRecord(first);
  const hasNext = month !== null && month.nextLevel !== undefined && month.nextLevel !== null;
  const meters = levelMeters(stats, month);
  const reason = reasonLine(stats, month);
  const n = (value: unknown) => formatCreatorNumber(value, language);
  return (
    <div style={{ display: 'flex', flexDirection: 'column', gap: 16 }}>
      <div style={{ display: 'flex', alignItems: 'center', gap: 12, flexWrap: 'wrap' }}>
        <Icon name="military_tech" size={30} style={{ color: THEME.warn }} />
        <div style={{ display: 'flex', flexDirection: 'column', gap: 2 }}>
          <span style={{ fontSize: 12, color: THEME.faint, fontWeight: 600 }}>{t('crYourLevel')}</span>
          <span style={{ fontSize: 20, fontWeight: 800 }}>{t(levelKey(stats.level))}</span>
        </div>
        {stats.ttIsLive === true && <Badge tone="bad">{t('crLiveNow')}</Badge>}
      </div>
      <div style={{ display: 'flex', flexDirection: 'column', gap: 10 }}>
        <span style={{ fontSize: 13, fontWeight: 700, color: THEME.dim }}>
          {hasNext ? t('crLeftToReach', { tier: t(levelKey(month.nextLevel)) }) : t('crMonthlyTarget')}
        </span>
        {meters.length === 0 ? (
          <span style={{ fontSize: 13, color: THEME.faint }}>{t('crNoProgressYet')}</span>
        ) : (
          <div style={{ display: 'grid', gridTemplateColumns: `repeat(${meters.length}, minmax(0, 1fr))`, gap: 14 }}>
            {meters.map((meter) => <LevelMeter key={meter.label} meter={meter} language={language} />)}
          </div>
        )}
      </div>
      <div style={{ display: 'flex', flexWrap: 'wrap', gap: 10 }}>
        <Tile label={t('crTilePk')} value={n(stats.pkMatches)} note={t('crThisMonth')} />
        <Tile label={t('crTileCoins')} value={n(stats.totalCoins)} note={t('crDaysToPayout', { days: daysToPayout(new Date()) })} />
        <Tile label={t('crTileBalance')} value={n(balance?.points)} note={t('crZpTotal')} />
        <Tile label={t('crTileDiamonds')} value={n(stats.diamonds)} note={t('crThisMonth')} />
      </div>
      {reason && (
        <div
          data-reason={reason.key}
          style={{ display: 'flex', alignItems: 'center', gap: 8, fontSize: 13, color: reason.maxed ? THEME.good : THEME.warn }}
        >
          <Icon name={reason.maxed ? 'auto_awesome' : 'warning'} size={17} />
          {t(reason.key, { target: n(reason.vars?.target), cap: n(reason.vars?.cap), pct: n(reason.vars?.pct) })}
        </div>
      )}
    </div>
  );
}

function LevelMeter({ meter, language }: { meter: Meter; language: string }) {
  const t = useTranslator();
  const n = (value: unknown) => formatCreatorNumber(value, language);
  const done = meter.left === 0;
  return (
    <div style={{ display: 'flex', flexDirection: 'column', gap: 6, minWidth: 0 }}>
      <span style={{ fontSize: 12, color: THEME.faint, fontWeight: 600 }}>{t(meter.label)}</span>
      <span style={{ fontSize: 19, fontWeight: 800, color: done ? THEME.good : THEME.text }}>{done ? '✓' : n(meter.left)}</span>
      <span dir="ltr" style={{ fontSize: 12, color: THEME.dim, fontVariantNumeric: 'tabular-nums', alignSelf: 'flex-start' }}>
        {n(meter.current)} / {n(meter.target)}
      </span>
      <MeterBar percent={percentOf(meter.current ?? 0, meter.target)} done={done} label={t(meter.label)} />
    </div>
  );
}
