// Every backend call of the account area, each sending exactly its fields. Answers
// are read through lenient schemas: a field of the wrong type reads as absent. A
// sign-in answer without a session token counts as no data (result data null).
import { z } from '../../native/validator';
import { backendPost, NOT_JSON, type BackendResult } from './backend';

export const PATHS = {
  sendOtp: '/api/auth/send-otp.php',
  verifyOtp: '/api/auth/verify-otp.php',
  signup: '/api/launcher/signup.php',
  signin: '/api/launcher/signin.php',
  requestReset: '/api/launcher/request-reset.php',
  pair: '/api/launcher/pair.php',
  session: '/api/launcher/session.php',
  setTiktok: '/api/launcher/set-tiktok.php',
  liveKey: '/api/launcher/live-key.php',
} as const;

const text = z.string().optional().catch(undefined);
const nullableText = z.string().nullable().optional().catch(undefined);
const token = z.string().min(1);

const accountSchema = z.looseObject({
  sessionToken: token,
  displayName: text,
  username: text,
  phone: text,
  email: text,
  avatarUrl: nullableText,
  status: text,
  emailVerified: z.boolean().optional().catch(undefined),
});
export type AccountData = z.infer<typeof accountSchema>;

const pairStartSchema = z.looseObject({
  code: z.string().min(1),
  pollToken: z.string().min(1),
  expiresIn: z.number().optional().catch(undefined),
});
export type PairStart = z.infer<typeof pairStartSchema>;

const pairAccountSchema = accountSchema.extend({ kind: text, tier: text });
export type PairAccount = z.infer<typeof pairAccountSchema>;
export type PairCollect = { pending: true } | { pending: false; account: PairAccount };

const sessionCheckSchema = z.looseObject({
  displayName: text,
  avatarUrl: nullableText,
  tiktokUsername: nullableText,
  tiktokNickname: nullableText,
  tiktokAvatarUrl: nullableText,
});
export type SessionCheckData = z.infer<typeof sessionCheckSchema>;

const tiktokSchema = z.looseObject({ username: text, displayName: text, avatarUrl: nullableText });
export type TikTokData = z.infer<typeof tiktokSchema>;

const liveKeySchema = z.looseObject({ key: z.string().min(1), username: z.string().catch('') });

/** The result with its data read through the schema; data that does not fit is null. */
async function call<T>(path: string, body: unknown, schema: z.ZodType<T>): Promise<BackendResult<T | null>> {
  const result = await backendPost(path, body);
  if (!result.ok) return result;
  const parsed = schema.safeParse(result.data);
  return { ...result, data: parsed.success ? parsed.data : null };
}

/** Asks for a code by WhatsApp; status 404: the number is not in the agency. */
export const sendOtp = (phone: string) => backendPost(PATHS.sendOtp, { phone });

export const verifyOtp = (phone: string, code: string) => call(PATHS.verifyOtp, { phone, code }, accountSchema);

/** displayName is sent trimmed; lang is the page's language. */
export const signup = (email: string, password: string, displayName: string, lang: string) =>
  call(PATHS.signup, { email, password, displayName: displayName.trim(), lang }, accountSchema);

export const signin = (email: string, password: string) => call(PATHS.signin, { email, password }, accountSchema);

/** The answer is not read. */
export const requestReset = (email: string, lang: string) => backendPost(PATHS.requestReset, { email, lang });

export const pairStart = () => call(PATHS.pair, { action: 'start' }, pairStartSchema);

/** Pending while the user has not finished on the site, else the account. */
export async function pairCollect(pollToken: string): Promise<BackendResult<PairCollect | null>> {
  const result = await backendPost(PATHS.pair, { action: 'collect', pollToken });
  if (!result.ok) return result;
  const data = result.data as { pending?: unknown } | null | undefined;
  if (data && typeof data === 'object' && data.pending === true) return { ...result, data: { pending: true } };
  const account = pairAccountSchema.safeParse(data);
  return { ...result, data: account.success ? { pending: false, account: account.data } : null };
}

/** Status 401: the session is no longer valid. */
export const checkSession = (sessionToken: string) => call(PATHS.session, { sessionToken }, sessionCheckSchema);

/** The body of set-tiktok: the name trimmed without one leading "@"; unlink exactly when it is empty. */
export function tiktokBody(sessionToken: string, typed: string) {
  const trimmed = typed.trim();
  const username = (trimmed.startsWith('@') ? trimmed.slice(1) : trimmed).trim();
  return { sessionToken, username, unlink: username === '' };
}

export const setTiktok = (sessionToken: string, typed: string) =>
  call(PATHS.setTiktok, tiktokBody(sessionToken, typed), tiktokSchema);

export type LiveKeyOutcome =
  | { kind: 'key'; key: string; username: string }
  | { kind: 'needTikTok' }
  | { kind: 'failed'; error: string };

/** The key the event bridge joins the account's LIVE with. */
export async function getLiveKey(sessionToken: string): Promise<LiveKeyOutcome> {
  const result = await backendPost(PATHS.liveKey, { sessionToken });
  if (!result.ok) return result.code === 'need_tiktok' ? { kind: 'needTikTok' } : { kind: 'failed', error: result.error };
  const parsed = liveKeySchema.safeParse(result.data);
  return parsed.success
    ? { kind: 'key', key: parsed.data.key, username: parsed.data.username }
    : { kind: 'failed', error: NOT_JSON };
}
