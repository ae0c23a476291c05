import { describe, expect, it } from 'vitest';
import { linkAddress, pairingExpired } from './pairing';

describe('pairingExpired', () => {
  it.each([
    { name: 'just started', expiresIn: 300, after: 0, expired: false },
    { name: 'exactly at the limit', expiresIn: 300, after: 300_000, expired: false },
    { name: 'past the limit', expiresIn: 300, after: 300_001, expired: true },
    { name: 'a 4 s code after 6 s', expiresIn: 4, after: 6_000, expired: true },
    { name: 'a code without expiresIn', expiresIn: undefined, after: 10 ** 9, expired: false },
  ])('$name', ({ expiresIn, after, expired }) => {
    expect(pairingExpired(1_000, expiresIn, 1_000 + after)).toBe(expired);
  });

  it('encodes the code in the link address', () => {
    expect(linkAddress('https://play.test', 'A B&c')).toBe('https://play.test/link?code=A%20B%26c');
  });
});
