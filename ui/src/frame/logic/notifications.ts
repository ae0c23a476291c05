// Notifications of the main window: the seven texts, how a new one joins the list and
// how a row's title and body are read in the user's language.
import type { Settings } from '../../shared/settings';

export type NotificationKind = 'done' | 'game' | 'update' | 'live' | 'news';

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

interface NotificationText {
  title: string;
  body: string;
}

type NotificationLanguage = 'en' | 'ar' | 'tr' | 'es';

export interface NotificationEntry {
  kind: NotificationKind;
  setting: keyof Pick<Settings, 'nGameUpd' | 'nNewGame' | 'nLauncher' | 'notifyRestart'>;
  texts: Record<NotificationLanguage, NotificationText>;
}

/** The texts of every notification; Russian and Portuguese read the English ones. */
export const NOTIFICATION_TEXTS: Record<string, NotificationEntry> = {
  gameUpdated: {
    kind: 'done',
    setting: 'nGameUpd',
    texts: {
      en: { title: 'Game updated', body: '{name} is up to date and ready to play.' },
      ar: { title: 'تم تحديث اللعبة', body: '{name} محدّثة وجاهزة للعب.' },
      tr: { title: 'Oyun güncellendi', body: '{name} güncel ve oynamaya hazır.' },
      es: { title: 'Juego actualizado', body: '{name} está al día y listo para jugar.' },
    },
  },
  gameInstalled: {
    kind: 'done',
    setting: 'nGameUpd',
    texts: {
      en: { title: 'Game installed', body: '{name} finished installing.' },
      ar: { title: 'تم تثبيت اللعبة', body: 'اكتمل تثبيت {name}.' },
      tr: { title: 'Oyun yüklendi', body: '{name} yüklemesi tamamlandı.' },
      es: { title: 'Juego instalado', body: '{name} terminó de instalarse.' },
    },
  },
  newGame: {
    kind: 'game',
    setting: 'nNewGame',
    texts: {
      en: { title: 'New game available', body: '{name} has been added to the catalogue.' },
      ar: { title: 'لعبة جديدة متاحة', body: 'أُضيفت {name} إلى الكتالوج.' },
      tr: { title: 'Yeni oyun mevcut', body: '{name} kataloğa eklendi.' },
      es: { title: 'Nuevo juego disponible', body: '{name} se ha añadido al catálogo.' },
    },
  },
  launcherUpdate: {
    kind: 'update',
    setting: 'nLauncher',
    texts: {
      en: { title: 'Zolvex update ready', body: 'Version {name} is ready to install.' },
      ar: { title: 'تحديث Zolvex جاهز', body: 'الإصدار {name} جاهز للتثبيت.' },
      tr: { title: 'Zolvex güncellemesi hazır', body: '{name} sürümü yüklenmeye hazır.' },
      es: { title: 'Actualización de Zolvex lista', body: 'La versión {name} está lista para instalarse.' },
    },
  },
  updatesFinished: {
    kind: 'done',
    setting: 'nGameUpd',
    texts: {
      en: { title: 'Updates finished', body: '{name} games are now up to date.' },
      ar: { title: 'اكتملت التحديثات', body: 'أصبحت {name} ألعاب محدّثة الآن.' },
      tr: { title: 'Güncellemeler bitti', body: '{name} oyun artık güncel.' },
      es: { title: 'Actualizaciones terminadas', body: '{name} juegos ya están al día.' },
    },
  },
  updatesPartial: {
    kind: 'done',
    setting: 'nGameUpd',
    texts: {
      en: { title: 'Some updates failed', body: '{name} could not be updated. Open Downloads to see which.' },
      ar: { title: 'فشلت بعض التحديثات', body: 'تعذّر تحديث {name}. افتح التنزيلات لمعرفة أيّها.' },
      tr: { title: 'Bazı güncellemeler başarısız oldu', body: '{name} güncellenemedi. Hangileri olduğunu görmek için İndirilenler\'i açın.' },
      es: { title: 'Algunas actualizaciones fallaron', body: '{name} no se pudieron actualizar. Abre Descargas para ver cuáles.' },
    },
  },
  restartSoon: {
    kind: 'update',
    setting: 'notifyRestart',
    texts: {
      en: { title: 'Restart needed', body: 'Zolvex will restart to finish updating. Close your game first.' },
      ar: { title: 'يلزم إعادة التشغيل', body: 'سيُعاد تشغيل Zolvex لإكمال التحديث. أغلق لعبتك أولًا.' },
      tr: { title: 'Yeniden başlatma gerekli', body: 'Zolvex güncellemeyi bitirmek için yeniden başlayacak. Önce oyununuzu kapatın.' },
      es: { title: 'Hace falta reiniciar', body: 'Zolvex se reiniciará para terminar la actualización. Cierra antes tu juego.' },
    },
  },
};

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
    news: 'campaign',
  };
  return Object.hasOwn(icons, kind) ? icons[kind] : 'circle';
}

/** Title and body of a row: the language's text, else English, else the key (title) or nothing (body); the first "{name}" filled. */
export function notificationTexts(language: string, note: Pick<Notification, 'tk' | 'arg'>): { title: string; body: string } {
  const entry = Object.hasOwn(NOTIFICATION_TEXTS, note.tk) ? NOTIFICATION_TEXTS[note.tk] : undefined;
  const own = entry && Object.hasOwn(entry.texts, language) ? entry.texts[language as NotificationLanguage] : undefined;
  const title = own?.title || entry?.texts.en.title || note.tk;
  const rawBody = own?.body || entry?.texts.en.body || '';
  const body = note.arg === undefined ? rawBody : rawBody.replace('{name}', () => String(note.arg));
  return { title, body };
}
