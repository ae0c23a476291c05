// The rewards pane: the points balance, the catalogue with redemption, and
// where the points went.
import type { ReactNode } from 'react';
import { Icon } from '../../components/Icon';
import { useTranslator } from '../../i18n/TranslatorContext';
import type { Translate } from '../../i18n/translator';
import { THEME } from '../../theme/theme';
import { useCreatorApi } from '../CreatorApiContext';
import { hexColour } from '../logic/campaigns';
import { formatCreatorNumber, formatDay, parseCreatorNumber, type Tone } from '../logic/format';
import { asList, asRecord, type BackendRecord } from '../logic/home';
import type { CreatorActionDone } from '../creatorActions';
import { catalogTexts, ledgerKind, ledgerLabel, newNonce, POINTS_MEMBER, redemptionKey, shortBy } from '../logic/rewards';
import { useCreatorLane, useWhenLaneDone } from '../useCreatorLane';
import { useCreatorLoad } from '../useCreatorLoad';
import { actionFailure } from './actionFailure';
import { CreatorResultView } from './CreatorResultView';
import { Banner, Card, EmptyNote, ForeignText, SectionHead, Tile } from './pieces';

export interface CreatorRewardsPaneProps {
  language: string;
  reconnect: () => void;
}

type Message = { tone: Tone; text: ReactNode } | null;

/** The banner of the last redemption's answer. */
function redeemMessage(done: CreatorActionDone | null, language: string, t: Translate): Message {
  if (done === null) return null;
  const { result } = done;
  if (result.kind === 'ok') {
    const data = asRecord(result.data);
    if (data.replayed === true) return { tone: 'good', text: t('crRedeemReplayed') };
    const title = catalogTexts(asRecord(done.detail), language).title ?? '';
    return { tone: 'good', text: <ForeignText>{t('crRedeemed', { item: title })}</ForeignText> };
  }
  return { tone: 'bad', text: actionFailure(result, t('crRedeemFailed')) };
}

export function CreatorRewardsPane({ language, reconnect }: CreatorRewardsPaneProps) {
  const t = useTranslator();
  const api = useCreatorApi();
  const balance = useCreatorLoad(() => api.balance(), [api]);
  const catalog = useCreatorLoad(() => api.catalog(language), [api, language]);
  const history = useCreatorLoad(() => api.history(), [api]);
  // The keys, the redemption under way and its answer live above the tabs: a pane opened again mid-request shows it busy.
  const { actions, state } = useCreatorLane('redeem');
  const busy = state.busy;
  useWhenLaneDone(state, () => {
    balance.reload();
    history.reload();
  });
  const message = redeemMessage(state.done, language, t);

  const points = balance.result?.kind === 'ok' ? parseCreatorNumber(asRecord(balance.result.data).points) : null;

  const redeem = (item: BackendRecord) => {
    const id = String(item.id ?? '');
    const cost = parseCreatorNumber(item.cost) ?? 0;
    // One key per item until a redemption of it succeeds, so a retry is never charged twice.
    const key = actions.key('redeem', id, () => redemptionKey(id, newNonce()));
    actions.run('redeem', id, item, () => api.redeem(item, cost, key));
  };

  return (
    <div data-pane-body="rewards" style={{ display: 'flex', flexDirection: 'column', gap: 16 }}>
      <SectionHead title={<span style={{ fontSize: 19 }}>{t('crRewardsTitle')}</span>} hint={t('crRewardsHint')} />
      {message && <Banner tone={message.tone}>{message.text}</Banner>}
      <Card label={t('crZpTotal')}>
        <CreatorResultView result={balance.result} loadingLabel={t('crLoadingBalance')} onRetry={balance.reload} onReconnect={reconnect}>
          {(data) => <BalanceCard balance={asRecord(data)} language={language} />}
        </CreatorResultView>
      </Card>
      <CreatorResultView result={catalog.result} loadingLabel={t('crLoadingCatalog')} onRetry={catalog.reload} onReconnect={reconnect}>
        {(data) => {
          const items = asList(data).map(asRecord);
          if (items.length === 0) return <Card><EmptyNote icon="redeem" title={t('crNoRewards')} body={t('crNoRewardsHint')} /></Card>;
          return (
            <Card label={t('crCatalog')}>
              <SectionHead title={t('crCatalog')} hint={t('crCatalogHint')} />
              <div style={{ display: 'grid', gridTemplateColumns: 'repeat(auto-fill, minmax(230px, 1fr))', gap: 12 }}>
                {items.map((item, index) => (
                  <CatalogItem key={String(item.id ?? index)} item={item} points={points} busy={busy} language={language}
                    onRedeem={() => redeem(item)} />
                ))}
              </div>
            </Card>
          );
        }}
      </CreatorResultView>
      <CreatorResultView result={history.result} loadingLabel={t('crLoadingLedger')} onRetry={history.reload} onReconnect={reconnect}>
        {(data) => <Ledger events={asList(data).slice(0, 40).map(asRecord)} language={language} />}
      </CreatorResultView>
    </div>
  );
}

