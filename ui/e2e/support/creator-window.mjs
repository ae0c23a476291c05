// The main window signed in as a member on the creator page, against the creator backend
// played by the fake shell bridge, and what the page asked of that backend.
//   const { openCreator, routeCalls, callsOf } = creatorWindow(() => world);
import { CONNECTED, HAPPY_ROUTES, MORE_ROUTES, SESSION_MEMBER } from './fake-creator.mjs';

export const signedIn = (extra = {}) => ({
  'zolvex.legal.accepted.v1': '2026-08-16', 'zolvex.onboarded.v1': '1', 'zolvex.session.v1': SESSION_MEMBER, ...extra,
});
export const ARABIC = { 'zolvex.lang.v1': 'ar' };
export const NO_NUDGE = { 'zolvex.assistant.nudged': String(Date.UTC(2026, 0, 5, 8)) };
export const settle = () => new Promise((resolve) => setTimeout(resolve, 400));

/** The window's helpers over the world `worldOf()` gives once it has started. */
export function creatorWindow(worldOf) {
  /** Opens the main window signed in on the creator page, at a tab when given. */
  async function openCreator({ storage = {}, routes = {}, tab, ...options } = {}) {
    const s = await worldOf().open('/', {
      storage: signedIn({ ...NO_NUDGE, ...storage }), clock: { time: Date.UTC(2026, 0, 5, 9, 0, 0) },
      creator: { connect: { value: CONNECTED }, routes: { ...HAPPY_ROUTES, ...MORE_ROUTES, ...routes } }, ...options,
    });
    await s.page.locator('[data-nav="creator"]').click();
    if (tab) await s.page.locator(`#creator-tab-${tab}`).click();
    return s;
  }
  const requests = (s) => s.page.evaluate(() => window.__fakeCreator.requests.filter((r) => r.cmd === 'creator_request'));
  const routeCalls = async (s, method, path) =>
    (await requests(s)).filter((r) => r.args.method === method && r.args.path.split('?')[0] === path);
  /** Waits until the route was called at least n times. */
  const callsOf = async (s, method, path, n) => {
    await s.page.waitForFunction(([m, p, count]) => window.__fakeCreator.requests
      .filter((r) => r.args.method === m && String(r.args.path).split('?')[0] === p).length >= count, [method, path, n]);
    return routeCalls(s, method, path);
  };
  return { openCreator, requests, routeCalls, callsOf };
}
