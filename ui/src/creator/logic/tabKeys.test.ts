import { tabAfterKey } from './tabKeys';

describe('tabAfterKey', () => {
  it.each([
    ['ArrowRight', 0, false, 1], ['ArrowRight', 7, false, 0], ['ArrowLeft', 0, false, 7], ['ArrowLeft', 3, false, 2],
    ['ArrowLeft', 0, true, 1], ['ArrowRight', 0, true, 7], ['ArrowLeft', 7, true, 0],
    ['Home', 5, false, 0], ['End', 2, true, 7], ['Enter', 2, false, null], ['ArrowDown', 2, false, null],
  ])('%s from %i (right to left: %s) goes to %j', (key, index, rightToLeft, expected) => {
    expect(tabAfterKey(key, index, 8, rightToLeft)).toBe(expected);
  });

  it('moves nothing without tabs', () => {
    expect(tabAfterKey('Home', 0, 0, false)).toBeNull();
  });
});
