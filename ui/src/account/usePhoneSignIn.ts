// The phone sign-in's flow: the number, then the 6-digit code sent by WhatsApp, with the
// resend countdown; the form's error and whether a request is on its way.
import { useEffect, useState } from 'react';
import type { Translate } from '../i18n/translator';
import { sendOtp, verifyOtp } from './logic/endpoints';
import { isAcceptedPhone, normalisePhone } from './logic/phone';
import { phoneSession, type Session } from './logic/session';

export const RESEND_SECONDS = 45;
export const CODE_LENGTH = 6;

export type PhoneError = { kind: 'text'; text: string } | { kind: 'notMember' } | null;

/** Seconds until a resend is allowed: one tick a second until the moment comes. */
function useResendCountdown() {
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
  const start = () => {
    const sentAt = Date.now();
    setNow(sentAt);
    setResendAt(sentAt + RESEND_SECONDS * 1000);
  };
  return { resendIn: Math.max(0, Math.ceil((resendAt - now) / 1000)), start, stop: () => setResendAt(0) };
}

export function usePhoneSignIn(onSignedIn: (session: Session) => void, t: Translate) {
  const [step, setStep] = useState<'phone' | 'code'>('phone');
  const [phone, setPhone] = useState('');
  const [code, setCode] = useState('');
  const [error, setError] = useState<PhoneError>(null);
  const [busy, setBusy] = useState(false);
  const countdown = useResendCountdown();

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
    countdown.start();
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

  /** Back to the number: the code, the error and the countdown go. */
  const changeNumber = () => {
    setStep('phone');
    setCode('');
    setError(null);
    countdown.stop();
  };

  return {
    step, phone, setPhone, code, setCode: (typed: string) => setCode(typed.replace(/\D/g, '').slice(0, CODE_LENGTH)),
    error, busy, resendIn: countdown.resendIn, send, verify, changeNumber,
  };
}

export type PhoneSignInFlow = ReturnType<typeof usePhoneSignIn>;
