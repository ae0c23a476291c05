// The e-mail form's checks, all made at once before anything is sent.

export type EmailMode = 'signin' | 'signup' | 'reset';

export interface EmailFields {
  email: string;
  password: string;
  name: string;
  confirm: string;
}

export type EmailErrors = Partial<Record<keyof EmailFields, 'errEmail' | 'errPass' | 'errName' | 'errMatch'>>;

/** Some characters, "@", some characters, ".", some characters; no white space, no second "@". */
export const isValidEmail = (email: string) => /^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(email);

/** The dictionary key of each field's error; empty when the form may be sent. */
export function emailErrors(mode: EmailMode, fields: EmailFields): EmailErrors {
  const errors: EmailErrors = {};
  if (!isValidEmail(fields.email)) errors.email = 'errEmail';
  if (mode !== 'reset' && fields.password.length < 8) errors.password = 'errPass';
  if (mode === 'signup') {
    if (fields.name.trim() === '') errors.name = 'errName';
    if (fields.confirm !== fields.password) errors.confirm = 'errMatch';
  }
  return errors;
}
