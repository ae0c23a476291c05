import { afterEach, describe, expect, it, vi } from 'vitest';
import { BACKEND_BASE } from '../../shared/config';
import {
  checkSession, getLiveKey, pairCollect, pairStart, requestReset, sendOtp, setTiktok, signin, signup, tiktokBody, verifyOtp,
} from './endpoints';

function answering(status: number, body: unknown) {
  const fetch = vi.fn(() => Promise.resolve(new Response(JSON.stringify(body), { status })));
  vi.stubGlobal('fetch', fetch);
  return fetch;
}
const sent = (fetch: ReturnType<typeof answering>) =>
  fetch.mock.calls.map((call) => {
    const [url, init] = call as unknown as [string, RequestInit];
    return { path: url.slice(BACKEND_BASE.length), body: JSON.parse(String(init.body)) };
  });

afterEach(() => vi.unstubAllGlobals());

describe('the endpoints', () => {
  it.each([
    { name: 'send-otp', run: () => sendOtp('+9613000000'), path: '/api/auth/send-otp.php', body: { phone: '+9613000000' } },
    { name: 'verify-otp', run: () => verifyOtp('+9613000000', '123456'), path: '/api/auth/verify-otp.php', body: { phone: '+9613000000', code: '123456' } },
    { name: 'signup', run: () => signup('a@b.co', 'password1', '  Ana  ', 'tr'), path: '/api/launcher/signup.php', body: { email: 'a@b.co', password: 'password1', displayName: 'Ana', lang: 'tr' } },
    { name: 'signin', run: () => signin('a@b.co', 'password1'), path: '/api/launcher/signin.php', body: { email: 'a@b.co', password: 'password1' } },
    { name: 'request-reset', run: () => requestReset('a@b.co', 'ar'), path: '/api/launcher/request-reset.php', body: { email: 'a@b.co', lang: 'ar' } },
    { name: 'pair start', run: () => pairStart(), path: '/api/launcher/pair.php', body: { action: 'start' } },
    { name: 'pair collect', run: () => pairCollect('poll'), path: '/api/launcher/pair.php', body: { action: 'collect', pollToken: 'poll' } },
    { name: 'session', run: () => checkSession('tok'), path: '/api/launcher/session.php', body: { sessionToken: 'tok' } },
    { name: 'set-tiktok', run: () => setTiktok('tok', ' @someone '), path: '/api/launcher/set-tiktok.php', body: { sessionToken: 'tok', username: 'someone', unlink: false } },
    { name: 'live-key', run: () => getLiveKey('tok'), path: '/api/launcher/live-key.php', body: { sessionToken: 'tok' } },
  ])('$name sends exactly its fields', async ({ run, path, body }) => {
    const fetch = answering(200, { success: true, data: {} });
    await run();
    expect(sent(fetch)).toEqual([{ path, body }]);
  });

  it.each([
    { typed: '@someone', want: { username: 'someone', unlink: false } },
    { typed: '@@double', want: { username: '@double', unlink: false } },
    { typed: '  plain ', want: { username: 'plain', unlink: false } },
    { typed: '', want: { username: '', unlink: true } },
    { typed: '   ', want: { username: '', unlink: true } },
  ])('the set-tiktok body of "$typed"', ({ typed, want }) => {
    expect(tiktokBody('tok', typed)).toEqual({ sessionToken: 'tok', ...want });
  });

  it.each([
    { name: 'an account with a token', data: { sessionToken: 't', displayName: 'A' }, usable: true },
    { name: 'an empty token', data: { sessionToken: '', displayName: 'A' }, usable: false },
    { name: 'no token', data: { displayName: 'A' }, usable: false },
    { name: 'no data', data: undefined, usable: false },
  ])('a sign-in answer with $name is usable: $usable', async ({ data, usable }) => {
    answering(200, { success: true, data });
    const result = await verifyOtp('+9613000000', '123456');
    expect(result.ok && result.data !== null).toBe(usable);
  });

  it.each([
    { name: 'pending', data: { pending: true }, want: { pending: true } },
    { name: 'the account', data: { kind: 'creator', sessionToken: 't' }, want: { pending: false, account: { kind: 'creator', sessionToken: 't' } } },
    { name: 'pending false without a token', data: { pending: false }, want: null },
  ])('a collect answer with $name', async ({ data, want }) => {
    answering(200, { success: true, data });
    const result = await pairCollect('poll');
    expect(result.ok && result.data).toEqual(want);
  });

  it.each([
    { name: 'a key and username', status: 200, body: { success: true, data: { key: 'k', username: 'u' } }, want: { kind: 'key', key: 'k', username: 'u' } },
    { name: 'the code need_tiktok', status: 200, body: { success: false, code: 'need_tiktok', error: 'x' }, want: { kind: 'needTikTok' } },
    { name: 'another failure', status: 403, body: { success: false, error: 'Not allowed.' }, want: { kind: 'failed', error: 'Not allowed.' } },
    { name: 'a success without a key', status: 200, body: { success: true, data: {} }, want: { kind: 'failed', error: 'Unexpected response from server.' } },
  ])('getLiveKey with $name', async ({ status, body, want }) => {
    answering(status, body);
    expect(await getLiveKey('tok')).toEqual(want);
  });
});
