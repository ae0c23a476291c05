// The news pane: Zolvex's announcements (unseen popups marked seen once) and the
// creator's own notifications with their read marks.
import { useEffect, useRef, useState } from 'react';
import { Icon } from '../../components/Icon';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import { useCreatorApi } from '../CreatorApiContext';
import { formatDay, parseCreatorNumber, pickLocalized } from '../logic/format';
import { asList, asRecord, type BackendRecord } from '../logic/home';
import { isUnreadNotification, LONG_BODY, NEWS_PAGE, popupsToMark } from '../logic/news';
import '../paneTexts';
import { useCreatorLoad } from '../useCreatorLoad';
import { CreatorResultView } from './CreatorResultView';
import { ExternalLinkButton } from './ExternalLinkButton';
import { BackendText } from './BackendText';
import { Card, EmptyNote, SectionHead, SmallButton } from './pieces';

export interface CreatorNewsPaneProps {
  language: string;
  reconnect: () => void;
}

export function CreatorNewsPane({ language, reconnect }: CreatorNewsPaneProps) {
  const t = useTranslator();
  const api = useCreatorApi();
  const announcements = useCreatorLoad(() => api.announcements(language), [api, language]);
  const notifications = useCreatorLoad(() => api.notifications(language), [api, language]);
  const marked = useRef(new Set<string>());
  const [shown, setShown] = useState(NEWS_PAGE);

  // Each list that arrives: its unseen popups not marked yet are marked all at once, then one reload.
  const list = announcements.result;
  const reloadAnnouncements = announcements.reload;
  useEffect(() => {
    if (list?.kind !== 'ok') return;
    const fresh = popupsToMark(asList(list.data).map(asRecord), marked.current);
    if (fresh.length === 0) return;
    for (const item of fresh) marked.current.add(String(item.id));
    void Promise.all(fresh.map((item) => api.markAnnouncementSeen(item.id))).then(() => reloadAnnouncements());
  }, [list, api, reloadAnnouncements]);

  return (
    <div data-pane-body="news" style={{ display: 'flex', flexDirection: 'column', gap: 16 }}>
      <SectionHead title={<span style={{ fontSize: 19 }}>{t('crNewsTitle')}</span>} hint={t('crNewsHint')} />
      <div style={{ display: 'grid', gridTemplateColumns: 'repeat(auto-fit, minmax(340px, 1fr))', gap: 16, alignItems: 'start' }}>
        <Card label={t('crAnnouncements')}>
          <SectionHead title={t('crAnnouncements')} hint={t('crAnnouncementsHint')} />
          <CreatorResultView result={announcements.result} loadingLabel={t('crLoadingNews')} onRetry={announcements.reload} onReconnect={reconnect}>
            {(data) => {
              const items = asList(data);
              if (items.length === 0) return <EmptyNote icon="newspaper" title={t('crNoNews')} body={t('crNoNewsHint')} />;
              // A long list is drawn a page at a time: drawing thousands of cards at once holds the window.
              const more = Math.min(NEWS_PAGE, items.length - shown);
              return (
                <div style={{ display: 'flex', flexDirection: 'column', gap: 12 }}>
                  {items.slice(0, shown).map(asRecord).map((item, index) => <Announcement key={String(item.id ?? index)} item={item} language={language} />)}
                  {more > 0 && (
                    <div><SmallButton label={t('crMoreNews', { count: more })} action={() => setShown(shown + NEWS_PAGE)} icon="expand_more" /></div>
                  )}
                </div>
              );
            }}
          </CreatorResultView>
        </Card>
        <Notifications notifications={notifications} language={language} reconnect={reconnect} />
      </div>
    </div>
  );
}

function Announcement({ item, language }: { item: BackendRecord; language: string }) {
  const t = useTranslator();
  const [open, setOpen] = useState(false);
  const title = pickLocalized({ en: item.title, ar: item.titleAr, tr: item.titleTr }, language);
  const body = pickLocalized({ en: item.body, ar: item.bodyAr, tr: item.bodyTr }, language);
  const media = pickLocalized({ en: item.mediaUrl, ar: item.mediaUrlAr, tr: item.mediaUrlTr }, language);
  const link = typeof item.linkUrl === 'string' && item.linkUrl.trim() !== '' ? item.linkUrl.trim() : null;
  const long = body !== null && body.length > LONG_BODY;
  const day = formatDay(item.createdAt, language);
  return (
    <article data-announcement={String(item.id ?? '')}
      style={{ padding: 14, borderRadius: 12, background: THEME.raised, border: `1px solid ${THEME.line}`, display: 'flex', flexDirection: 'column', gap: 10 }}>
      <div style={{ display: 'flex', alignItems: 'flex-start', gap: 8 }}>
        {item.isPinned === true && (
          <span role="img" aria-label={t('crPinned')} title={t('crPinned')} style={{ display: 'inline-flex', color: THEME.accent2, flexShrink: 0 }}>
            <Icon name="push_pin" size={17} />
          </span>
        )}
        <span style={{ fontWeight: 700, fontSize: 14.5, flex: 1, minWidth: 0 }}>{title && <BackendText text={title} />}</span>
        {day && <span style={{ fontSize: 12, color: THEME.faint, whiteSpace: 'nowrap' }}>{day}</span>}
      </div>
      {media && (item.mediaType === 'video'
        ? <div style={{ width: 150 }}><ExternalLinkButton url={media} label={t('crWatchVideo')} /></div>
        : <img src={media} alt="" style={{ maxWidth: '100%', maxHeight: 240, borderRadius: 10, objectFit: 'cover', alignSelf: 'flex-start' }} />)}
      {body && (
        <BackendText text={body} block data-clamped={long && !open ? true : undefined}
          style={{ fontSize: 13.5, color: THEME.dim, lineHeight: 1.55, ...(long && !open ? { display: '-webkit-box', WebkitLineClamp: 4, WebkitBoxOrient: 'vertical', overflow: 'hidden' } : {}) }} />
      )}
      {(long || link) && (
        <div style={{ display: 'flex', gap: 8, flexWrap: 'wrap' }}>
          {long && <SmallButton label={open ? t('crShowLess') : t('crShowMore')} action={() => setOpen(!open)} />}
          {link && <ExternalLinkButton url={link} label={t('crOpenLink')} />}
        </div>
      )}
    </article>
  );
}

