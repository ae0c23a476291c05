// The fixed loopback ports of the e2e build and its fakes. The e2e build compiles
// these addresses in (ui/vite.config.ts), so the fakes must listen exactly here.
// They lie below the kernel's ephemeral range (32768 and up), so no outgoing
// connection of another test can hold one of them.
// CTest runs each e2e file in a network namespace of its own (scripts/isolated), or,
// where none can be made, one at a time (resource lock ui_fake_ports).
export const PORTS = {
  /** The static server of the e2e build: the page's own origin. */
  page: 27810,
  /** The fake backend (sign-in, session, LIVE key, ...). */
  backend: 27811,
  /** The fake game host (link page, catalogue, release feed, ...). */
  gameHost: 27812,
  /** The site host (legal documents); only ever opened through the fake bridge's opener. */
  site: 27813,
};

export const LOOPBACK = '127.0.0.1';

/** http://127.0.0.1:<port> for one of the ports above. */
export const loopbackOrigin = (port) => `http://${LOOPBACK}:${port}`;

export const PAGE_ORIGIN = loopbackOrigin(PORTS.page);
