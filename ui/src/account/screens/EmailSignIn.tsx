import { useState, type KeyboardEvent } from 'react';
import { Field } from '../../components/Field';
import { GhostButton } from '../../components/GhostButton';
import { inputStyle } from '../../components/inputStyle';
import { PrimaryButton } from '../../components/PrimaryButton';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import { clientSentence } from '../logic/clientSentence';
import type { EmailFields, EmailMode } from '../logic/email';
import type { Session } from '../logic/session';
import { useEmailSignIn } from '../useEmailSignIn';
import { errorText, formColumn, hintText, linkButton } from './styles';

export interface EmailSignInProps {
  onSignedIn: (session: Session) => void;
  onSwitchToPhone: () => void;
  /** The page's language, sent with sign-up and reset. */
  language: string;
  initialMode?: EmailMode;
}

const SOCIAL = ['google', 'apple', 'steam'] as const;
/** E-mail sign-in, sign-up and password reset. */
export function EmailSignIn({ onSignedIn, onSwitchToPhone, language, initialMode = 'signin' }: EmailSignInProps) {
  const t = useTranslator();
  const { mode, fields, setField, errors, addressError, formError, busy, resetSent, switchMode, submit } = useEmailSignIn(onSignedIn, language, initialMode);
  const [socialSoon, setSocialSoon] = useState(false);

  const onEnter = (when: EmailMode) => (event: KeyboardEvent) => {
    if (event.key === 'Enter' && mode === when) submit();
  };
  const input = (key: keyof EmailFields, label: string, extra: Record<string, unknown> = {}) => (
    <input
      aria-label={label}
      value={fields[key]}
      onChange={(event) => setField(key, event.target.value)}
      style={inputStyle}
      {...extra}
    />
  );

  if (mode === 'reset' && resetSent) {
    return (
      <div style={formColumn}>
        <p role="status" style={{ ...hintText, color: THEME.text }}>{t('resetSent')}</p>
        <GhostButton label={t('backToSignIn')} action={() => switchMode('signin')} />
      </div>
    );
  }

  const submitLabel = mode === 'signup' ? t('signUpBtn') : mode === 'reset' ? t('resetBtn') : t('signInBtn');
  return (
    <div style={formColumn}>
      {mode === 'signup' && (
        <Field label={t('nameLabel')} error={errors.name && t(errors.name)}>
          {input('name', t('nameLabel'), { placeholder: t('namePlaceholder'), autoComplete: 'nickname', dir: 'auto' })}
        </Field>
      )}
      <Field label={t('emailLabel')} error={(addressError && clientSentence(t, addressError)) || (errors.email && t(errors.email))}>
        {input('email', t('emailLabel'), {
          type: 'email', autoComplete: 'email', dir: 'ltr', autoFocus: true, onKeyDown: onEnter('reset'),
        })}
      </Field>
      {mode !== 'reset' && (
        <Field label={t('passLabel')} error={errors.password && t(errors.password)}>
          {input('password', t('passLabel'), {
            type: 'password', autoComplete: mode === 'signup' ? 'new-password' : 'current-password', onKeyDown: onEnter('signin'),
          })}
        </Field>
      )}
      {mode === 'signup' && (
        <Field label={t('confirmLabel')} error={errors.confirm && t(errors.confirm)}>
          {input('confirm', t('confirmLabel'), { type: 'password', autoComplete: 'new-password', onKeyDown: onEnter('signup') })}
        </Field>
      )}
      {mode === 'signin' && (
        <button type="button" style={{ ...linkButton, alignSelf: 'flex-end' }} onClick={() => switchMode('reset')}>
          {t('forgot')}
        </button>
      )}
      {formError && (
        <p role="alert" dir="auto" style={errorText}>
          {clientSentence(t, formError)}
        </p>
      )}
      <PrimaryButton label={submitLabel} busy={busy} action={submit} />
      {mode === 'reset' ? (
        <button type="button" style={linkButton} onClick={() => switchMode('signin')}>{t('backToSignIn')}</button>
      ) : (
        <button type="button" style={linkButton} onClick={() => switchMode(mode === 'signup' ? 'signin' : 'signup')}>
          {mode === 'signup' ? t('haveAccount') : t('noAccount')}
        </button>
      )}
      <SocialButtons soon={socialSoon} onPress={() => setSocialSoon(true)} />
      <GhostButton label={t('switchToAgency')} action={onSwitchToPhone} />
    </div>
  );
}

/** The social sign-ins, which say they are coming soon once pressed. */
function SocialButtons({ soon, onPress }: { soon: boolean; onPress(): void }) {
  const t = useTranslator();
  return (
    <>
      <div style={{ display: 'grid', gridTemplateColumns: 'repeat(3, 1fr)', gap: 8 }}>
        {SOCIAL.map((key) => (
          <GhostButton key={key} label={t(key)} action={onPress} />
        ))}
      </div>
      {soon && <p role="status" style={hintText}>{t('socialSoon')}</p>}
    </>
  );
}
