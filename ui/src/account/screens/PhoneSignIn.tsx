import type { ReactNode } from 'react';
import { Field } from '../../components/Field';
import { GhostButton } from '../../components/GhostButton';
import { inputStyle } from '../../components/inputStyle';
import { PrimaryButton } from '../../components/PrimaryButton';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import { normalisePhone, phonePreview } from '../logic/phone';
import type { Session } from '../logic/session';
import { CODE_LENGTH, usePhoneSignIn, type PhoneSignInFlow } from '../usePhoneSignIn';
import { errorText, formColumn, hintText, linkButton, ltrValue } from './styles';
import { clientSentence } from '../logic/clientSentence';

export interface PhoneSignInProps {
  onSignedIn: (session: Session) => void;
  /** Opens the e-mail form; `createAccount` opens it on sign-up. */
  onSwitchToEmail: (createAccount: boolean) => void;
}

const ltrInput = { ...inputStyle, direction: 'ltr', textAlign: 'left' } as const;

/** What a step shows besides its own fields: the error under the field, and the no-member notice. */
interface StepNotes {
  errorLine: string | undefined;
  notMember: ReactNode;
}

/** Sign-in with the agency phone number and a 6-digit code sent by WhatsApp. */
export function PhoneSignIn({ onSignedIn, onSwitchToEmail }: PhoneSignInProps) {
  const t = useTranslator();
  const flow = usePhoneSignIn(onSignedIn, t);
  const { error } = flow;
  const notes: StepNotes = {
    errorLine: error?.kind === 'text' ? clientSentence(t, error.text) : undefined,
    // A number that is no member's: said on either step (a resend answers it as well).
    notMember: error?.kind === 'notMember' && (
      <div role="alert" style={{ display: 'flex', flexDirection: 'column', gap: 6 }}>
        <p style={errorText}>{t('notMember')}</p>
        <button type="button" style={{ ...linkButton, alignSelf: 'flex-start' }} onClick={() => onSwitchToEmail(true)}>
          {t('createInstead')} →
        </button>
      </div>
    ),
  };
  return flow.step === 'code'
    ? <CodeStep flow={flow} notes={notes} />
    : <PhoneStep flow={flow} notes={notes} onSwitchToEmail={onSwitchToEmail} />;
}

/** The code sent to the number, with a change of number and the resend. */
function CodeStep({ flow, notes }: { flow: PhoneSignInFlow; notes: StepNotes }) {
  const t = useTranslator();
  const { phone, code, busy, resendIn } = flow;
  return (
    <div style={formColumn}>
      <p style={hintText}>
        {t('codeHint')} <span style={{ ...ltrValue, color: THEME.text }}>{phonePreview(phone) || normalisePhone(phone)}</span>
      </p>
      <Field label={t('codeLabel')} error={notes.errorLine}>
        <input
          aria-label={t('codeLabel')}
          value={code}
          onChange={(event) => flow.setCode(event.target.value)}
          onKeyDown={(event) => event.key === 'Enter' && flow.verify()}
          inputMode="numeric"
          autoComplete="one-time-code"
          dir="ltr"
          autoFocus
          style={{ ...ltrInput, letterSpacing: '0.4em', fontSize: 18 }}
        />
      </Field>
      {notes.notMember}
      <PrimaryButton label={t('verify')} busy={busy} disabled={code.length < CODE_LENGTH} action={flow.verify} />
      <div style={{ display: 'flex', justifyContent: 'space-between', gap: 12 }}>
        <button type="button" style={linkButton} onClick={flow.changeNumber}>
          {t('changeNumber')}
        </button>
        <button
          type="button"
          style={{ ...linkButton, color: resendIn > 0 ? THEME.faint : THEME.accent2, cursor: resendIn > 0 ? 'default' : 'pointer' }}
          disabled={resendIn > 0 || busy}
          onClick={flow.send}
        >
          {resendIn > 0 ? t('resendIn', { s: resendIn }) : t('resend')}
        </button>
      </div>
    </div>
  );
}

/** The number, with its preview as it will be sent. */
function PhoneStep({ flow, notes, onSwitchToEmail }: { flow: PhoneSignInFlow; notes: StepNotes; onSwitchToEmail: (createAccount: boolean) => void }) {
  const t = useTranslator();
  const preview = phonePreview(flow.phone);
  return (
    <div style={formColumn}>
      <Field label={t('phoneLabel')} hint={t('phoneHint')} error={notes.errorLine}>
        <input
          aria-label={t('phoneLabel')}
          type="tel"
          value={flow.phone}
          placeholder={t('phonePlaceholder')}
          onChange={(event) => flow.setPhone(event.target.value)}
          onKeyDown={(event) => event.key === 'Enter' && flow.send()}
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
      {notes.notMember}
      <PrimaryButton label={t('sendCode')} busy={flow.busy} action={flow.send} />
      <GhostButton label={t('switchToPublic')} action={() => onSwitchToEmail(false)} />
    </div>
  );
}
