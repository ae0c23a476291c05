// The rail beside the tool screens: the room's events as they arrive, newest first.
import { useEffect, useState } from 'react';
import { Icon } from '../../../components/Icon';
import type { TextKey } from '../../../i18n/translator';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { THEME } from '../../../theme/theme';
import { usePick } from '../../../shared/usePick';
import type { FeedItem, FeedKind } from '../../bridge';
import { nextRailTick, RAIL_TICK_SLACK_MS, railAge, railClock } from '../logic/feedAge';
import '../../screenKit/screenTexts';

const KINDS: Record<FeedKind, { label: TextKey; icon: string }> = {
  gift: { label: 'wsKindGift', icon: 'card_giftcard' },
  follow: { label: 'wsKindFollow', icon: 'person_add' },
  like: { label: 'wsKindLike', icon: 'favorite' },
  share: { label: 'wsKindShare', icon: 'share' },
  subscribe: { label: 'wsKindSubscribe', icon: 'workspace_premium' },
  action: { label: 'wsKindAction', icon: 'bolt' },
  chat: { label: 'wsKindChat', icon: 'chat' },
  goal: { label: 'wsKindGoal', icon: 'flag' },
};

const TONE_COLOURS: Record<string, string> = { good: THEME.good, warn: THEME.warn, accent: THEME.accent2 };

/**
 * The rail's clock: moved on with each arrival, and else at the next second from the newest
 * arrival at which one of the items' ages reads differently.
 */
function useAgeClock(items: readonly FeedItem[]): number {
  const [, redraw] = useState(0);
  const anchor = items[0]?.at ?? 0;
  const clock = railClock(Date.now(), anchor);
  useEffect(() => {
    if (items.length === 0) return;
    const wait = nextRailTick(items.map((item) => item.at), clock, anchor) + RAIL_TICK_SLACK_MS;
    const timer = setTimeout(() => redraw((n) => n + 1), wait);
    return () => clearTimeout(timer);
  }, [items, clock, anchor]);
  return clock;
}

export function FeedRail() {
  const t = useTranslator();
  const picked = usePick('tools', 'feed', 'feedConnected');
  const feed = { feed: picked.feed, connected: picked.feedConnected };
  const clock = useAgeClock(feed.feed);
  const age = (item: FeedItem) => {
    const a = railAge(item.at, clock);
    return a.unit === 'now' ? t('wsAgeNow') : t(a.unit === 's' ? 'wsAgeS' : a.unit === 'm' ? 'wsAgeM' : 'wsAgeH', { n: a.n });
  };
  return (
    <aside data-feed-rail aria-label={t('wsLive')}
      style={{ width: 270, flex: 'none', alignSelf: 'flex-start', position: 'sticky', top: 0, maxHeight: 'calc(100vh - 210px)', boxSizing: 'border-box', display: 'flex', flexDirection: 'column', gap: 8, padding: 14, borderRadius: 14, background: THEME.card, border: `1px solid ${THEME.line}`, minHeight: 0 }}>
      <h2 style={{ margin: 0, display: 'flex', alignItems: 'center', gap: 8, fontSize: 13, fontWeight: 800, letterSpacing: '0.04em', color: THEME.text }}>
        <span aria-hidden="true" data-feed-connected={feed.connected ? '1' : '0'} className={feed.connected ? 'zl-tools-live-dot' : undefined}
          style={{ width: 8, height: 8, borderRadius: '50%', background: feed.connected ? THEME.good : THEME.bad }} />
        {t('wsLive')}
      </h2>
      {feed.feed.length === 0 ? (
        <p style={{ margin: 0, fontSize: 12, lineHeight: 1.5, color: THEME.dim }}>{feed.connected ? t('wsFeedEmpty') : t('wsFeedOffline')}</p>
      ) : (
        <ul style={{ listStyle: 'none', margin: 0, padding: 0, display: 'flex', flexDirection: 'column', gap: 4, overflowY: 'auto' }}>
          {feed.feed.map((item, index) => (
            <li key={item.id} data-feed-item={item.kind} data-newest={index === 0 ? '1' : undefined}
              style={{ display: 'flex', alignItems: 'center', gap: 9, padding: '7px 8px', borderRadius: 9, background: index === 0 ? 'rgba(91,127,224,0.14)' : 'transparent' }}>
              <span aria-hidden="true" style={{ width: 7, height: 7, borderRadius: '50%', flex: 'none', background: TONE_COLOURS[item.tone] ?? THEME.faint }} />
              <Icon name={KINDS[item.kind].icon} size={16} style={{ color: THEME.dim, flex: 'none' }} />
              <span style={{ flex: 1, minWidth: 0, display: 'flex', flexDirection: 'column' }}>
                {/* Room texts are shown as text, never as markup. */}
                <span dir="auto" style={{ fontSize: 12, fontWeight: 700, color: THEME.text, overflow: 'hidden', textOverflow: 'ellipsis', whiteSpace: 'nowrap' }}>
                  {item.what || t(KINDS[item.kind].label)}
                </span>
                {item.detail && (
                  <span dir="auto" style={{ fontSize: 11, color: THEME.dim, overflow: 'hidden', textOverflow: 'ellipsis', whiteSpace: 'nowrap' }}>{item.detail}</span>
                )}
              </span>
              <span style={{ flex: 'none', fontSize: 11, color: THEME.dim }}>{age(item)}</span>
            </li>
          ))}
        </ul>
      )}
    </aside>
  );
}
