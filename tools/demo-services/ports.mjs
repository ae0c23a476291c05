// The fixed loopback ports of the demo services. The full-stack launcher
// (build/full-stack/, which scripts/run --demo starts) compiles these origins in,
// so the services listen exactly here. They differ from ui/e2e/ports.mjs, so a demo can
// run beside the page's e2e tests, and lie below the kernel's ephemeral range
// (32768 and up), so no outgoing connection of another program can hold one; the
// event bridge keeps its own fixed port.
export const PORTS = {
  /** The maker's backend: sign-in, session, TikTok link, LIVE key. */
  backend: 27911,
  /** The game host: catalogue, release feed, link page, problem reports. */
  gameHost: 27912,
  /** The site host (legal documents). */
  site: 27913,
  /** The game packages, served with Range support (and the large one rate-limited). */
  downloads: 27914,
  /** The control address: publish the patch release, read the logs. */
  control: 27915,
  /** The event bridge's own port. */
  eventBridge: 21211,
};

export { LOOPBACK } from '../../ui/e2e/ports.mjs';

/** The launcher page's own origin: the only one that CORS lets read the answers. */
export const LAUNCHER_PAGE_ORIGIN = 'zolvex://app';
