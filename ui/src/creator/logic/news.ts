// Reading announcements and notifications for the news pane.
import type { BackendRecord } from './home';

/** A notification is unread only when it carries readAt and that is null; without the member it counts as read. */
export const isUnreadNotification = (item: BackendRecord) => Object.hasOwn(item, 'readAt') && item.readAt === null;

/** The popup announcements not seen yet and not marked by this pane before. */
export function popupsToMark(announcements: readonly BackendRecord[], marked: ReadonlySet<string>): BackendRecord[] {
  return announcements.filter((item) => item.popup === true && item.seen === false && !marked.has(String(item.id)));
}

/** A body longer than this is cut to four lines with a toggle. */
export const LONG_BODY = 260;

/** The announcements drawn at first, and how many more each press of the button adds. */
export const NEWS_PAGE = 50;
