import { appealCategory, appealStateKey, penaltyAction, penaltyIconTone, penaltyTimeLeft, penaltyTypeKey } from './appeals';

const NOW = Date.UTC(2026, 0, 5, 9);
const inSeconds = (seconds: number) => NOW / 1000 + seconds;

describe('time left to recoverAt', () => {
  it.each([
    [30 * 60, 'en', { key: 'crMinutesLeft', count: '30' }],
    [30 * 60, 'ar', { key: 'crMinutesLeft', count: '30' }],
    [10, 'en', { key: 'crMinutesLeft', count: '1' }],
    [59 * 60 + 1, 'en', { key: 'crMinutesLeft', count: '60' }],
    [3600, 'en', { key: 'crHoursLeft', count: '1' }],
    [3601, 'en', { key: 'crHoursLeft', count: '2' }],
    [3 * 3600, 'ar', { key: 'crHoursLeft', count: '3 ساعات' }],
    [86400, 'en', { key: 'crHoursLeft', count: '24' }],
    [25 * 3600, 'en', { key: 'crDaysLeft', count: '2' }],
    [25 * 3600, 'ar', { key: 'crDaysLeft', count: 'يومان' }],
    [11 * 86400, 'ar', { key: 'crDaysLeft', count: '11 يومًا' }],
    [0, 'en', null],
    [-60, 'en', null],
  ])('%i s in %s → %j', (seconds, language, expected) => {
    expect(penaltyTimeLeft(inSeconds(seconds), NOW, language)).toEqual(expected);
  });

  it('reads numeric text and refuses anything else', () => {
    expect(penaltyTimeLeft(String(inSeconds(7200)), NOW, 'en')).toEqual({ key: 'crHoursLeft', count: '2' });
    expect(penaltyTimeLeft(null, NOW, 'en')).toBeNull();
    expect(penaltyTimeLeft('soon', NOW, 'en')).toBeNull();
  });
});

describe('the appeal form’s first category', () => {
  it.each([
    [{ punishType: 3 }, 'account_ban'], [{ punishType: '3' }, 'account_ban'], [{ punishType: 1 }, 'live_ban'],
    [{ punishType: 13 }, 'live_ban'], [{ punishType: 2 }, 'other'], [{ punishType: 10 }, 'other'], [{}, 'other'], [null, 'other'],
  ])('%j → %s', (penalty, category) => {
    expect(appealCategory(penalty)).toBe(category);
  });
});

describe('penalty names, states and actions', () => {
  it.each([[1, 'crPenType1'], [2, 'crPenType2'], [3, 'crPenType3'], [10, 'crPenType10'], [12, 'crPenType12'], [13, 'crPenType13'],
    [4, 'crPenTypeOther'], [null, 'crPenTypeOther']])('type %j → %s', (type, key) => {
    expect(penaltyTypeKey(type)).toBe(key);
  });

  it.each([[0, 'crPenStNotAppealed'], [2, 'crPenStApproved'], [3, 'crPenStOpen'], [5, 'crPenStRefused'], [1, null], [4, null],
    [undefined, null]])('appeal state %j → %j', (state, key) => {
    expect(appealStateKey(state)).toBe(key);
  });

  it.each([
    [{ bucket: 'age', appealId: 7 }, 'verifyAge'],
    [{ bucket: 'agency', appealId: 7 }, 'alreadyAppealed'],
    [{ appealId: 7, agencyAppealable: true }, 'alreadyAppealed'],
    [{ bucket: 'agency' }, 'askUs'],
    [{ bucket: 'appeal', appealId: null }, 'getHelp'],
    [{ bucket: 'guideline', agencyAppealable: true }, 'none'],
    [{ agencyAppealable: true }, 'askUs'],
    [{ bucket: 'weird', agencyAppealable: false }, 'notAppealable'],
    [{}, 'notAppealable'],
  ])('%j offers %s', (penalty, action) => {
    expect(penaltyAction(penalty)).toBe(action);
  });

  it.each([
    [{ inEffect: true, permanent: true }, 'bad'], [{ inEffect: true }, 'warn'], [{ inEffect: false, appealStatus: 2 }, 'good'],
    [{ inEffect: false, appealStatus: 5 }, 'faint'],
  ])('icon tone of %j is %s', (penalty, tone) => {
    expect(penaltyIconTone(penalty)).toBe(tone);
  });
});
