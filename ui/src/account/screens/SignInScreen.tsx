import { useState } from 'react';
import logoMark from '../../assets/zolvex-mark.png';
import { EventChips } from '../../components/EventChips';
import { Icon } from '../../components/Icon';
import { LanguageMenu } from '../../components/LanguageMenu';
import { WindowStrip } from '../../components/WindowStrip';
import type { LanguageCode } from '../../i18n/languages';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import type { EmailMode } from '../logic/email';
import type { Session } from '../logic/session';
import { BrowserSignIn } from './BrowserSignIn';
import { EmailSignIn } from './EmailSignIn';
import { PhoneSignIn } from './PhoneSignIn';

export interface SignInScreenProps {
  language: LanguageCode;
  onLanguage: (code: LanguageCode) => void;
  onSignedIn: (session: Session) => void;
}

const LANGUAGE_LABEL = 'Language';

type Tab = { kind: 'phone' } | { kind: 'email'; mode: EmailMode };

function TabButton({ active, label, onClick }: { active: boolean; label: string; onClick: () => void }) {
  return (
    <button
      type="button"
      aria-pressed={active}
      onClick={onClick}
      style={{
        flex: 1, height: 36, borderRadius: 8, border: 'none', fontSize: 13, fontWeight: 700,
        background: active ? THEME.raised : 'transparent', color: active ? THEME.text : THEME.dim,
        boxShadow: active ? 'var(--zl-edge-strong), var(--zl-shadow-1)' : undefined,
      }}
    >
      {label}
    </button>
  );
}

/** The full-window sign-in screen, shown while there is no session. */
export function SignInScreen({ language, onLanguage, onSignedIn }: SignInScreenProps) {
  const t = useTranslator();
  const [tab, setTab] = useState<Tab>({ kind: 'phone' });

  return (
    <div className="zl-stage" style={{ height: '100%', display: 'flex', flexDirection: 'column', background: THEME.bg, color: THEME.text }}>
      <WindowStrip />
      <div style={{ flex: 1, minHeight: 0, overflowY: 'auto' }}>
        <div
          className="zl-page"
          style={{
            minHeight: '100%', maxWidth: 1080, margin: '0 auto', padding: '32px 40px', boxSizing: 'border-box',
            display: 'flex', flexWrap: 'wrap', alignItems: 'center', gap: 56,
          }}
        >
          <section style={{ flex: '1 1 380px', display: 'flex', flexDirection: 'column', gap: 20 }}>
            <img src={logoMark} alt="Zolvex" width={64} height={64} style={{ display: 'block' }} />
            <h1 style={{ margin: 0, fontSize: 38, lineHeight: 1.12, fontWeight: 800, letterSpacing: '-0.01em' }}>{t('welcomeTitle')}</h1>
            <p style={{ margin: 0, fontSize: 16, lineHeight: 1.6, color: THEME.dim, maxWidth: 460 }}>{t('welcomeBody')}</p>
            <EventChips />
          </section>
          <section
            style={{
              flex: '1 1 380px', maxWidth: 440, display: 'flex', flexDirection: 'column', gap: 16, padding: 24,
              borderRadius: THEME.radius, background: THEME.card, border: `1px solid ${THEME.line}`,
              boxShadow: 'var(--zl-edge), var(--zl-shadow-2)',
            }}
          >
            {/* Always "Language", whatever the language, so that anyone can find the menu. */}
            <div style={{ display: 'flex', alignItems: 'center', justifyContent: 'flex-end', gap: 10, fontSize: 12, color: THEME.dim }}>
              <Icon name="language" size={16} />
              <span aria-hidden="true">{LANGUAGE_LABEL}</span>
              <LanguageMenu label={LANGUAGE_LABEL} value={language} onChange={onLanguage} />
            </div>
            <div role="group" style={{ display: 'flex', gap: 4, padding: 4, borderRadius: 10, background: 'rgba(255,255,255,0.04)' }}>
              <TabButton active={tab.kind === 'phone'} label={t('agencyTab')} onClick={() => setTab({ kind: 'phone' })} />
              <TabButton active={tab.kind === 'email'} label={t('publicTab')} onClick={() => setTab({ kind: 'email', mode: 'signin' })} />
            </div>
            <p style={{ margin: 0, fontSize: 12, lineHeight: 1.5, color: THEME.faint }}>
              {tab.kind === 'phone' ? t('agencyTabH') : t('publicTabH')}
            </p>
            {tab.kind === 'phone' ? (
              <PhoneSignIn
                onSignedIn={onSignedIn}
                onSwitchToEmail={(createAccount) => setTab({ kind: 'email', mode: createAccount ? 'signup' : 'signin' })}
              />
            ) : (
              <EmailSignIn
                key={tab.mode}
                initialMode={tab.mode}
                language={language}
                onSignedIn={onSignedIn}
                onSwitchToPhone={() => setTab({ kind: 'phone' })}
              />
            )}
            <div style={{ display: 'flex', alignItems: 'center', gap: 12, color: THEME.faint, fontSize: 12 }}>
              <span style={{ flex: 1, height: 1, background: THEME.line }} />
              {t('orContinue')}
              <span style={{ flex: 1, height: 1, background: THEME.line }} />
            </div>
            <BrowserSignIn onSignedIn={onSignedIn} />
          </section>
        </div>
      </div>
    </div>
  );
}
