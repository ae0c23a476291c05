import { describe, expect, it } from 'vitest';
import { emailErrors, isValidEmail } from './email';

describe('isValidEmail', () => {
  it.each([
    ['a@b.co', true], ['first.last@mail.example.org', true], ['a@b', false], ['a@.co', false], ['a@b.c.d', true], ['@b.co', false],
    ['a@b.', false], ['a b@c.de', false], ['a@b@c.de', false], ['a@b .de', false], ['', false],
  ])('%s → %s', (email, valid) => {
    expect(isValidEmail(email)).toBe(valid);
  });
});

describe('emailErrors', () => {
  const bad = { email: 'a@b', password: 'short', name: '   ', confirm: 'other' };
  const good = { email: 'a@b.co', password: 'long enough', name: 'Ana', confirm: 'long enough' };
  it.each([
    { mode: 'signup', fields: bad, want: { email: 'errEmail', password: 'errPass', name: 'errName', confirm: 'errMatch' } },
    { mode: 'signin', fields: bad, want: { email: 'errEmail', password: 'errPass' } },
    { mode: 'reset', fields: bad, want: { email: 'errEmail' } },
    { mode: 'signup', fields: good, want: {} },
    { mode: 'signup', fields: { ...good, password: '12345678', confirm: '12345678' }, want: {} },
    { mode: 'signin', fields: { ...good, password: '1234567' }, want: { password: 'errPass' } },
  ] as const)('$mode: $want', ({ mode, fields, want }) => {
    expect(emailErrors(mode, fields)).toEqual(want);
  });
});
