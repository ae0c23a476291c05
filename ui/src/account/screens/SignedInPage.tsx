import type { ReactNode } from 'react';
import { BrandLockup } from '../../components/BrandLockup';
import { WindowStrip } from '../../components/WindowStrip';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import type { Session } from '../logic/session';
import type { SessionUpdate } from '../useSession';
import { TikTokLink } from './TikTokLink';

export interface SignedInPageProps {
  session: Session;
  onSessionChange: (update: SessionUpdate) => void;
  onSignOut: () => void;
  /** Blocks of other areas until the application frame arrives (LIVE status, update chip, toasts). */
  children?: ReactNode;
}

const card = {
  background: THEME.card, border: `1px solid ${THEME.line}`, borderRadius: THEME.radius, padding: 22,
  display: 'flex', flexDirection: 'column', gap: 14, boxShadow: 'var(--zl-edge), var(--zl-shadow-1)',
} as const;

/** The minimal page of a signed-in user: who is signed in, the TikTok link and sign-out. */
export function SignedInPage({ session, onSessionChange, onSignOut, children }: SignedInPageProps) {
  const t = useTranslator();
  return (
    <div style={{ height: '100%', display: 'flex', flexDirection: 'column', background: THEME.bg, color: THEME.text }}>
      <WindowStrip />
      <main className="zl-stage" style={{ flex: 1, minHeight: 0, background: THEME.surface }}>
        <div style={{ height: '100%', overflowY: 'auto' }}>
          <div className="zl-page" style={{ maxWidth: 720, margin: '0 auto', padding: '36px 28px', display: 'flex', flexDirection: 'column', gap: 20 }}>
            <BrandLockup />
            <section style={card}>
              <span style={{ fontSize: 12, fontWeight: 600, color: THEME.dim }}>{t('signedIn')}</span>
              <span data-testid="display-name" dir="auto" style={{ fontSize: 22, fontWeight: 800 }}>{session.displayName}</span>
            </section>
            <section style={card} aria-label={t('ttLabel')}>
              <div style={{ display: 'flex', flexDirection: 'column', gap: 4 }}>
                <span style={{ fontSize: 14, fontWeight: 700 }}>{t('ttLabel')}</span>
                <span style={{ fontSize: 12, color: THEME.faint }}>{t('ttLabelH')}</span>
              </div>
              <TikTokLink session={session} onSessionChange={onSessionChange} />
            </section>
            {/* Other areas' blocks go here until the frame lands: LIVE status, update chip, toasts. */}
            {children}
            <button
              type="button"
              onClick={onSignOut}
              style={{
                alignSelf: 'flex-start', height: 40, padding: '0 18px', borderRadius: 10, border: `1px solid rgba(196,57,47,0.5)`,
                background: 'rgba(196,57,47,0.12)', color: '#F3B9B4', fontWeight: 700, fontSize: 14,
              }}
            >
              {t('signOut')}
            </button>
          </div>
        </div>
      </main>
    </div>
  );
}
