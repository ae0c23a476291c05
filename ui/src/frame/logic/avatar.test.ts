import { describe, expect, it } from 'vitest';
import { accountName, avatarInitials } from './avatar';

const session = (fields: Partial<Parameters<typeof accountName>[0]>) => ({ displayName: '', tiktokUsername: null, email: undefined, phone: undefined, ...fields });

describe('the account without a picture', () => {
  it.each([
    { name: 'a display name', fields: { displayName: 'Demo Creator', tiktokUsername: '@demo' }, shown: 'Demo Creator', initials: 'DC' },
    { name: 'no display name: the handle', fields: { tiktokUsername: '@mira_k', email: 'x@y.z' }, shown: 'mira_k', initials: 'MK' },
    { name: 'no name or handle: the e-mail', fields: { email: 'ana.silva@example.com' }, shown: 'ana.silva', initials: 'AS' },
    { name: 'spaces only: the phone', fields: { displayName: '   ', phone: '+90 555 000' }, shown: '+90 555 000', initials: '95' },
    { name: 'one Arabic word', fields: { displayName: 'ليلى' }, shown: 'ليلى', initials: 'ل' },
    { name: 'lower-case Turkish', fields: { displayName: 'ılgın' }, shown: 'ılgın', initials: 'I' },
    { name: 'nothing at all', fields: {}, shown: '', initials: '' },
  ])('$name', ({ fields, shown, initials }) => {
    const name = accountName(session(fields));
    expect(name).toBe(shown);
    expect(avatarInitials(name)).toBe(initials);
  });
});
