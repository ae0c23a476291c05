import { useEffect, useState } from 'react';
import { Field } from '../../components/Field';
import { GhostButton } from '../../components/GhostButton';
import { inputStyle } from '../../components/inputStyle';
import { PrimaryButton } from '../../components/PrimaryButton';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import { sendOtp, verifyOtp } from '../logic/endpoints';
import { isAcceptedPhone, normalisePhone, phonePreview } from '../logic/phone';
import { phoneSession, type Session } from '../logic/session';
import { errorText, formColumn, hintText, linkButton, ltrValue } from './styles';
import { clientSentence } from '../logic/clientSentence';

export const RESEND_SECONDS = 45;
const CODE_LENGTH = 6;

type PhoneError = { kind: 'text'; text: string } | { kind: 'notMember' } | null;

export interface PhoneSignInProps {
  onSignedIn: (session: Session) => void;
  /** Opens the e-mail form; `createAccount` opens it on sign-up. */
  onSwitchToEmail: (createAccount: boolean) => void;
}

const ltrInput = { ...inputStyle, direction: 'ltr', textAlign: 'left' } as const;

/** Sign-in with the agency phone number and a 6-digit code sent by WhatsApp. */
export function PhoneSignIn({ onSignedIn, onSwitchToEmail }: PhoneSignInProps) {
  const t = useTranslator();
  const [step, setStep] = useState<'phone' | 'code'>('phone');
  const [phone, setPhone] = useState('');
  const [code, setCode] = useState('');
  const [error, setError] = useState<PhoneError>(null);
  const [busy, setBusy] = useState(false);
  // The resend countdown: one tick a second until the moment resend is allowed.
  const [resendAt, setResendAt] = useState(0);
  const [now, setNow] = useState(() => Date.now());
  useEffect(() => {
    if (resendAt === 0) return;
    const timer = setInterval(() => {
      const tick = Date.now();
      setNow(tick);
      if (tick >= resendAt) clearInterval(timer);
    }, 1000);
    return () => clearInterval(timer);
  }, [resendAt]);
  const resendIn = Math.max(0, Math.ceil((resendAt - now) / 1000));

  const send = async () => {
    if (busy) return;
    if (!isAcceptedPhone(phone)) {
      setError({ kind: 'text', text: t('errPhone') });
      return;
    }
    setBusy(true);
    setError(null);
    const result = await sendOtp(normalisePhone(phone));
    setBusy(false);
    if (!result.ok) {
      setError(result.status === 404 ? { kind: 'notMember' } : { kind: 'text', text: result.error || t('errPhone') });
      return;
    }
    setStep('code');
    setCode('');
    const sentAt = Date.now();
    setNow(sentAt);
    setResendAt(sentAt + RESEND_SECONDS * 1000);
  };

  const verify = async () => {
    if (busy) return;
    if (code.length < CODE_LENGTH) {
      setError({ kind: 'text', text: t('errCode') });
      return;
    }
    setBusy(true);
    setError(null);
    const sent = normalisePhone(phone);
    const result = await verifyOtp(sent, code);
    setBusy(false);
    if (!result.ok || !result.data) {
      setError({ kind: 'text', text: result.ok ? t('errCode') : result.error });
      return;
    }
    onSignedIn(phoneSession(result.data, sent));
  };

  const errorLine = error?.kind === 'text' ? clientSentence(t, error.text) : undefined;
  // A number that is no member's: said on either step (a resend answers it as well).
  const notMember = error?.kind === 'notMember' && (
    <div role="alert" style={{ display: 'flex', flexDirection: 'column', gap: 6 }}>
      <p style={errorText}>{t('notMember')}</p>
      <button type="button" style={{ ...linkButton, alignSelf: 'flex-start' }} onClick={() => onSwitchToEmail(true)}>
        {t('createInstead')} →
      </button>
    </div>
  );

  if (step === 'code') {
    return (
      <div style={formColumn}>
        <p style={hintText}>
          {t('codeHint')} <span style={{ ...ltrValue, color: THEME.text }}>{phonePreview(phone) || normalisePhone(phone)}</span>
        </p>
        <Field label={t('codeLabel')} error={errorLine}>
          <input
            aria-label={t('codeLabel')}
            value={code}
            onChange={(event) => setCode(event.target.value.replace(/\D/g, '').slice(0, CODE_LENGTH))}
            onKeyDown={(event) => event.key === 'Enter' && verify()}
            inputMode="numeric"
            autoComplete="one-time-code"
            dir="ltr"
            autoFocus
            style={{ ...ltrInput, letterSpacing: '0.4em', fontSize: 18 }}
          />
        </Field>
        {notMember}
        <PrimaryButton label={t('verify')} busy={busy} disabled={code.length < CODE_LENGTH} action={verify} />
        <div style={{ display: 'flex', justifyContent: 'space-between', gap: 12 }}>
          <button
            type="button"
            style={linkButton}
            onClick={() => {
              setStep('phone');
              setCode('');
              setError(null);
              setResendAt(0);
            }}
          >
            {t('changeNumber')}
          </button>
          <button
            type="button"
            style={{ ...linkButton, color: resendIn > 0 ? THEME.faint : THEME.accent2, cursor: resendIn > 0 ? 'default' : 'pointer' }}
            disabled={resendIn > 0 || busy}
            onClick={send}
          >
            {resendIn > 0 ? t('resendIn', { s: resendIn }) : t('resend')}
          </button>
        </div>
      </div>
    );
  }

  const preview = phonePreview(phone);
  return (
    <div style={formColumn}>
      <Field label={t('phoneLabel')} hint={t('phoneHint')} error={errorLine}>
        <input
          aria-label={t('phoneLabel')}
          type="tel"
          value={phone}
          placeholder={t('phonePlaceholder')}
          onChange={(event) => setPhone(event.target.value)}
          onKeyDown={(event) => event.key === 'Enter' && send()}
          autoComplete="tel"
          dir="ltr"
          autoFocus
          style={ltrInput}
        />
        {preview && (
          <span data-testid="phone-preview" style={{ ...ltrValue, fontSize: 13, color: THEME.accent2, textAlign: 'start' }}>
            {preview}
          </span>
        )}
      </Field>
      {notMember}
      <PrimaryButton label={t('sendCode')} busy={busy} action={send} />
      <GhostButton label={t('switchToPublic')} action={() => onSwitchToEmail(false)} />
    </div>
  );
}
