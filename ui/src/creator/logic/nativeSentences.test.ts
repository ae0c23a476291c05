import { connectablePhone, isFinalRefusal, nativeSentenceKey } from './nativeSentences';

describe('nativeSentenceKey', () => {
  it.each([
    ['could not reach the server', 'crOffline'],
    ['the server did not answer in time', 'crOffline'],
    ['the answer was too large', 'crTooLarge'],
    ['the answer could not be read', 'crUnreadable'],
    ['the server sent something this app could not read', 'crUnreadable'],
    [' the request failed ', 'crRequestFailed'],
    ['that is too large to send', 'crTooLargeToSend'],
    ['that is longer than either field can be', 'crFieldsTooLong'],
    ['that is not a phone number this app can use', 'crPhoneUnusable'],
    ['that session cannot be used here', 'crSessionUnusable'],
    ['You need 160 more points for that.', null],
    ['hasOwnProperty', null],
    [null, null],
  ])('%s', (text, key) => {
    expect(nativeSentenceKey(text)).toBe(key);
  });
});

describe('isFinalRefusal', () => {
  it.each([
    ['that is not a phone number this app can use', true],
    ['that session cannot be used here', true],
    ['could not reach the server', false],
    ['', false],
  ])('%s', (text, final) => {
    expect(isFinalRefusal(text)).toBe(final);
  });
});

describe('connectablePhone', () => {
  it.each([
    ['+966 50 123 4567', '+966501234567'],
    [' +1 (555) 010-0199 ', '+15550100199'],
    ['+49.151.1234.5678', '+4915112345678'],
    ['0049\u00a0151 1234', '00491511234'],
    ['++966 50', '++96650'],
    ['966-50+1', '96650+1'],
    ['', ''],
    [undefined, ''],
  ])('%s', (phone, expected) => {
    expect(connectablePhone(phone)).toBe(expected);
  });
});
