// Notifications of the main window: the seven kinds of notification, how a new one joins the list and
// how a row's title and body are read in the user's language.
import type { TextKey, Translate } from '../../i18n/translator';
import type { Settings } from '../../shared/settings';

export type NotificationKind = 'done' | 'warning' | 'game' | 'update' | 'live' | 'news';

export interface Notification {
  /** Creation time in ms plus a random whole number below 1000. */
  id: number;
  kind: NotificationKind | string;
  tk: string;
  arg?: string | number;
  /** Local HH:MM of the creation time. */
  time: string;
  unread: boolean;
}

export const MAX_NOTIFICATIONS = 40;

export interface NotificationEntry {
  kind: NotificationKind;
  setting: keyof Pick<Settings, 'nGameUpd' | 'nNewGame' | 'nLauncher' | 'notifyRestart'>;
  title: TextKey;
  body: TextKey;
}

/** Every notification: its kind, the setting that allows it, and its text keys (…T title, …B body). */
export const NOTIFICATION_TEXTS = {
  gameUpdated: { kind: 'done', setting: 'nGameUpd', title: 'ntfGameUpdatedT', body: 'ntfGameUpdatedB' },
  gameInstalled: { kind: 'done', setting: 'nGameUpd', title: 'ntfGameInstalledT', body: 'ntfGameInstalledB' },
  newGame: { kind: 'game', setting: 'nNewGame', title: 'ntfNewGameT', body: 'ntfNewGameB' },
  launcherUpdate: { kind: 'update', setting: 'nLauncher', title: 'ntfLauncherUpdateT', body: 'ntfLauncherUpdateB' },
  updatesFinished: { kind: 'done', setting: 'nGameUpd', title: 'ntfUpdatesFinishedT', body: 'ntfUpdatesFinishedB' },
  updatesPartial: { kind: 'warning', setting: 'nGameUpd', title: 'ntfUpdatesPartialT', body: 'ntfUpdatesPartialB' },
  restartSoon: { kind: 'update', setting: 'notifyRestart', title: 'ntfRestartSoonT', body: 'ntfRestartSoonB' },
} as const satisfies Record<string, NotificationEntry>;

/** Two digits each: the local hours and minutes of a moment. */
export function clockTime(date: Date): string {
  const two = (n: number) => String(n).padStart(2, '0');
  return `${two(date.getHours())}:${two(date.getMinutes())}`;
}

/** A new unread notification made at `now`; `random` gives a number in [0, 1). */
export function makeNotification(
  kind: string,
  tk: string,
  arg: string | number | undefined,
  now: number,
  random: () => number = Math.random,
): Notification {
  return { id: now + Math.floor(random() * 1000), kind, tk, ...(arg === undefined ? {} : { arg }), time: clockTime(new Date(now)), unread: true };
}

/** The list with the new notification first, earlier ones of the same text and argument gone, at most 40 kept. */
export function addNotification(list: readonly Notification[], note: Notification): Notification[] {
  const rest = list.filter((n) => !(n.tk === note.tk && n.arg === note.arg));
  return [note, ...rest].slice(0, MAX_NOTIFICATIONS);
}

export const markRead = (list: readonly Notification[]): Notification[] =>
  list.map((n) => (n.unread ? { ...n, unread: false } : n));

export const unreadCount = (list: readonly Notification[]) => list.filter((n) => n.unread).length;

/** The icon of a row by its kind. */
export function notificationIcon(kind: string): string {
  const icons: Record<string, string> = {
    update: 'system_update_alt',
    game: 'sports_esports',
    live: 'sensors',
    done: 'check_circle',
    warning: 'warning',
    news: 'campaign',
  };
  return Object.hasOwn(icons, kind) ? icons[kind] : 'circle';
}

/** Title and body of a row in the translator's language: an unknown key gives the key and no body; the first "{name}" filled. */
export function notificationTexts(t: Translate, note: Pick<Notification, 'tk' | 'arg'>): { title: string; body: string } {
  const { title, body } = notificationParts(t, note);
  return { title, body: body.before + (body.name ?? '') + body.after };
}

/** The body around its argument: the text before the first "{name}", the argument (null without one) and the rest. */
export interface NotificationBody {
  before: string;
  name: string | null;
  after: string;
}

/**
 * Title and body as notificationTexts gives them, the body in its parts, so that the argument
 * (a game's name, in its own language) can be set apart from the sentence around it.
 */
export function notificationParts(t: Translate, note: Pick<Notification, 'tk' | 'arg'>): { title: string; body: NotificationBody } {
  const entry: NotificationEntry | undefined = Object.hasOwn(NOTIFICATION_TEXTS, note.tk)
    ? NOTIFICATION_TEXTS[note.tk as keyof typeof NOTIFICATION_TEXTS]
    : undefined;
  if (!entry) return { title: note.tk, body: { before: '', name: null, after: '' } };
  const rawBody = t(entry.body);
  const at = note.arg === undefined ? -1 : rawBody.indexOf('{name}');
  const body = at < 0
    ? { before: rawBody, name: null, after: '' }
    : { before: rawBody.slice(0, at), name: String(note.arg), after: rawBody.slice(at + '{name}'.length) };
  return { title: t(entry.title), body };
}