function BalanceCard({ balance, language }: { balance: BackendRecord; language: string }) {
  const t = useTranslator();
  const n = (value: unknown) => formatCreatorNumber(value, language);
  const known = (value: unknown) => parseCreatorNumber(value) !== null;
  return (
    <div style={{ display: 'flex', flexDirection: 'column', gap: 12 }}>
      <div style={{ display: 'flex', flexWrap: 'wrap', gap: 10 }}>
        <Tile label={t('crZpTotal')} value={n(balance.points)} note={t('crYourBalance')} />
        <Tile label={t('crTileCoins')} value={n(balance.coins)} note={t('crPaidMonthly')} />
        {known(balance.daily_zp) && known(balance.daily_cap) && (
          <Tile label={t('crToday')} value={n(balance.daily_zp)} note={t('crOfCap', { cap: n(balance.daily_cap) })} />
        )}
        {known(balance.weekly_zp) && known(balance.weekly_cap) && (
          <Tile label={t('crThisWeek')} value={n(balance.weekly_zp)} note={t('crOfCap', { cap: n(balance.weekly_cap) })} />
        )}
      </div>
      {balance.network_violation_dq === true && <Banner tone="bad">{t('crWhyNetworkDq')}</Banner>}
    </div>
  );
}

interface CatalogItemProps {
  item: BackendRecord;
  points: number | null;
  busy: string | null;
  language: string;
  onRedeem: () => void;
}

function CatalogItem({ item, points, busy, language, onRedeem }: CatalogItemProps) {
  const t = useTranslator();
  const id = String(item.id ?? '');
  const short = shortBy(item.cost, points);
  const coins = parseCreatorNumber(item.coins);
  const tint = hexColour(item.color);
  const { title, description } = catalogTexts(item, language);
  const redeeming = busy === id;
  const disabled = busy !== null || short > 0;
  const label = redeeming ? t('crRedeeming') : short > 0 ? t('crShortBy', { amount: formatCreatorNumber(short, language) }) : t('crRedeem');
  return (
    <article
      data-item={id}
      style={{ padding: 14, borderRadius: 12, background: THEME.raised, border: `1px solid ${THEME.line}`, display: 'flex', flexDirection: 'column', gap: 10 }}
    >
      <div style={{ display: 'flex', alignItems: 'center', gap: 10 }}>
        <div
          data-icon-tint={tint ?? 'faint'}
          style={{
            width: 40, height: 40, borderRadius: 10, display: 'grid', placeItems: 'center', flexShrink: 0,
            background: tint ? `${tint}22` : 'rgba(255,255,255,0.06)', color: tint ?? THEME.faint,
          }}
        >
          <Icon name="redeem" size={22} />
        </div>
        <div style={{ display: 'flex', flexDirection: 'column', gap: 2, minWidth: 0, flex: 1 }}>
          <span style={{ fontWeight: 700, fontSize: 14 }}>{title ? <ForeignText>{title}</ForeignText> : null}</span>
          <span style={{ fontSize: 12.5, color: THEME.accent2, fontWeight: 700 }}>
            {t('crZpUnit', { amount: formatCreatorNumber(item.cost, language) })}
          </span>
        </div>
        {coins !== null && coins > 0 && (
          <span title={t('crCoinValue')} style={{ display: 'inline-flex', alignItems: 'center', gap: 4, fontSize: 12, color: THEME.warn, fontWeight: 700 }}>
            <Icon name="toll" size={15} />
            {formatCreatorNumber(coins, language)}
          </span>
        )}
      </div>
      {description && <ForeignText style={{ fontSize: 12.5, color: THEME.dim, lineHeight: 1.5 }}>{description}</ForeignText>}
      <button
        type="button"
        onClick={onRedeem}
        disabled={disabled}
        aria-busy={redeeming || undefined}
        style={{
          marginTop: 'auto', height: 36, borderRadius: 9, border: 'none', fontSize: 13, fontWeight: 700,
          background: disabled ? '#39404F' : THEME.accent, color: disabled ? THEME.dim : '#fff', cursor: disabled ? 'default' : 'pointer',
        }}
      >
        {label}
      </button>
    </article>
  );
}

const LEDGER_LOOK = {
  spend: { icon: 'shopping_bag', colour: THEME.warn },
  info: { icon: 'info', colour: THEME.faint },
  gain: { icon: 'add_circle', colour: THEME.good },
} as const;

function Ledger({ events, language }: { events: BackendRecord[]; language: string }) {
  const t = useTranslator();
  if (events.length === 0) return <Card><EmptyNote icon="receipt_long" title={t('crNoLedger')} body={t('crNoLedgerHint')} /></Card>;
  return (
    <Card label={t('crLedger')}>
      <SectionHead title={t('crLedger')} hint={t('crLedgerHint')} />
      <ul style={{ listStyle: 'none', margin: 0, padding: 0, display: 'flex', flexDirection: 'column' }}>
        {events.map((event, index) => {
          const kind = ledgerKind(event);
          const look = LEDGER_LOOK[kind];
          const amount = parseCreatorNumber(event[POINTS_MEMBER]);
          const label = ledgerLabel(event, language);
          return (
            <li key={index} style={{ display: 'flex', alignItems: 'center', gap: 12, padding: '10px 2px', borderBottom: `1px solid ${THEME.line}` }}>
              <Icon name={look.icon} size={20} style={{ color: look.colour }} />
              <div style={{ display: 'flex', flexDirection: 'column', gap: 2, flex: 1, minWidth: 0 }}>
                <span style={{ fontSize: 13.5 }}>{label ? <ForeignText>{label}</ForeignText> : t('crLedgerEntry')}</span>
                <span style={{ fontSize: 12, color: THEME.faint }}>{formatDay(event.date, language) ?? ''}</span>
              </div>
              <span dir="ltr" style={{ fontWeight: 700, fontVariantNumeric: 'tabular-nums', color: kind === 'spend' ? THEME.warn : THEME.good }}>
                {amount !== null && amount > 0 ? '+' : ''}
                {formatCreatorNumber(amount, language)}
              </span>
            </li>
          );
        })}
      </ul>
    </Card>
  );
}
