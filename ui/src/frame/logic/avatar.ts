// What the account button shows without a picture: a name to read and the initials drawn.
import type { Session } from '../../account';

/** The account's name: the display name, else the TikTok handle, else the e-mail's local part, else the phone. */
export function accountName(session: Pick<Session, 'displayName' | 'tiktokUsername' | 'email' | 'phone'>): string {
  const handle = session.tiktokUsername?.trim().replace(/^@+/, '') ?? '';
  const local = session.email?.split('@')[0]?.trim() ?? '';
  return [session.displayName.trim(), handle, local, session.phone?.trim() ?? ''].find((text) => text !== '') ?? '';
}

/** Up to two initials of the name: the first letter or digit of its first two words ("mira.k" → "MK"). */
export function avatarInitials(name: string): string {
  const words = name.split(/[\s._\-@]+/u).filter((word) => /[\p{L}\p{N}]/u.test(word));
  const first = (word: string) => word.match(/[\p{L}\p{N}]/u)?.[0] ?? '';
  return words
    .slice(0, 2)
    .map(first)
    .join('')
    .toLocaleUpperCase();
}
