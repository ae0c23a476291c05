import { isUnreadNotification, popupsToMark } from './news';

describe('news', () => {
  it.each([
    [{ id: 1, readAt: null }, true],
    [{ id: 2, readAt: '2026-01-04 10:00:00' }, false],
    [{ id: 3 }, false],
    [{ id: 4, readAt: undefined }, false],
  ])('%j unread: %s', (item, unread) => {
    expect(isUnreadNotification(item)).toBe(unread);
  });

  it('marks the unseen popups this pane has not marked yet', () => {
    const list = [
      { id: 1, popup: true, seen: false }, { id: 2, popup: true, seen: true }, { id: 3, popup: false, seen: false },
      { id: 4, popup: true, seen: false }, { id: 5, popup: true },
    ];
    expect(popupsToMark(list, new Set()).map((item) => item.id)).toEqual([1, 4]);
    expect(popupsToMark(list, new Set(['4'])).map((item) => item.id)).toEqual([1]);
  });
});
