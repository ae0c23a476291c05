import { verifyAgeUrl } from './verifyAge';

const DEFAULT = verifyAgeUrl(undefined);

describe('the "Verify age" address', () => {
  it('defaults to an https address', () => {
    expect(new URL(DEFAULT).protocol).toBe('https:');
  });

  it.each([
    ['https://www.tiktok.com/legal/age', 'https://www.tiktok.com/legal/age'],
    ['  https://example.org/dob  ', 'https://example.org/dob'],
    ['http://example.org/dob', DEFAULT],
    ['javascript:alert(1)', DEFAULT],
    ['file:///etc/passwd', DEFAULT],
    ['not a url', DEFAULT],
    ['', DEFAULT],
  ])('the setting %j gives %s', (setting, expected) => {
    expect(verifyAgeUrl(setting)).toBe(expected);
  });
});
