import { describe, expect, it } from 'vitest';
import { buildSettings, DEFAULT_HOSTS } from './config';

describe('buildSettings', () => {
  it.each([
    {
      name: 'the cache defaults over https when the build passes nothing',
      env: {},
      ports: null,
      want: { backendBase: 'https://api.zolvex.app', gameHost: 'https://play.zolvex.app', siteHost: 'https://zolvex.app', placeholderCdnHost: DEFAULT_HOSTS.placeholderCdn },
    },
    {
      name: 'the hosts the build passes, trimmed, over https',
      env: { VITE_ZL_BACKEND_HOST: ' api.test ', VITE_ZL_GAME_HOST: 'games.test', VITE_ZL_SITE_HOST: 'site.test', VITE_ZL_PLACEHOLDER_CDN_HOST: 'cdn.test' },
      ports: null,
      want: { backendBase: 'https://api.test', gameHost: 'https://games.test', siteHost: 'https://site.test', placeholderCdnHost: 'cdn.test' },
    },
    {
      name: 'an empty host falls back to the default',
      env: { VITE_ZL_BACKEND_HOST: '' },
      ports: null,
      want: { backendBase: 'https://api.zolvex.app' },
    },
    {
      name: 'a loopback origin the build passes is kept; other hosts stay https',
      env: { VITE_ZL_BACKEND_HOST: 'http://127.0.0.1:47911', VITE_ZL_GAME_HOST: ' http://127.0.0.1:47912 ', VITE_ZL_SITE_HOST: 'zolvex.app' },
      ports: null,
      want: { backendBase: 'http://127.0.0.1:47911', gameHost: 'http://127.0.0.1:47912', siteHost: 'https://zolvex.app' },
    },
    {
      name: 'loopback http only in the e2e build, which keeps the placeholder host',
      env: { VITE_ZL_BACKEND_HOST: 'api.test', VITE_ZL_PLACEHOLDER_CDN_HOST: 'cdn.test' },
      ports: { backend: 1, gameHost: 2, site: 3 },
      want: { backendBase: 'http://127.0.0.1:1', gameHost: 'http://127.0.0.1:2', siteHost: 'http://127.0.0.1:3', placeholderCdnHost: 'cdn.test' },
    },
  ])('$name', ({ env, ports, want }) => {
    expect(buildSettings(env, ports)).toMatchObject(want);
  });

  it.each(['http://api.test', 'http://api.test:80', 'http://127.0.0.1:1/path', 'http://localhost:3', 'http://127.0.0.1:', 'http://127.0.0.10:80'])(
    'never reaches %s over plain http',
    (setting) => {
      const settings = buildSettings({ VITE_ZL_BACKEND_HOST: setting, VITE_ZL_GAME_HOST: setting, VITE_ZL_SITE_HOST: setting }, null);
      for (const origin of [settings.backendBase, settings.gameHost, settings.siteHost]) expect(origin).toMatch(/^https:\/\//);
    },
  );
});
