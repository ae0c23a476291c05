// The maker's backend of the demo: the fake backend's paths with the demo's rules.
// Phone sign-in takes any number of 8 or more digits and the code "123456";
// e-mail sign-in and sign-up take any address and a password of 8 or more
// characters; browser pairing completes on the third poll (two polls wait);
// the session check, the TikTok link and the LIVE key follow what was linked.
import { BACKEND_PATHS, DEFAULT_ROUTES } from '../../ui/e2e/support/fake-backend.mjs';
import { demoCreatorScript } from './creator.mjs';

export const DEMO_CODE = '123456';
const PENDING_POLLS = 2;

const ok = (data) => ({ json: data === undefined ? { success: true } : { success: true, data } });
const refused = (status, error, code) => ({ status, json: { success: false, error, ...(code ? { code } : {}) } });
const digits = (text) => String(text ?? '').replace(/\D/g, '');

/**
 * Answers { script: path → answer, accounts, creator } for the fake backend's start({ script });
 * baseUrl gives the backend's own address once it listens (the creator banners are served there).
 */
export function demoBackendScript({ baseUrl = () => '' } = {}) {
  let issued = 0;
  const accounts = new Map(); // session token → { tiktok: { username, displayName } | null }
  const polls = new Map(); // poll token → polls so far
  const newSession = (prefix) => {
    issued += 1;
    const token = `demo-${prefix}-session-${issued}`;
    accounts.set(token, { tiktok: null });
    return token;
  };
  // Any non-empty token is a session, so a restart of the services keeps the user signed in.
  const accountOf = (token) => {
    if (!token) return null;
    if (!accounts.has(token)) accounts.set(token, { tiktok: null });
    return accounts.get(token);
  };
  const emailChecks = (body) => {
    if (!/^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(String(body?.email ?? ''))) return refused(400, 'Enter a valid email address.');
    if (String(body?.password ?? '').length < 8) return refused(400, 'Password must be at least 8 characters.');
    return null;
  };

  // Sign-up and sign-in: the fake's answer with a session of our own.
  const emailSession = (path) => (request) => {
    const refusal = emailChecks(request.body);
    if (refusal) return refusal;
    const answer = DEFAULT_ROUTES[path](request);
    answer.json.data.sessionToken = newSession('email');
    return answer;
  };

  const script = {
    [BACKEND_PATHS.sendOtp]: ({ body }) => (digits(body?.phone).length >= 8 ? ok() : refused(400, 'Enter a valid phone number.')),
    [BACKEND_PATHS.verifyOtp]: (request) => {
      if (digits(request.body?.phone).length < 8) return refused(400, 'Enter a valid phone number.');
      if (String(request.body?.code ?? '') !== DEMO_CODE) return refused(400, 'That code is not right. The demo code is 123456.');
      const answer = DEFAULT_ROUTES[BACKEND_PATHS.verifyOtp](request);
      answer.json.data.sessionToken = newSession('phone');
      answer.json.data.displayName = 'Demo Creator';
      answer.json.data.username = 'democreator';
      return answer;
    },
    [BACKEND_PATHS.signup]: emailSession(BACKEND_PATHS.signup),
    [BACKEND_PATHS.signin]: emailSession(BACKEND_PATHS.signin),
    [BACKEND_PATHS.pair]: ({ body }) => {
      if (body?.action === 'start') {
        const pollToken = `demo-poll-${polls.size + 1}`;
        polls.set(pollToken, 0);
        return ok({ code: `ZLX-${String(4800 + polls.size).padStart(4, '0')}`, pollToken, expiresIn: 300 });
      }
      if (!polls.has(body?.pollToken)) return refused(400, 'That code expired. Try again.');
      const count = polls.get(body.pollToken) + 1;
      polls.set(body.pollToken, count);
      if (count <= PENDING_POLLS) return ok({ pending: true });
      return ok({
        kind: 'creator', tier: 'member', displayName: 'Demo Creator', email: 'creator@demo.invalid', phone: '',
        avatarUrl: null, sessionToken: newSession('browser'),
      });
    },
    [BACKEND_PATHS.session]: ({ body }) => {
      const account = accountOf(body?.sessionToken);
      if (!account) return refused(401, 'Your session has ended. Sign in again.');
      return ok({
        displayName: 'Demo Creator', avatarUrl: null, tiktokUsername: account.tiktok?.username ?? null,
        tiktokNickname: account.tiktok?.displayName ?? null, tiktokAvatarUrl: null,
      });
    },
    [BACKEND_PATHS.setTiktok]: ({ body }) => {
      const account = accountOf(body?.sessionToken);
      if (!account) return refused(401, 'Your session has ended. Sign in again.');
      const username = String(body?.username ?? '').trim().replace(/^@/, '');
      account.tiktok = username ? { username, displayName: `${username} LIVE` } : null;
      return ok({ username, displayName: account.tiktok?.displayName ?? '', avatarUrl: null });
    },
    [BACKEND_PATHS.liveKey]: ({ body }) => {
      const account = accountOf(body?.sessionToken);
      if (!account) return refused(401, 'Your session has ended. Sign in again.');
      if (!account.tiktok) return refused(400, 'Add your TikTok username in Settings to connect your LIVE.', 'need_tiktok');
      return ok({ key: `demo-live-key-${account.tiktok.username}`, username: account.tiktok.username });
    },
  };
  // The creator backend: the launcher's key for any session, then the dashboard's routes.
  const creator = demoCreatorScript({ baseUrl, isSession: (token) => accountOf(token) !== null });
  Object.assign(script, creator.script);
  return { script, accounts, creator: creator.state };
}
