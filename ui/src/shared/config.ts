// Settings of the build: where the maker's backend, game host and site live, and the
// host name that marks a placeholder download address. The shipped build takes the
// hosts from VITE_ZL_*_HOST (set by the CMake build from its cache variables) and
// reaches them over https; a setting of the form http://127.0.0.1:<port> (the demo
// build's) is used as it is; the e2e build points them at the loopback fakes instead.
// Nothing here is read at run time.

export interface BuildSettings {
  /** Origin of the backend: sign-in, session and LIVE-key calls. */
  backendBase: string;
  /** Origin of the game host: catalogue, release feed, link page, problem reports. */
  gameHost: string;
  /** Origin of the site: legal documents. */
  siteHost: string;
  /** A download address holding this host name is a placeholder, never downloadable. */
  placeholderCdnHost: string;
}

export interface BuildEnv {
  VITE_ZL_BACKEND_HOST?: string;
  VITE_ZL_GAME_HOST?: string;
  VITE_ZL_SITE_HOST?: string;
  VITE_ZL_PLACEHOLDER_CDN_HOST?: string;
}

export interface LoopbackPorts {
  backend: number;
  gameHost: number;
  site: number;
}

/** The defaults of the CMake cache variables, for a build without them (npm run build by hand). */
export const DEFAULT_HOSTS = {
  backend: 'api.zolvex.app',
  gameHost: 'play.zolvex.app',
  site: 'zolvex.app',
  placeholderCdn: 'cdn.example.com',
} as const;

const host = (value: string | undefined, fallback: string) => value?.trim() || fallback;
const loopback = (port: number) => `http://127.0.0.1:${port}`;
const LOOPBACK_ORIGIN = /^http:\/\/127\.0\.0\.1:\d{1,5}$/;
/** A host name is reached over https; a loopback origin (a local demo rig's setting) is kept as it is. */
const origin = (value: string | undefined, fallback: string) => {
  const setting = host(value, fallback);
  return LOOPBACK_ORIGIN.test(setting) ? setting : `https://${setting}`;
};

/** The settings from the build's environment; loopback ports (the e2e build only) replace the three origins. */
export function buildSettings(env: BuildEnv, loopbackPorts: LoopbackPorts | null): BuildSettings {
  const placeholderCdnHost = host(env.VITE_ZL_PLACEHOLDER_CDN_HOST, DEFAULT_HOSTS.placeholderCdn);
  if (loopbackPorts) {
    return {
      backendBase: loopback(loopbackPorts.backend),
      gameHost: loopback(loopbackPorts.gameHost),
      siteHost: loopback(loopbackPorts.site),
      placeholderCdnHost,
    };
  }
  return {
    backendBase: origin(env.VITE_ZL_BACKEND_HOST, DEFAULT_HOSTS.backend),
    gameHost: origin(env.VITE_ZL_GAME_HOST, DEFAULT_HOSTS.gameHost),
    siteHost: origin(env.VITE_ZL_SITE_HOST, DEFAULT_HOSTS.site),
    placeholderCdnHost,
  };
}

declare const __ZL_E2E_PORTS__: LoopbackPorts | null;

export const BUILD_SETTINGS: BuildSettings = buildSettings(import.meta.env as BuildEnv, __ZL_E2E_PORTS__);

export const BACKEND_BASE = BUILD_SETTINGS.backendBase;
export const GAME_HOST = BUILD_SETTINGS.gameHost;
export const SITE_HOST = BUILD_SETTINGS.siteHost;
export const PLACEHOLDER_CDN_HOST = BUILD_SETTINGS.placeholderCdnHost;
