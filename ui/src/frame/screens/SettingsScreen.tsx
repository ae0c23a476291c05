import type { Session } from '../../account/logic/session';
import { TikTokLink } from '../../account/screens/TikTokLink';
import type { SessionUpdate } from '../../account/useSession';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';

export interface SettingsScreenProps {
  session: Session;
  onSessionChange: (update: SessionUpdate) => void;
  onSignOut: () => void;
}

const card = {
  background: THEME.card, border: `1px solid ${THEME.line}`, borderRadius: THEME.radius, padding: 22,
  display: 'flex', flexDirection: 'column', gap: 14, boxShadow: 'var(--zl-edge), var(--zl-shadow-1)',
} as const;

/** The settings screen until its sections arrive: the TikTok link and sign-out. */
export function SettingsScreen({ session, onSessionChange, onSignOut }: SettingsScreenProps) {
  const t = useTranslator();
  return (
    <div data-screen="settings" style={{ maxWidth: 720, display: 'flex', flexDirection: 'column', gap: 20 }}>
      <section style={card} aria-label={t('ttLabel')}>
        <div style={{ display: 'flex', flexDirection: 'column', gap: 4 }}>
          <span style={{ fontSize: 14, fontWeight: 700 }}>{t('ttLabel')}</span>
          <span style={{ fontSize: 12, color: THEME.faint }}>{t('ttLabelH')}</span>
        </div>
        <TikTokLink session={session} onSessionChange={onSessionChange} />
      </section>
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
  );
}
