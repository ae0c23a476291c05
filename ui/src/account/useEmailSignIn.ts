// The e-mail form's flow: sign-in, sign-up or password reset, the typed fields, each field's
// error, the address and form errors the backend gave, and whether a request is on its way.
import { useState } from 'react';
import { NOT_JSON } from './logic/backend';
import { emailErrors, type EmailErrors, type EmailFields, type EmailMode } from './logic/email';
import { requestReset, signin, signup } from './logic/endpoints';
import { emailSession, type Session } from './logic/session';

const EMPTY: EmailFields = { email: '', password: '', name: '', confirm: '' };

export function useEmailSignIn(onSignedIn: (session: Session) => void, language: string, initialMode: EmailMode) {
  const [mode, setMode] = useState<EmailMode>(initialMode);
  const [fields, setFields] = useState<EmailFields>(EMPTY);
  const [errors, setErrors] = useState<EmailErrors>({});
  const [addressError, setAddressError] = useState('');
  const [formError, setFormError] = useState('');
  const [busy, setBusy] = useState(false);
  const [resetSent, setResetSent] = useState(false);

  const switchMode = (next: EmailMode) => {
    setMode(next);
    setErrors({});
    setAddressError('');
    setFormError('');
    setResetSent(false);
  };

  const submit = async () => {
    if (busy) return;
    const found = emailErrors(mode, fields);
    setErrors(found);
    setAddressError('');
    setFormError('');
    if (Object.keys(found).length > 0) return;
    setBusy(true);
    if (mode === 'reset') {
      await requestReset(fields.email, language);
      setBusy(false);
      setResetSent(true);
      return;
    }
    const result = mode === 'signup'
      ? await signup(fields.email, fields.password, fields.name, language)
      : await signin(fields.email, fields.password);
    setBusy(false);
    if (!result.ok) {
      if (result.status === 409) setAddressError(result.error);
      else setFormError(result.error);
      return;
    }
    if (!result.data) {
      setFormError(NOT_JSON);
      return;
    }
    onSignedIn(emailSession(result.data, fields.email));
  };

  const setField = (key: keyof EmailFields, value: string) => setFields((f) => ({ ...f, [key]: value }));
  return { mode, fields, setField, errors, addressError, formError, busy, resetSent, switchMode, submit };
}
