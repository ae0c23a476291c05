import { isReferableHandle, normaliseHandle, referralStateKey } from './referrals';

describe('normaliseHandle', () => {
  it.each([
    ['@@Some.User!', 'some.user', true],
    ['  linalive  ', 'linalive', true],
    ['@x', 'x', false],
    ['a@b', 'ab', true],
    ['Ünïcode_ok', 'ncode_ok', true],
    ['@@@', '', false],
    ['', '', false],
    ['@ab cd', 'abcd', true],
  ])('%j → %j (referable: %s)', (input, handle, referable) => {
    expect(normaliseHandle(input)).toBe(handle);
    expect(isReferableHandle(normaliseHandle(input))).toBe(referable);
  });
});

describe('referral states', () => {
  it.each([
    ['pending_eligibility', 'crRefStatusChecking'], ['not_eligible', 'crRefStatusNotEligible'], ['invited', 'crRefStatusInvited'],
    ['joined', 'crRefStatusJoined'], ['awarded', 'crRefStatusPaid'], ['rejected', 'crRefStatusRejected'],
    ['something_new', 'crRefStatusChecking'], [null, 'crRefStatusChecking'], ['toString', 'crRefStatusChecking'],
  ])('%j → %s', (status, key) => {
    expect(referralStateKey(status)).toBe(key);
  });
});
