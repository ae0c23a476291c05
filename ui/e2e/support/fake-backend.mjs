// The maker's backend as the page calls it: the ten account paths, each with a
// happy default answer that a test replaces per path (see scripted-server.mjs).
//   start({ port, script, allowOrigin }) → { url, log, script, reset, requests, waitFor, close }
import { PORTS } from '../ports.mjs';
import { startScriptedServer } from './scripted-server.mjs';

export const BACKEND_PATHS = {
  sendOtp: '/api/auth/send-otp.php',
  verifyOtp: '/api/auth/verify-otp.php',
  signup: '/api/launcher/signup.php',
  signin: '/api/launcher/signin.php',
  requestReset: '/api/launcher/request-reset.php',
  pair: '/api/launcher/pair.php',
  session: '/api/launcher/session.php',
  setTiktok: '/api/launcher/set-tiktok.php',
  liveKey: '/api/launcher/live-key.php',
};

const ok = (data) => ({ json: data === undefined ? { success: true } : { success: true, data } });

/** Default answers: every call succeeds; pairing stays pending. */
export const DEFAULT_ROUTES = {
  [BACKEND_PATHS.sendOtp]: ok(),
  [BACKEND_PATHS.verifyOtp]: ({ body }) => ok({
    sessionToken: 'phone-session-token', displayName: 'Test Creator', username: 'testcreator',
    phone: body?.phone ?? '', avatarUrl: null, status: 'member',
  }),
  [BACKEND_PATHS.signup]: ({ body }) => ok({
    sessionToken: 'email-session-token', email: body?.email ?? '', displayName: body?.displayName ?? '', emailVerified: false,
  }),
  [BACKEND_PATHS.signin]: ({ body }) => ok({
    sessionToken: 'email-session-token', email: body?.email ?? '', displayName: '', emailVerified: true,
  }),
  [BACKEND_PATHS.requestReset]: ok(),
  [BACKEND_PATHS.pair]: ({ body }) => (body?.action === 'start'
    ? ok({ code: 'ZLX-4821', pollToken: 'poll-token', expiresIn: 300 })
    : ok({ pending: true })),
  [BACKEND_PATHS.session]: ok({}),
  [BACKEND_PATHS.setTiktok]: ({ body }) => ok({
    username: body?.username ?? '', displayName: body?.username ? `${body.username} LIVE` : '', avatarUrl: null,
  }),
  [BACKEND_PATHS.liveKey]: ok({ key: 'fake-live-key', username: 'fakecreator' }),
};

export function start({ port = PORTS.backend, script = {}, allowOrigin } = {}) {
  return startScriptedServer({ port, routes: DEFAULT_ROUTES, script, allowOrigin, name: 'fake backend' });
}
