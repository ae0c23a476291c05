// Settings of the build: where the maker's backend, game host and site live, and the
// host name that marks a placeholder download address. The shipped build takes the
// hosts from VITE_ZL_*_HOST (set by the CMake build from its cache variables) and
// reaches them over https; the e2e build points them at the loopback fakes instead.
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
    backendBase: `https://${host(env.VITE_ZL_BACKEND_HOST, DEFAULT_HOSTS.backend)}`,
    gameHost: `https://${host(env.VITE_ZL_GAME_HOST, DEFAULT_HOSTS.gameHost)}`,
    siteHost: `https://${host(env.VITE_ZL_SITE_HOST, DEFAULT_HOSTS.site)}`,
    placeholderCdnHost,
  };
}

declare const __ZL_E2E_PORTS__: LoopbackPorts | null;

export const BUILD_SETTINGS: BuildSettings = buildSettings(import.meta.env as BuildEnv, __ZL_E2E_PORTS__);

export const BACKEND_BASE = BUILD_SETTINGS.backendBase;
export const GAME_HOST = BUILD_SETTINGS.gameHost;
export const SITE_HOST = BUILD_SETTINGS.siteHost;
export const PLACEHOLDER_CDN_HOST = BUILD_SETTINGS.placeholderCdnHost;
