// The signed-in account, kept in local storage while the user is signed in.
import { STORAGE_KEYS } from '../../shared/storageKeys';
import { readStored, removeStored, writeStored } from '../../shared/storage';
import { z } from '../../native/validator';
import type { AccountData, PairAccount, SessionCheckData, TikTokData } from './endpoints';

export type Tier = 'none' | 'pending' | 'registered' | 'member';
export const TIERS: readonly Tier[] = ['none', 'pending', 'registered', 'member'];

export interface Session {
  method: 'phone' | 'email';
  tier: Tier;
  displayName: string;
  email?: string;
  phone?: string;
  avatarUrl: string | null;
  sessionToken: string;
  emailVerified?: boolean;
  signedInAt: string;
  tiktokUsername: string | null;
  tiktokNickname: string | null;
  tiktokAvatarUrl: string | null;
}

const nullableText = z.string().nullable().catch(null);
const sessionSchema = z.looseObject({
  method: z.enum(['phone', 'email']).catch('email'),
  tier: z.enum(['none', 'pending', 'registered', 'member']).catch('none'),
  displayName: z.string().catch(''),
  email: z.string().optional().catch(undefined),
  phone: z.string().optional().catch(undefined),
  avatarUrl: nullableText.default(null),
  sessionToken: z.string().min(1),
  emailVerified: z.boolean().optional().catch(undefined),
  signedInAt: z.string().catch(''),
  tiktokUsername: nullableText.default(null),
  tiktokNickname: nullableText.default(null),
  tiktokAvatarUrl: nullableText.default(null),
});

/** The stored session; absent, unparseable or without a token counts as none. */
export function loadSession(): Session | null {
  const text = readStored(STORAGE_KEYS.session);
  if (text === null) return null;
  let value: unknown;
  try {
    value = JSON.parse(text);
  } catch {
    return null;
  }
  // Never logged: the record holds the session token.
  const parsed = sessionSchema.safeParse(value);
  return parsed.success ? (parsed.data as Session) : null;
}

export function saveSession(session: Session): void {
  writeStored(STORAGE_KEYS.session, JSON.stringify(session));
}

export function clearSession(): void {
  removeStored(STORAGE_KEYS.session);
}

/** The moment of sign-in: ISO 8601 with milliseconds and "Z". */
export const signedInNow = (now: Date = new Date()) => now.toISOString();

const noTikTok = { tiktokUsername: null, tiktokNickname: null, tiktokAvatarUrl: null } as const;
const nonEmpty = (value: string | null | undefined) => (value ? value : undefined);

/** Phone sign-in: "pending"/"registered" from the answer's status, else "member"; name → username → phone. */
export function phoneSession(data: AccountData, sentPhone: string, now?: Date): Session {
  const phone = data.phone ?? sentPhone;
  return {
    method: 'phone',
    tier: data.status === 'pending' || data.status === 'registered' ? data.status : 'member',
    displayName: nonEmpty(data.displayName) ?? nonEmpty(data.username) ?? phone,
    phone,
    avatarUrl: data.avatarUrl ?? null,
    sessionToken: data.sessionToken,
    signedInAt: signedInNow(now),
    ...noTikTok,
  };
}

/** E-mail sign-in or sign-up: tier "none"; name → the address before "@" → "Creator". */
export function emailSession(data: AccountData, sentEmail: string, now?: Date): Session {
  const email = data.email ?? sentEmail;
  return {
    method: 'email',
    tier: 'none',
    displayName: nonEmpty(data.displayName) ?? nonEmpty(email.split('@')[0]) ?? 'Creator',
    email,
    avatarUrl: data.avatarUrl ?? null,
    sessionToken: data.sessionToken,
    emailVerified: data.emailVerified ?? false,
    signedInAt: signedInNow(now),
    ...noTikTok,
  };
}

/** Browser sign-in: "phone" for an agency creator, else "email"; the answer's tier or "none"; name or "". */
export function browserSession(account: PairAccount, now?: Date): Session {
  const session: Session = {
    method: account.kind === 'creator' ? 'phone' : 'email',
    tier: account.tier && TIERS.includes(account.tier as Tier) ? (account.tier as Tier) : 'none',
    displayName: account.displayName ?? '',
    avatarUrl: account.avatarUrl ?? null,
    sessionToken: account.sessionToken,
    signedInAt: signedInNow(now),
    ...noTikTok,
  };
  if (account.email !== undefined) session.email = account.email;
  if (account.phone !== undefined) session.phone = account.phone;
  return session;
}

/**
 * The session after a successful check: the answer's display name when not empty,
 * the answer's avatar and TikTok fields when present, else the old, else null.
 * Null when nothing differs.
 */
export function mergeSessionCheck(session: Session, data: SessionCheckData): Session | null {
  const pick = (answer: string | null | undefined, old: string | null | undefined) =>
    answer !== undefined ? answer : old ?? null;
  const merged: Session = {
    ...session,
    displayName: data.displayName ? data.displayName : session.displayName,
    avatarUrl: pick(data.avatarUrl, session.avatarUrl),
    tiktokUsername: pick(data.tiktokUsername, session.tiktokUsername),
    tiktokNickname: pick(data.tiktokNickname, session.tiktokNickname),
    tiktokAvatarUrl: pick(data.tiktokAvatarUrl, session.tiktokAvatarUrl),
  };
  const fields = ['displayName', 'avatarUrl', 'tiktokUsername', 'tiktokNickname', 'tiktokAvatarUrl'] as const;
  return fields.some((field) => merged[field] !== (session[field] ?? null)) ? merged : null;
}

/** The session after linking (or unlinking): the answer's username, name and avatar, empty texts as null. */
export function withTikTok(session: Session, data: TikTokData): Session {
  return {
    ...session,
    tiktokUsername: data.username || null,
    tiktokNickname: data.displayName || null,
    tiktokAvatarUrl: data.avatarUrl || null,
  };
}

/** The session after unlinking. */
export const withoutTikTok = (session: Session): Session => ({ ...session, ...noTikTok });
