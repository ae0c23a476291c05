import { Icon } from '../components/Icon';
import { useModalFocus } from '../components/useModalFocus';
import { useTranslator } from '../i18n/TranslatorContext';
import { THEME } from '../theme/theme';
import { notificationIcon, notificationParts, type Notification } from './logic/notifications';

export interface NotificationCentreProps {
  notifs: Notification[];
  markAllRead(): void;
  onClose(): void;
}

/** The notifications over a dimmed layer, in a panel at the window's ending edge. Opening marks nothing read. */
export function NotificationCentre({ notifs, markAllRead, onClose }: NotificationCentreProps) {
  const t = useTranslator();
  const focusRef = useModalFocus<HTMLElement>({ onEscape: onClose });
  return (
    <>
      <div data-frame="notif-layer" onClick={onClose} style={{ position: 'fixed', inset: 0, zIndex: 45, background: 'rgba(4,5,7,0.35)' }} />
      <aside
        ref={focusRef}
        tabIndex={-1}
        role="dialog"
        aria-modal="true"
        aria-label={t('nTitle')}
        data-frame="notification-centre"
        style={{
          position: 'fixed', top: 0, bottom: 0, insetInlineEnd: 0, width: 376, zIndex: 46, boxSizing: 'border-box',
          display: 'flex', flexDirection: 'column', background: THEME.surface, borderInlineStart: `1px solid ${THEME.lineStrong}`,
          boxShadow: '0 0 48px rgba(0,0,0,0.5)', color: THEME.text,
        }}
      >
        <div style={{ display: 'flex', alignItems: 'center', gap: 10, padding: '18px 18px 14px', borderBottom: `1px solid ${THEME.line}` }}>
          <h2 style={{ margin: 0, flex: 1, fontSize: 17, fontWeight: 800 }}>{t('nTitle')}</h2>
          <button type="button" onClick={markAllRead}
            style={{ height: 30, padding: '0 11px', borderRadius: 8, border: `1px solid ${THEME.line}`, background: THEME.raised, color: THEME.accent2, fontSize: 12, fontWeight: 700, cursor: 'pointer' }}>
            {t('nMarkAll')}
          </button>
        </div>
        <div style={{ flex: 1, overflowY: 'auto', padding: 10 }}>
          {notifs.length === 0 ? (
            <p style={{ margin: '40px 0', textAlign: 'center', color: THEME.faint, fontSize: 14 }}>{t('nEmpty')}</p>
          ) : (
            <ul style={{ listStyle: 'none', margin: 0, padding: 0, display: 'flex', flexDirection: 'column', gap: 6 }}>
              {notifs.map((note) => {
                const { title, body } = notificationParts(t, note);
                const hasBody = body.before !== '' || body.name !== null || body.after !== '';
                return (
                  <li key={note.id} data-notification={note.tk} data-unread={note.unread ? '1' : '0'}
                    style={{ display: 'flex', gap: 12, padding: '12px 12px', borderRadius: 12, background: note.unread ? THEME.card : 'transparent', border: `1px solid ${THEME.line}` }}>
                    <Icon name={notificationIcon(note.kind)} size={20} style={{ color: THEME.accent2, marginTop: 1 }} />
                    <div style={{ flex: 1, minWidth: 0, display: 'flex', flexDirection: 'column', gap: 3 }}>
                      <span dir="auto" style={{ fontSize: 14, fontWeight: 700 }}>{title}</span>
                      {/* The sentence takes its direction from its own words: the name inside it is set apart. */}
                      {hasBody && (
                        <span dir="auto" data-notification-body style={{ fontSize: 13, color: THEME.dim, lineHeight: 1.4 }}>
                          {body.before}
                          {body.name !== null && <bdi>{body.name}</bdi>}
                          {body.after}
                        </span>
                      )}
                      <span style={{ fontSize: 11, color: THEME.faint, fontVariantNumeric: 'tabular-nums' }}>{note.time}</span>
                    </div>
                    {note.unread && <span aria-hidden="true" data-unread-dot style={{ width: 8, height: 8, borderRadius: '50%', background: THEME.accent, marginTop: 6, flex: 'none' }} />}
                  </li>
                );
              })}
            </ul>
          )}
        </div>
      </aside>
    </>
  );
}
