import { describe, expect, it } from 'vitest';
import { shownUpdateFailure } from './updateFailure';

const OWN = 'This update could not be verified, so it was not installed.';

describe('shownUpdateFailure', () => {
  it.each([
    ['bad update signature: Invalid encoding in minisign data', true],
    ['this update is not signed by Zolvex \u2014 refusing it (The signature verification failed)', true],
    ['bad update public key: Invalid encoding in minisign data', true],
    ['not base64: invalid symbol 32, offset 9.', true],
    ['not utf-8: invalid utf-8 sequence of 1 bytes from index 0', true],
    ['no updater pubkey in the app config', true],
    ['The update could not be verified, so it was not installed.', true],
    ['download failed: HTTP 404 Not Found', false],
    ['Cancelled.', false],
    ['the signature bad update signature: in the middle', false],
  ])('%s', (error, refused) => {
    expect(shownUpdateFailure(error, OWN)).toEqual(refused ? { text: OWN, tooltip: error } : { text: error });
  });

  it('keeps no failure as none', () => {
    expect(shownUpdateFailure(null, OWN)).toEqual({ text: null });
  });
});