interface NotificationsProps {
  notifications: ReturnType<typeof useCreatorLoad<unknown>>;
  language: string;
  reconnect: () => void;
}

function Notifications({ notifications, language, reconnect }: NotificationsProps) {
  const t = useTranslator();
  const api = useCreatorApi();
  const [marking, setMarking] = useState(false);
  const loaded = notifications.result?.kind === 'ok' ? asRecord(notifications.result.data) : null;
  const unread = loaded ? (parseCreatorNumber(loaded.unread) ?? 0) : 0;
  const hint = loaded === null ? undefined : unread > 0 ? t('crUnreadCount', { count: unread }) : t('crAllRead');

  const markAll = () => {
    setMarking(true);
    void api.markNotification({ all: true }).then((result) => {
      setMarking(false);
      if (result.kind === 'ok') notifications.reload();
    });
  };
  const markOne = (item: BackendRecord) => {
    void api.markNotification({ id: item.id }).then((result) => {
      if (result.kind === 'ok') notifications.reload();
    });
  };

  return (
    <Card label={t('crYourNotifications')}>
      <SectionHead title={t('crYourNotifications')} hint={hint}
        end={unread > 0 && <SmallButton label={marking ? t('crSending') : t('crMarkAllRead')} action={markAll} disabled={marking} icon="done_all" />} />
      <CreatorResultView result={notifications.result} loadingLabel={t('crLoadingNotifications')} onRetry={notifications.reload} onReconnect={reconnect}>
        {(data) => {
          const items = asList(asRecord(data).items).map(asRecord);
          if (items.length === 0) return <EmptyNote icon="notifications" title={t('crNoNotifications')} body={t('crNoNotificationsHint')} />;
          return (
            <ul style={{ listStyle: 'none', margin: 0, padding: 0, display: 'flex', flexDirection: 'column', gap: 6 }}>
              {items.map((item, index) => (
                <NotificationRow key={String(item.id ?? index)} item={item} language={language} onMark={() => markOne(item)} />
              ))}
            </ul>
          );
        }}
      </CreatorResultView>
    </Card>
  );
}

// The notification icons the page's icon font carries; any other name shows the bell.
const NOTIFICATION_ICONS = new Set([
  'notifications', 'payments', 'paid', 'gavel', 'campaign', 'redeem', 'celebration', 'warning', 'info', 'star', 'group_add',
  'emoji_events', 'trending_up', 'schedule', 'check_circle', 'error', 'live_tv', 'workspace_premium', 'toll', 'diamond',
]);

function NotificationRow({ item, language, onMark }: { item: BackendRecord; language: string; onMark: () => void }) {
  const unread = isUnreadNotification(item);
  const icon = typeof item.icon === 'string' && NOTIFICATION_ICONS.has(item.icon) ? item.icon : 'notifications';
  const title = typeof item.title === 'string' ? item.title : '';
  const body = typeof item.body === 'string' ? item.body : '';
  const content = (
    <>
      <Icon name={icon} size={20} style={{ color: unread ? THEME.accent2 : THEME.faint, flexShrink: 0, marginTop: 1 }} />
      <span style={{ display: 'flex', flexDirection: 'column', gap: 3, flex: 1, minWidth: 0, textAlign: 'start' }}>
        <span style={{ fontSize: 13.5, fontWeight: unread ? 700 : 500, color: THEME.text }}><BackendText text={title} /></span>
        {body && <BackendText text={body} block style={{ fontSize: 12.5, color: THEME.dim, lineHeight: 1.5 }} />}
        <span style={{ fontSize: 11.5, color: THEME.faint }}>{formatDay(item.createdAt, language) ?? ''}</span>
      </span>
    </>
  );
  const style = {
    display: 'flex', gap: 10, alignItems: 'flex-start', padding: '10px 12px', borderRadius: 10, width: '100%',
    border: `1px solid ${unread ? `${THEME.accent}40` : THEME.line}`, background: unread ? `${THEME.accent}14` : 'transparent',
    font: 'inherit', color: 'inherit',
  } as const;
  return (
    <li data-notification={String(item.id ?? '')} data-unread={unread || undefined}>
      {unread
        ? <button type="button" onClick={onMark} style={{ ...style, cursor: 'pointer' }}>{content}</button>
        : <div style={style}>{content}</div>}
    </li>
  );
}
